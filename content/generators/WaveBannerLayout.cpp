// "14.ccbi": the wave banner of the escort levels. The banner's code puts the picture of the
// wave's number into the holder tagged 102 and hides the whole layer 1.5 s after starting
// "Default Timeline1", so the banner has come in and left again by then.
#include <vector>

#include "content/generators/OverlayLayouts.h"
#include "content/layout/LayoutArt.h"
#include "content/layout/LayoutMotion.h"

namespace content {

namespace {

using namespace layout;
namespace pal = palette;
using eng::Vec2;

const char* const kWave = "Default Timeline1";
constexpr float kWaveTime = 1.4f;
constexpr float kLeaveStart = 1.1f;
constexpr int kNumberHolderTag = 102;

constexpr Vec2 kBanner{400, 300};
constexpr Vec2 kNumber{498, 300};
constexpr Vec2 kNote{400, 222};
constexpr int kBannerWidth = 380, kBannerHeight = 116;

Canvas banner() {
    Canvas c(kBannerWidth, kBannerHeight);
    float notch = 30;
    float w = kBannerWidth, h = kBannerHeight;
    fillNotchedBand(c, 0, 8, w, h - 8, notch, pal::kInk);
    fillNotchedBand(c, 8, 13, w - 8, h - 13, notch - 3, pal::kEnemyRed);
    // The number's place: a round socket right of the word.
    float cx = w / 2 + (kNumber.x - kBanner.x);
    c.fillCircle(cx, h / 2, 44, pal::kInk);
    c.fillCircle(cx, h / 2, 40, pal::kGold);
    TextStyle word{50, pal::kWhite, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "WAVE", notch + 4, 8, cx - 44 - notch - 12, h - 16, word, 3.f);
    return c;
}

Canvas note() {
    constexpr int kWidth = 240, kHeight = 40;
    Canvas c(kWidth, kHeight);
    fillRounded(c, 0, 0, kWidth, kHeight, 12, pal::withAlpha(pal::kInk, 200));
    TextStyle text{24, pal::kGold, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "Get ready!", 6, 0, kWidth - 12, kHeight, text, 2.f);
    return c;
}

}  // namespace

void writeWaveBannerLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/14");
    LayoutDocument doc(screen("ccbGameStart"));
    LayoutNode& root = doc.root();
    doc.timeline(kWave, kWaveTime);

    LayoutNode& band = root.add(sprite(pictures.add("banner", banner()), kBanner));
    LayoutNode& number = root.add(node(kNumber));
    number.tag(kNumberHolderTag);
    LayoutNode& hint = root.add(sprite(pictures.add("ready", note()), kNote));

    constexpr Vec2 kOffLeft{-620, 0}, kOffRight{620, 0};
    easeMove(band, kWave, kBanner + kOffLeft, kBanner, 0, 0.3f);
    popIn(number, kWave, 0.25f, 0.55f);
    fade(hint, kWave, 0, 255, 0.35f, 0.6f);
    // Out to the right; the number's holder moves with the banner.
    for (LayoutNode* n : {&band, &number, &hint}) {
        eng::Vec2 home = n->positionValue();
        n->moveKey(kWave, kLeaveStart, home).moveKey(kWave, kWaveTime, home + kOffRight);
    }
    doc.write(writer, "14.ccbi");
}

}  // namespace content
