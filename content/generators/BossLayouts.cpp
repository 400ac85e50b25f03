// The boss overlays: "12.ccbi", the warning shown as the hero enters the arena (removed by the
// level 3 s after its "Default Timeline" starts, so it is over by then), and "26.ccbi", the
// reward chest after the boss falls, which plays by itself as soon as it is read and calls
// "over" at its end so that the level is won.
#include <cmath>
#include <string>
#include <vector>

#include "content/Geometry.h"
#include "content/generators/OverlayLayouts.h"
#include "content/layout/LayoutArt.h"
#include "content/layout/LayoutMotion.h"

namespace content {

namespace {

using namespace layout;
namespace pal = palette;
using eng::Vec2;

const char* const kDefault = "Default Timeline";

constexpr float kWarningTime = 2.8f;
// Leaves 0.35 s for the fade-out, and comes after the last red pulse has died away at 2.4 s.
constexpr float kWarningFadeStart = 2.45f;
constexpr int kStripeWidth = 1000, kStripeHeight = 44;
constexpr int kStripeSpacing = 40;

Canvas hazardStripe() {
    Canvas c(kStripeWidth, kStripeHeight, pal::kInk);
    // Starts one stripe height left of the canvas because the bands slant by that much. The first
    // band, at x -44, has its lower edge off the canvas and its upper edge from 0 to 20, which
    // fills the corner. Bands are 20 wide with gaps of 20.
    for (int x = -kStripeHeight; x < kStripeWidth; x += kStripeSpacing) {
        float fx = static_cast<float>(x);
        c.fillPolygon({{fx, kStripeHeight - 4.f},
                       {fx + kStripeSpacing / 2.f, kStripeHeight - 4.f},
                       {fx + kStripeSpacing / 2.f + kStripeHeight, 4.f},
                       {fx + kStripeHeight, 4.f}},
                      pal::kEnemyRed);
    }
    // Drawn last, the two gold rims take rows 0 to 4 and 40 to 44, while the bands keep to the
    // rows between.
    c.fillRect(0, 0, kStripeWidth, 4, pal::kGold);
    c.fillRect(0, kStripeHeight - 4, kStripeWidth, 4, pal::kGold);
    return c;
}

Canvas warningWord() {
    constexpr int kWidth = 540, kHeight = 116;
    Canvas c(kWidth, kHeight);
    fillRounded(c, 0, 8, kWidth, kHeight - 16, 20, pal::withAlpha(pal::kInk, 210));
    strokeRounded(c, 0, 8, kWidth, kHeight - 16, 20, 4, pal::kEnemyRed);
    TextStyle word{76, pal::kEnemyRed, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "WARNING", 10, 8, kWidth - 20, kHeight - 16, word, 3.f, pal::kWhite);
    return c;
}

Canvas warningNote() {
    constexpr int kWidth = 420, kHeight = 44;
    Canvas c(kWidth, kHeight);
    fillRounded(c, 0, 0, kWidth, kHeight, 14, pal::withAlpha(pal::kInk, 200));
    TextStyle text{26, pal::kGold, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "A boss is coming!", 8, 0, kWidth - 16, kHeight, text, 2.f);
    return c;
}

// --- reward chest ---------------------------------------------------------------------------

constexpr float kBoxTime = 3.0f;
// Hinge of the timing: the shaking stops at 1.2 s, and the lid, rays, coins and hint are all timed
// from this moment.
constexpr float kOpenAt = 1.3f;
constexpr float kBoxFadeStart = 2.6f;
// The level shows this layer at 0.9 scale about its centre, moved by (-60, 80): the chest at
// (450, 170) here lands a little left of the screen's middle, above the hero's ground.
// The layout is shown at (-60, 80) scaled 0.9: the title stays under the HUD's top strip (which
// reaches down to screen y 380) and the chest under the title.
constexpr Vec2 kChest{450, 150};
constexpr int kChestWidth = 180, kChestHeight = 150;

// Draws the closed or the open chest on a canvas of the same size with the body in the same place,
// so that swapping the pictures does not shift it. With h = 150, bodyTop is 72. The closed lid
// reaches y 82 and the body is drawn over its lower edge, which hides the seam.
Canvas chest(bool open) {
    Canvas c(kChestWidth, kChestHeight);
    float w = kChestWidth, h = kChestHeight;
    float bodyTop = h * 0.48f;
    if (open) {
        // The lid thrown back shows its dark inside; gold heaps over the rim.
        std::vector<Vec2> lid = {{12, bodyTop}, {w - 12, bodyTop}, {w - 34, 4}, {34, 4}};
        c.fillPolygon(lid, pal::kInk);
        c.fillPolygon({{18, bodyTop - 3}, {w - 18, bodyTop - 3}, {w - 38, 9}, {38, 9}},
                      pal::kShadow);
        c.fillEllipse(w / 2, bodyTop + 2, w / 2 - 18, 18, pal::kGoldDark);
        c.fillEllipse(w / 2, bodyTop, w / 2 - 24, 14, pal::kGold);
        for (float x : {58.f, 84.f, 110.f, 132.f}) drawCoin(c, x, bodyTop - 10, 20);
    } else {
        fillRounded(c, 10, 10, w - 20, bodyTop, 20, pal::kInk);
        fillRounded(c, 14, 14, w - 28, bodyTop - 8, 16, pal::kEarth);
    }
    fillRounded(c, 10, bodyTop, w - 20, h - bodyTop - 6, 10, pal::kInk);
    fillRounded(c, 14, bodyTop + 4, w - 28, h - bodyTop - 14, 8, pal::shade(pal::kEarth, -0.15f));
    // The straps run up over the closed lid from y 14, but start at 76 on the open chest, where
    // the lid is thrown back. Both end at y 140.
    float bandTop = open ? bodyTop + 4 : 14.f;
    for (float x : {40.f, w - 40.f})
        c.fillRect(x - 6, bandTop, 12, h - 10 - bandTop, pal::kGoldDark);
    if (!open) {
        fillRounded(c, w / 2 - 16, bodyTop - 12, 32, 30, 6, pal::kInk);
        fillRounded(c, w / 2 - 12, bodyTop - 8, 24, 22, 4, pal::kGold);
    }
    return c;
}

Canvas rays() {
    constexpr int kSide = 380, kRays = 12;
    Canvas c(kSide, kSide);
    float r = kSide / 2.f;
    for (int i = 0; i < kRays; ++i) {
        // Half the width of a ray. Twelve rays stand 30 degrees apart and this is 7.5 degrees, so
        // rays and gaps are both 15 degrees wide.
        float a = i * 2 * kPi / kRays, spread = kPi / kRays / 2;
        c.fillPolygon({{r, r},
                       {r + r * std::cos(a - spread), r + r * std::sin(a - spread)},
                       {r + r * std::cos(a + spread), r + r * std::sin(a + spread)}},
                      pal::withAlpha(pal::kGold, 80));
    }
    c.fillCircle(r, r, r * 0.35f, pal::withAlpha(pal::kWhite, 70));
    return c;
}

Canvas coin() {
    Canvas c(40, 40);
    drawCoin(c, 20, 20, 36);
    return c;
}

}  // namespace

void writeBossWarningLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/12");
    LayoutDocument doc(screen("ccbGameBossMenu"));
    LayoutNode& root = doc.root();
    doc.timeline(kDefault, kWarningTime);

