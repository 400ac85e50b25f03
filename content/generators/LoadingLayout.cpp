// "10.ccbi": the loading screen of levels and menus. Its code adds the word "loading.png" at
// (400, 430) to the root and sets a random tip in black, centred in a 26 x 306 box whose
// bottom-left corner is at (403, 89) of the node tagged 1: a narrow column down the middle of the
// screen. So the screen is a dark backdrop with a paper strip behind that column and a spinner.
//
// "Default Timeline zhuan" turns the spinner once; "Default Timeline" fades the whole screen out,
// the word and the tip with it.
#include <cmath>
#include <string>

#include "content/Geometry.h"
#include "content/generators/ArtKit.h"
#include "content/generators/OverlayLayouts.h"
#include "content/layout/LayoutArt.h"
#include "content/layout/LayoutMotion.h"

namespace content {

namespace {

using namespace layout;
namespace pal = palette;
using eng::Vec2;

const char* const kTurn = "Default Timeline zhuan";
const char* const kFadeOut = "Default Timeline";
constexpr float kTurnTime = 0.3f;
constexpr float kFadeTime = 0.3f;

constexpr int kTipHolderTag = 1;
// The tip's box as its code places it.
constexpr Vec2 kTipCorner{403, 89};
constexpr int kTipBoxWidth = 26, kTipBoxHeight = 306;
// The strip reaches a little past the box on every side.
constexpr int kStripMargin = 9;
constexpr int kStripWidth = kTipBoxWidth + 2 * kStripMargin;
constexpr int kStripHeight = kTipBoxHeight + 2 * kStripMargin;
constexpr Vec2 kStripCentre{kTipCorner.x + kTipBoxWidth / 2.f, kTipCorner.y + kTipBoxHeight / 2.f};
constexpr Vec2 kTabCentre{kStripCentre.x, kTipCorner.y - kStripMargin - 22};
constexpr Vec2 kSpinner{724, 62};
constexpr int kSpinnerSide = 64;

// Night sky over dark hills, with a few stars.
Canvas backdrop() {
    Canvas c(art::kScreenW, art::kScreenH);
    float w = art::w(c), h = art::h(c);
    c.verticalGradient(0, 0, w, h, pal::kInk, pal::shade(pal::kNight, -0.15f));
    art::Dice dice(art::seedOf("layout/10/backdrop"));
    for (int i = 0; i < 40; ++i) {
        float x = dice.range(0, w), y = dice.range(0, h * 0.6f);
        c.fillCircle(x, y, dice.range(0.8f, 1.8f), pal::withAlpha(pal::kHorizon, 150));
    }
    for (int layer = 0; layer < 2; ++layer) {
        float base = h - 70 + 30 * layer;
        std::vector<Vec2> hills{{0, h}};
        for (float x = 0; x <= w; x += 20) {
            hills.push_back({x, base - 26 * std::sin(x / (90.f + 50 * layer) + layer * 2.f)});
        }
        hills.push_back({w, h});
        c.fillPolygon(hills, pal::shade(pal::kShadow, -0.35f - 0.25f * layer));
    }
    return c;
}

Canvas tipStrip() {
    Canvas c(kStripWidth, kStripHeight);
    fillRounded(c, 0, 0, kStripWidth, kStripHeight, 10, pal::kInk);
    fillRounded(c, 2, 2, kStripWidth - 4, kStripHeight - 4, 8, pal::kPaper);
    return c;
}

Canvas tipTab() {
    return art::labelPlate(72, 30, "TIP", pal::kGold, pal::kInk);
}

// Eight dots growing brighter round the circle, so a turn reads as a spin.
Canvas spinner() {
    Canvas c(kSpinnerSide, kSpinnerSide);
    constexpr int kDots = 8;
    float r = kSpinnerSide / 2.f;
    for (int i = 0; i < kDots; ++i) {
        float a = 2 * kPi * i / kDots;
        float t = static_cast<float>(i + 1) / kDots;
        c.fillCircle(r + (r - 8) * std::sin(a), r - (r - 8) * std::cos(a), 3.f + 3.f * t,
                     pal::withAlpha(pal::kGold, pal::alpha(0.25f + 0.75f * t)));
    }
    return c;
}

}  // namespace

void writeLoadingLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/10");
    LayoutDocument doc(screen("ccbLoadingMenu"));
    LayoutNode& root = doc.root();
    doc.timeline(kTurn, kTurnTime);
    doc.timeline(kFadeOut, kFadeTime);

    root.add(sprite(pictures.add("backdrop", backdrop()), Vec2(400, 240)));
    root.add(sprite(pictures.add("strip", tipStrip()), kStripCentre));
    root.add(sprite(pictures.add("tab", tipTab()), kTabCentre));
    // After the strip, so that the tip is drawn on it.
    root.add(node()).tag(kTipHolderTag);
    LayoutNode& spin = root.add(sprite(pictures.add("spinner", spinner()), kSpinner));
    spin.rotationKey(kTurn, 0, 0).rotationKey(kTurn, kTurnTime, 360);
    // Opacity passes down to the children, so the code's word and tip fade too.
    fade(root, kFadeOut, 255, 0, 0, kFadeTime);
    doc.write(writer, "10.ccbi");
}

}  // namespace content
