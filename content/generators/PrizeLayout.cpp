// "23.ccbi": the prize announcement. Its owners (the supply panel, the daily wheel) keep one each
// from their own set-up on, so everything stays hidden until "Default Timeline" runs. The frame
// (root child 101) pops in over the code's turning light, around a window in which the code's
// prize picture (280 x 90, anchored at its left at (200, 208)) sits; the
// timeline ends with "get", after which the code hides the panel again.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/generators/OverlayLayouts.h"
#include "content/layout/LayoutArt.h"
#include "content/layout/LayoutMotion.h"

namespace content {

namespace {

using namespace layout;
namespace pal = palette;
using eng::Vec2;

const char* const kShow = "Default Timeline";
constexpr float kShowTime = 1.5f;
constexpr float kPopTime = 0.3f;
constexpr int kFrameTag = 101;

constexpr int kFrameWidth = 360, kFrameHeight = 230;
constexpr Vec2 kFrameCentre{340, 226};
// The window, in frame pixels (origin top left): 300 x 100 around the prize picture.
constexpr int kWindowX = 30, kWindowY = 83, kWindowWidth = 300, kWindowHeight = 100;
constexpr int kRibbonHeight = 56;

// Where the code's light turns, in frame pixels: (292, 208) on the screen.
constexpr float kLightX = 292 - (kFrameCentre.x - kFrameWidth / 2.f);
constexpr float kLightY = (kFrameCentre.y + kFrameHeight / 2.f) - 208;

// The window is opaque, so the prize reads the same over any screen; it glows from where the
// code's light turns, which then shows its rays around the frame.
void paintWindow(Canvas& c, int x, int y, int width, int height) {
    const eng::Color4B dark = pal::kNight, light = pal::kGoldDark;
    auto mix = [](uint8_t a, uint8_t b, float k) { return uint8_t(a + (b - a) * k); };
    for (int py = y; py < y + height; ++py) {
        for (int px = x; px < x + width; ++px) {
            const float d = std::min(1.f, std::hypot(px - kLightX, (py - kLightY) * 2.f) / 150.f);
            const float k = 0.6f * (1.f - d) * (1.f - d);
            c.setPixel(
                px, py,
                {mix(dark.r, light.r, k), mix(dark.g, light.g, k), mix(dark.b, light.b, k), 255});
        }
    }
}

Canvas prizeFrame() {
    Canvas c(kFrameWidth, kFrameHeight);
    drawPanel(c, 0, kRibbonHeight / 2, kFrameWidth, kFrameHeight - kRibbonHeight / 2,
              pal::withAlpha(pal::kNight, 235), 24);
    paintWindow(c, kWindowX, kWindowY, kWindowWidth, kWindowHeight);
    strokeRounded(c, kWindowX - 4, kWindowY - 4, kWindowWidth + 8, kWindowHeight + 8, 8, 4,
                  pal::kGold);
    Canvas band = ribbon("Prize!", 240, kRibbonHeight, pal::kEnemyRed);
    c.blit(band, (kFrameWidth - band.width()) / 2, 0);
    TextStyle note{18, pal::kWhite, FontFace::Bold, TextAlign::Centre};
    outlinedText(c, "It is yours!", 0, kWindowY + kWindowHeight + 8, kFrameWidth, 30, note, 2.f);
    return c;
}

}  // namespace

void writePrizeLayout(ContentWriter& writer) {
    LayoutPictures pictures(writer, "layout/23");
    LayoutDocument doc(screen("ccbGetPrizeLayer"));
    LayoutNode& root = doc.root();
    doc.timeline(kShow, kShowTime).callback(kShowTime, "get");

    LayoutNode& frame = root.add(sprite(pictures.add("frame", prizeFrame()), kFrameCentre));
    frame.tag(kFrameTag).visible(false);
    showIn(frame, kShow, true);
    popIn(frame, kShow, 0, kPopTime);
    doc.write(writer, "23.ccbi");
}

}  // namespace content
