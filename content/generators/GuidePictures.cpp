// The tutorial's and the shop guide's pictures under "guide/" (dialog frames, the commander,
// talk pages, hint overlays that point at one control, markers, arrows, the supply box) and the
// remote-key prompts of "KeyPrompt/".
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Geometry.h"
#include "content/generators/ArtKit.h"
#include "content/generators/Effects.h"
#include "content/generators/Generators.h"
#include "content/generators/Icons.h"
#include "content/generators/Shapes.h"

namespace content {

namespace {

namespace pal = palette;
using art::h;
using art::kScreenH;
using art::kScreenW;
using art::w;
using art::writeFrames;
using eng::Color4B;
using eng::Vec2;

constexpr int kPageW = 230;
constexpr int kPageH = 96;
// The blinking hint sits over a page's left edge; the words start right of it.
constexpr float kPageTextLeft = 46.f;
const Color4B kDim{20, 20, 20, 170};

// A speech panel of paper with a dark frame, the commander's place on its right.
Canvas dialogFrame(int width, int height) {
    Canvas c(width, height);
    art::fillRoundRect(c, 0, 0, w(c), h(c), 18, pal::kInk);
    art::fillRoundRect(c, 4, 4, w(c) - 8, h(c) - 8, 15, pal::kPaper);
    art::fillRoundRect(c, w(c) - 150, 8, 142, h(c) - 16, 12, pal::withAlpha(pal::kHeroBlue, 70));
    return c;
}

// The commander talking: cap, face and a mouth that opens and shuts with the frames.
void commander(Canvas& c, int frame) {
    float cx = w(c) / 2;
    art::fillEllipse(c, cx, h(c) - 10, 60, 40, pal::kInk);
    art::fillEllipse(c, cx, h(c) - 10, 57, 37, pal::kMoss);
    c.fillRect(cx - 30, h(c) - 44, 60, 8, pal::kGold);
    art::fillCircle(c, cx, 72, 42, pal::kInk);
    art::fillCircle(c, cx, 72, 39, pal::kSkin);
    art::fillRoundRect(c, cx - 46, 26, 92, 26, 10, pal::kMoss);
    art::fillRoundRect(c, cx - 52, 46, 104, 10, 5, pal::shade(pal::kMoss, -0.3f));
    art::fillStar(c, cx, 38, 9, 4, 5, pal::kGold);
    art::fillCircle(c, cx - 14, 72, 4, pal::kInk);
    art::fillCircle(c, cx + 14, 72, 4, pal::kInk);
    c.fillRect(cx - 20, 62, 12, 3, pal::kEarth);
    c.fillRect(cx + 8, 62, 12, 3, pal::kEarth);
    float open = frame % 2 == 1 ? 9.f : 3.f;
    art::fillEllipse(c, cx, 94, 10, open, pal::kInk);
}

Canvas page(const std::vector<std::string>& lines, int width = kPageW, int height = kPageH) {
    Canvas c(width, height);
    art::rimLines(c, lines, kPageTextLeft, 4, w(c) - kPageTextLeft - 4, h(c) - 8,
                  art::textStyle(15, pal::kInk, TextAlign::Left), 0);
    return c;
}

constexpr int kDialogW = 396;
constexpr int kDialogH = 200;

// A rectangle on the screen, top-left origin.
struct Box {
    float x, y, w, h;
    bool overlaps(const Box& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};
// Where the talk's dialog frame stands while a hint is up (the game places it at (400, 240),
// bottom-left anchored; the boss's talk 100 px lower), so that no caption goes under it.
const Box kTalkDialog{400.f, kScreenH - 240.f - kDialogH, kDialogW, kDialogH};
const Box kLoweredTalkDialog{400.f, kScreenH - 140.f - kDialogH, kDialogW, kDialogH};
const Box kNoDialog{0.f, 0.f, 0.f, 0.f};

constexpr float kCaptionW = 360.f;
constexpr float kCaptionH = 54.f;
constexpr float kCaptionMargin = 20.f;

// A hint overlay: the screen dimmed except a lit ring around the control at (x, y) in design
// coordinates (origin bottom left), an arrow pointing at it and the instruction. The caption
// goes above a control in the lower half of the screen and below one in the upper; where the
// talk's dialog would cover it, it moves left of the dialog, or beside the control with the
// arrow level with it.
Canvas hintOverlay(float x, float y, float radius, const std::string& text, const Box& dialog) {
    Canvas c(kScreenW, kScreenH);
    float cy = kScreenH - y;
    c.fill(kDim);  // the first paint on the empty canvas
    art::strokeEllipse(c, x, cy, radius + 6, radius + 6, 6, pal::kGold);
    art::glow(c, x, cy, radius, pal::withAlpha(pal::kWhite, 60));
    bool low = cy > kScreenH / 2.f;
    float ring = radius + 12;
    Box caption{std::clamp(x - kCaptionW / 2, kCaptionMargin, w(c) - kCaptionMargin - kCaptionW),
                low ? cy - radius - 140 : cy + radius + 60, kCaptionW, kCaptionH};
    Vec2 from{x, low ? caption.y + kCaptionH + 6 : caption.y - 6};
    Vec2 to{x, low ? cy - ring : cy + ring};
    if (caption.overlaps(dialog)) {
        float leftOfDialog = dialog.x - kCaptionMargin / 2 - kCaptionW;
        if (x <= leftOfDialog + kCaptionW - kCaptionMargin) {
            caption.x = std::max(kCaptionMargin, std::min(caption.x, leftOfDialog));
        } else {
            caption = {kCaptionMargin,
                       std::clamp(cy - kCaptionH / 2, 10.f, h(c) - 10.f - kCaptionH), kCaptionW,
                       kCaptionH};
            from = {caption.x + kCaptionW + 6, cy};
            to = {x - ring, cy};
        }
    }
    art::stroke(c, from, to, 8, pal::kGold);
    Vec2 along{to.x - from.x, to.y - from.y};
    float length = std::hypot(along.x, along.y);
    Vec2 d{along.x / length, along.y / length};
    Vec2 side{-d.y, d.x};
    art::fillPolygon(c,
                     {{to.x - d.x * 16 + side.x * 14, to.y - d.y * 16 + side.y * 14},
                      {to.x - d.x * 16 - side.x * 14, to.y - d.y * 16 - side.y * 14},
                      {to.x + d.x * 4, to.y + d.y * 4}},
                     pal::kGold);
    art::plate(c, caption.x, caption.y, caption.w, caption.h, pal::kHeroBlue, 14);
    art::rimText(c, text, caption.x + 10, caption.y + 2, caption.w - 20, caption.h - 4,
                 art::textStyle(20, pal::kWhite));
    return c;
}

void writeDialogs(ContentWriter& out) {
    out.writePng("guide/dikuang.png", dialogFrame(kDialogW, kDialogH));
    out.writePng("guide/dikuang2.png", dialogFrame(396, 170));
    writeFrames(out, "guide/zhihui", 4, 138, 158, [](Canvas& c, float, int i) { commander(c, i); });
    const std::vector<std::vector<std::string>> talks = {
        {"Welcome, soldier!", "I'm your commander."},
        {"Monsters have taken", "the city. Move out!"},
        {"Press LEFT or RIGHT", "to walk."},
        {"Press UP to jump", "onto the ledge."},
        {"Press UP again in", "the air: double jump!"},
        {"Your weapon attacks", "enemies by itself."},
        {"Keep moving and", "clear the way!"},
        {"A new weapon! Drag", "the icon to switch."},
        {"Well done.", "Keep going!"},
        {"Press OK to throw", "a grenade."},
        {"Skill ready! Press", "DOWN to unleash it."},
        {"The boss! Press BACK", "to pause and refill."},
        {"Supplies are coming.", "Grab the box!"},
        {"A machine hero lies", "in pieces out there."},
        {"Collect all six parts", "to bring it to life."}};
    for (size_t i = 0; i < talks.size(); ++i) {
        out.writePng("guide/" + std::to_string(i + 1) + ".png", page(talks[i]));
    }
    const std::vector<std::vector<std::string>> shopTalks = {
        {"This is the shop.", "Spend coins here!"},  {"Press RIGHT to", "turn the page."},
        {"Pick the first", "weapon on this page."},  {"Tap BUY to", "get it."},
        {"Now tap UPGRADE", "to make it stronger."}, {"Upgrades raise", "its damage. Nice!"},
        {"Press BACK to", "return to the list."}};
    for (size_t i = 0; i < shopTalks.size(); ++i) {
        out.writePng("guide/shop/" + std::to_string(i + 1) + ".png", page(shopTalks[i]));
    }
}

void writeHints(ContentWriter& out) {
    // Overlays 1-7 follow the buttons the tutorial shows one by one; 8 sits on the pause menu.
    // Each shows with its talk page's dialog; the pause button's with the boss's lowered one.
    out.writePng("guide/t1.png",
                 hintOverlay(270, 55, 120, "Press LEFT or RIGHT to walk", kTalkDialog));
    out.writePng("guide/t2.png", hintOverlay(270, 55, 50, "Press UP to jump", kTalkDialog));
    out.writePng("guide/t3.png",
                 hintOverlay(400, 240, 90, "Your weapon fires by itself", kTalkDialog));
    out.writePng("guide/t4.png",
                 hintOverlay(652, 93, 60, "Drag the icon to switch weapons", kTalkDialog));
    out.writePng("guide/t5.png",
                 hintOverlay(710, 50, 50, "Press OK to throw a grenade", kTalkDialog));
    out.writePng("guide/t6.png",
                 hintOverlay(60, 46, 50, "Press DOWN to release the skill", kTalkDialog));
    out.writePng("guide/t7.png",
                 hintOverlay(757, 437, 45, "Press BACK to pause", kLoweredTalkDialog));
    out.writePng("guide/t8.png", hintOverlay(686, 374, 75, "Tap SUPPLY to refill", kNoDialog));
    // The shop guide's highlight around the cards, pulsing.
    writeFrames(out, "guide/shop/xianshi", 2, kScreenW, kScreenH, [](Canvas& c, float, int i) {
        c.fill(kDim);  // the first paint on the empty canvas
        float grow = i * 6.f;
        art::strokeRoundRect(c, 90 - grow, 60 - grow, 470 + 2 * grow, 310 + 2 * grow, 20, 6,
                             pal::kGold);
        art::plate(c, 200, 390, 400, 54, pal::kHeroBlue, 14);
        art::rimText(c, "Weapons and supplies for sale", 210, 392, 380, 50,
                     art::textStyle(20, pal::kWhite));
    });
}

void writeMarkers(ContentWriter& out) {
    // The place marker on the map: a ring on the ground, pulsing.
    writeFrames(out, "guide/san", 6, 179, 80, [](Canvas& c, float, int i) {
        float pulse = std::sin(art::cycle(i, 6) * kPi);
        fx::ring(c, w(c) / 2, h(c) * 0.6f, 50 + 30 * pulse, 14 + 8 * pulse, 4, pal::kGold);
        art::fillEllipse(c, w(c) / 2, h(c) * 0.6f, 40, 10, pal::withAlpha(pal::kGold, 90));
    });
    // A down arrow that bounces over the marker.
    writeFrames(out, "guide/fangxiang", 2, 51, 99, [](Canvas& c, float, int i) {
        float y = i * 12.f;
        art::fillRoundRect(c, 15, 4 + y, 21, 50, 6, pal::kInk);
        art::fillPolygon(c, {{2, 50 + y}, {49, 50 + y}, {25.5f, 86 + y}}, pal::kInk);
        art::fillRoundRect(c, 18, 7 + y, 15, 46, 5, pal::kGold);
        art::fillPolygon(c, {{8, 53 + y}, {43, 53 + y}, {25.5f, 80 + y}}, pal::kGold);
    });
    // Pointers at the weapon-change icon (down) and the pause button (up-right).
    writeFrames(out, "guide/xia", 2, 118, 177, [](Canvas& c, float, int i) {
        float y = i * 16.f;
        art::fillRoundRect(c, 44, 10 + y, 30, 90, 8, pal::kInk);
        art::fillPolygon(c, {{14, 94 + y}, {104, 94 + y}, {59, 160 + y}}, pal::kInk);
        art::fillRoundRect(c, 48, 14 + y, 22, 86, 6, pal::kGold);
        art::fillPolygon(c, {{24, 98 + y}, {94, 98 + y}, {59, 150 + y}}, pal::kGold);
    });
    writeFrames(out, "guide/a", 2, 60, 60, [](Canvas& c, float, int i) {
        float d = i * 6.f;
        art::fillPolygon(c, {{56 - d, 4 + d}, {56 - d, 34 + d}, {26 - d, 4 + d}}, pal::kGold);
        art::stroke(c, {48 - d, 12 + d}, {10 - d, 50 + d}, 8, pal::kGold);
    });
    for (int right = 0; right < 2; ++right) {
        Canvas c(60, 60);
        float dir = right ? 1.f : -1.f;
        std::vector<Vec2> arrow{{30 + dir * 22, 30}, {30 - dir * 14, 8}, {30 - dir * 14, 52}};
        art::fillCircle(c, 30, 30, 28, pal::withAlpha(pal::kInk, 160));
        art::fillPolygon(c, arrow, pal::kGold);
        out.writePng(right ? "guide/right.png" : "guide/left.png", c);
    }
}

void writeSupplyBox(ContentWriter& out) {
    out.writePng("guide/box/shiyong.png",
                 art::buttonPicture(280, 80, "TRY NEW WEAPONS", pal::kEmber, false));
    Canvas rope(12, 200);
    for (float y = 0; y < 200; y += 12) {
        art::fillRoundRect(rope, 2, y, 8, 10, 4, pal::kEarth);
    }
    out.writePng("guide/box/ganzi.png", rope);
    // The supply box: closed, then open with its contents showing.
    writeFrames(out, "guide/box/", 2, 106, 108, [](Canvas& c, float, int i) {
        art::fillRoundRect(c, 4, 34, 98, 70, 8, pal::kInk);
        art::fillRoundRect(c, 7, 37, 92, 64, 6, pal::kMoss);
        c.fillRect(7, 60, 92, 10, pal::kGold);
        if (i == 0) {
            art::fillRoundRect(c, 0, 20, 106, 22, 6, pal::kInk);
            art::fillRoundRect(c, 3, 23, 100, 16, 5, pal::shade(pal::kMoss, 0.2f));
            icons::healBox(c, 38, 64, 30, 30);
        } else {
            art::fillPolygon(c, {{0, 30}, {30, 2}, {42, 12}, {12, 40}},
                             pal::shade(pal::kMoss, 0.2f));
            icons::weapon(c, 9, 14, 16, 78, 36);
            fx::twinkle(c, 80, 20, 10, pal::kGold);
        }
    });
    // The shop guide's arrow and hands: the focus hand points to its top right corner.
    Canvas arrow(120, 50);
    art::fillPolygon(arrow, {{0, 25}, {40, 2}, {40, 15}, {118, 15}, {118, 35}, {40, 35}, {40, 48}},
                     pal::kGold);
    out.writePng("guide/shop/fangxiang.png", arrow);
    auto hand = [](Canvas& c, float lift) {
        // Index finger up and to the right, palm below it.
        art::fillRoundRect(c, 20, 52 + lift, 56, 64, 18, pal::kInk);
        art::fillRoundRect(c, 23, 55 + lift, 50, 58, 16, pal::kSkin);
        std::vector<Vec2> finger{{52, 60 + lift}, {88, 6 + lift}};
        art::strokePath(c, finger, 20, pal::kInk);
        art::strokePath(c, finger, 14, pal::kSkin);
        c.fillRect(23, 100 + lift, 50, 13, pal::kHeroBlue);
    };
    writeFrames(out, "guide/shop/shou", 2, 94, 125, [hand](Canvas& c, float, int i) {
        hand(c, i * 5.f);
        if (i == 1) fx::ring(c, 88, 8, 8, 8, 2, pal::kGold);
    });
}

// A key prompt: a key cap with the key's name and what it does.
Canvas keyPrompt(int width, const std::string& key, const std::string& action, Color4B cap) {
    constexpr int kH = 40;
    Canvas c(width, kH);
    art::fillRoundRect(c, 0, 2, w(c), kH - 4, 12, pal::withAlpha(pal::kInk, 190));
    float capW = std::min(w(c) * 0.45f, 20.f + 11.f * key.size());
    art::plate(c, 4, 5, capW, kH - 10, cap, 8);
    art::rimText(c, key, 6, 5, capW - 4, kH - 10, art::textStyle(16, pal::kWhite));
    art::rimText(c, action, capW + 8, 2, w(c) - capW - 12, kH - 4,
                 art::textStyle(19, pal::kWhite, TextAlign::Left));
    return c;
}

void writeKeyPrompts(ContentWriter& out) {
    // jinru, back, queding and return take turns as frames of 160 x 40 in the shop.
    out.writePng("KeyPrompt/jinru.png", keyPrompt(160, "OK", "Open", pal::kLeaf));
    out.writePng("KeyPrompt/queding.png", keyPrompt(160, "OK", "Confirm", pal::kLeaf));
    out.writePng("KeyPrompt/back.png", keyPrompt(160, "BACK", "Back", pal::kEnemyRed));
    out.writePng("KeyPrompt/return.png", keyPrompt(160, "BACK", "Return", pal::kEnemyRed));
    out.writePng("KeyPrompt/continue.png", keyPrompt(180, "OK", "Continue", pal::kLeaf));
    out.writePng("KeyPrompt/direction.png",
                 keyPrompt(220, "\u25C0\u25B2\u25BC\u25B6", "Choose", pal::kHeroBlue));
    out.writePng("KeyPrompt/buzu.png", keyPrompt(220, "OK", "Buy supplies", pal::kLeaf));
    out.writePng("KeyPrompt/shouleiOnly.png", keyPrompt(180, "OK", "Grenade", pal::kMoss));
}

}  // namespace

void writeGuidePictures(ContentWriter& writer) {
    writeDialogs(writer);
    writeHints(writer);
    writeMarkers(writer);
    writeSupplyBox(writer);
    writeKeyPrompts(writer);
}

}  // namespace content