    constexpr int kTintPeaks = 3;
    LayoutNode& tint = root.add(colorLayer(eng::Color3B(200, 0, 0), 0));
    for (int i = 0; i < kTintPeaks; ++i) {
        float start = i * 0.8f;
        // Pulses start at 0, 0.8 and 1.6 s and peak at 90 after 0.4 s. The key after the loop
        // brings the last one to zero at 2.4 s, so the tint is left out of the closing fade.
        tint.opacityKey(kDefault, start, 0).opacityKey(kDefault, start + 0.4f, 90);
    }
    tint.opacityKey(kDefault, kTintPeaks * 0.8f, 0);

    std::string stripe = pictures.add("stripe", hazardStripe());
    LayoutNode& top = root.add(sprite(stripe, Vec2(400, 404)));
    LayoutNode& bottom = root.add(sprite(stripe, Vec2(400, 76)));
    // In from opposite sides, then creeping on so the stripes seem to run.
    easeMove(top, kDefault, Vec2(1300, 404), Vec2(460, 404), 0, 0.35f);
    // The creep must not uncover an edge: the strip is 1000 wide, so with its centre going from
    // 460 to 360 it still covers x 0 to 800. The bottom strip does the same from 340 to 440.
    top.moveKey(kDefault, kWarningTime, Vec2(360, 404));
    easeMove(bottom, kDefault, Vec2(-500, 76), Vec2(340, 76), 0, 0.35f);
    bottom.moveKey(kDefault, kWarningTime, Vec2(440, 76));

    LayoutNode& word = root.add(sprite(pictures.add("warning", warningWord()), Vec2(400, 262)));
    popIn(word, kDefault, 0.15f, 0.5f);
    blink(word, kDefault, 0.6f, 0.6f, 3, 90);
    LayoutNode& note = root.add(sprite(pictures.add("note", warningNote()), Vec2(400, 180)));
    fade(note, kDefault, 0, 255, 0.4f, 0.7f);

    for (LayoutNode* n : {&top, &bottom, &note})
        fade(*n, kDefault, 255, 0, kWarningFadeStart, kWarningTime);
    // The key at full opacity holds the word until the fade begins; without it the word would
    // start to fade from its previous key.
    word.opacityKey(kDefault, kWarningFadeStart, 255).opacityKey(kDefault, kWarningTime, 0);
    doc.write(writer, "12.ccbi");
}

void writeBossBoxLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/26");
    LayoutDocument doc(screen("ccbBossBox"));
    LayoutNode& root = doc.root();
    // The callback sits on the last frame, where the closing fades also reach zero, so "over"
    // comes when nothing is left to see.
    doc.timeline(kDefault, kBoxTime).callback(kBoxTime, "over");
    doc.autoplay(kDefault);

    LayoutNode& glow = root.add(sprite(pictures.add("rays", rays()), kChest + Vec2(0, 20)));
    glow.property("blend", "additive");
    // The rays stay at zero opacity until the lid opens, then light up and grow from 0.2 to full
    // size. Their rotation runs over the whole timeline and is already under way by then.
    glow.opacityKey(kDefault, kOpenAt, 0).opacityKey(kDefault, kOpenAt + 0.3f, 255);
    glow.scaleKey(kDefault, kOpenAt, 0.2f).scaleKey(kDefault, kOpenAt + 0.4f, 1.f);
    glow.rotationKey(kDefault, 0, 0).rotationKey(kDefault, kBoxTime, 120);

    std::string closed = pictures.add("chest", chest(false));
    std::string opened = pictures.add("chest_open", chest(true));
    LayoutNode& box = root.add(sprite(closed, kChest));
    easeMove(box, kDefault, kChest + Vec2(0, 420), kChest, 0, 0.5f);
    constexpr float kShake[] = {0, -9, 9, -9, 9, 0};
    // Shakes from 0.7 to 1.2 s, after the chest has landed at 0.5 s, and begins and ends upright.
    // The bound of 6 has to match the length of kShake.
    for (int i = 0; i < 6; ++i) box.rotationKey(kDefault, 0.7f + i * 0.1f, kShake[i]);
    box.textureKey(kDefault, 0, closed).textureKey(kDefault, kOpenAt, opened);
    // A short swell from 1.3 to 1.6 s that peaks just after the picture changes to the open chest.
    box.scaleKey(kDefault, kOpenAt, 1.f).scaleKey(kDefault, kOpenAt + 0.12f, 1.15f);
    box.scaleKey(kDefault, kOpenAt + 0.3f, 1.f);

    std::string coinFile = pictures.add("coin", coin());
    constexpr Vec2 kCoinSpots[] = {{330, 230}, {390, 258}, {450, 270}, {510, 258}, {570, 230}};
    for (size_t i = 0; i < 5; ++i) {
        LayoutNode& c = root.add(sprite(coinFile, kChest));
        c.opacity(0);
        // The coins leave 0.05 s apart, the first at 1.3 s and the last at 1.5 s, and the last
        // arrives at 1.95 s. They are gone at 2.6 s, when the chest starts to fade. The loop bound
        // of 5 matches kCoinSpots.
        float start = kOpenAt + 0.05f * i;
        fade(c, kDefault, 0, 255, start, start + 0.08f);
        linearMove(c, kDefault, kChest + Vec2(0, 20), kCoinSpots[i], start, start + 0.45f);
        fade(c, kDefault, 255, 0, kBoxFadeStart - 0.3f, kBoxFadeStart);
    }

    LayoutNode& title = root.add(sprite(
        pictures.add("defeated", ribbon("Boss defeated!", 420, 70, pal::kViolet)), Vec2(450, 300)));
    popIn(title, kDefault, 0.2f, 0.6f);
    LayoutNode& hint = root.add(
        sprite(pictures.add("hint", ribbon("Break the crates for loot!", 400, 46, pal::kTeal)),
               Vec2(450, 62)));
    fade(hint, kDefault, 0, 255, kOpenAt, kOpenAt + 0.4f);
    for (LayoutNode* n : {&glow, &box, &title}) {
        // Repeats full opacity at 2.6 s, so that the nodes hold until then and fade together in
        // the last 0.4 s.
        n->opacityKey(kDefault, kBoxFadeStart, 255).opacityKey(kDefault, kBoxTime, 0);
    }
    hint.opacityKey(kDefault, kBoxFadeStart, 255).opacityKey(kDefault, kBoxTime, 0);
    doc.write(writer, "26.ccbi");
}

}  // namespace content
