// Pictures for the engine's demo scene: a logo, a hero figure, a button in its two states, a digit
// strip and a sheet with a spinning coin.
#include <cmath>
#include <string>

#include "content/Geometry.h"
#include "content/Palette.h"
#include "content/generators/ArtKit.h"
#include "content/generators/Generators.h"

namespace content {

namespace {

namespace pal = palette;

// The sizes below fix the pixel layout of each picture, and the fixed coordinates inside the
// drawing functions assume them.
constexpr int kLogoWidth = 256;
constexpr int kLogoHeight = 96;
constexpr int kHeroSide = 64;
constexpr int kButtonWidth = 160;
constexpr int kButtonHeight = 48;
// The face is this much shorter than the canvas, so it can drop by 2 when pressed while both
// pictures stay 160 by 48 and can be swapped in place.
constexpr int kButtonPressOffset = 2;
constexpr int kDigitWidth = 20;
constexpr int kDigitHeight = 28;
constexpr int kDigitCount = 10;
constexpr int kCoinSide = 32;
constexpr int kCoinFrames = 4;
constexpr float kOutline = 3.f;

Canvas logo() {
    Canvas c(kLogoWidth, kLogoHeight);
    c.fillRoundRect(0, 0, kLogoWidth, kLogoHeight, 18, pal::kInk);
    // The corner radius is the outer 18 less the outline's 3, which keeps the ink rim equally
    // thick round the corners.
    c.fillRoundRect(kOutline, kOutline, kLogoWidth - 2 * kOutline, kLogoHeight - 2 * kOutline, 15,
                    pal::kHeroBlue);
    c.fillRoundRect(10, 8, kLogoWidth - 20, kLogoHeight / 2.f - 8, 10,
                    pal::withAlpha(pal::kWhite, 48));
    TextStyle title{44, pal::kGold, FontFace::Bold, TextAlign::Centre};
    art::rimText(c, "Quillborn", 8, 0, kLogoWidth - 16, kLogoHeight, title);
    return c;
}

Canvas hero() {
    Canvas c(kHeroSide, kHeroSide);
    // The legs go first because they start at y 44, inside the body that ends at y 49 and then
    // hides their upper ends.
    c.line({27, 44}, {24, 59}, 7, pal::kShadow);
    c.line({37, 44}, {40, 59}, 7, pal::kShadow);
    c.fillRoundRect(21, 25, 22, 24, 6, pal::kHeroBlue);
    c.strokeRoundRect(21, 25, 22, 24, 6, 2, pal::kInk);
    c.fillRect(38, 32, 20, 6, pal::kSlate);
    c.strokeRect(38, 32, 20, 6, 1, pal::kInk);
    c.fillCircle(32, 16, 10, pal::kSkin);
    c.strokeEllipse(32, 16, 10, 10, 2, pal::kInk);
    c.fillPolygon({{22, 14}, {32, 4}, {43, 12}, {42, 9}, {32, 2}, {21, 10}}, pal::kEnemyRed);
    c.fillCircle(36, 16, 2, pal::kInk);
    return c;
}

// Unpressed, the face covers y 0 to 46 and the shadow shows in the 2 rows below it. Pressed, a
// darker face covers 2 to 48 with neither shadow nor highlight. The label is placed from the same
// top and h, so it moves with the face.
Canvas button(bool pressed) {
    Canvas c(kButtonWidth, kButtonHeight);
    float top = pressed ? kButtonPressOffset : 0.f;
    float h = kButtonHeight - kButtonPressOffset;
    if (!pressed) c.fillRoundRect(0, kButtonPressOffset, kButtonWidth, h, 12, pal::kShadow);
    pal::Color4B face = pressed ? pal::shade(pal::kGold, -0.2f) : pal::kGold;
    c.fillRoundRect(0, top, kButtonWidth, h, 12, face);
    c.strokeRoundRect(0, top, kButtonWidth, h, 12, kOutline, pal::kInk);
    if (!pressed)
        c.fillRoundRect(8, top + 5, kButtonWidth - 16, h / 2 - 5, 6,
                        pal::withAlpha(pal::kWhite, 70));
    TextStyle label{26, pal::kInk, FontFace::Bold, TextAlign::Centre};
    c.drawText("Tap", 0, top, kButtonWidth, h, label);
    return c;
}

Canvas digits() {
    // Each digit gets a cell of equal width, so digit d starts at x = 20 * d; 7 starts at 140.
    Canvas c(kDigitWidth * kDigitCount, kDigitHeight);
    TextStyle style{24, pal::kWhite, FontFace::Bold, TextAlign::Centre};
    for (int d = 0; d < kDigitCount; ++d) {
        art::rimText(c, std::to_string(d), d * kDigitWidth, 0, kDigitWidth, kDigitHeight, style);
    }
    return c;
}

// One step of a coin turning about its vertical axis: full face, narrowing, edge on, widening.
Canvas coin(int frame) {
    Canvas c(kCoinSide, kCoinSide);
    float centre = kCoinSide / 2.f;
    float ry = centre - 2.f;
    // Four frames cover half a turn, with cosines 1, 0.71, 0 and -0.71. Dropping the sign makes
    // frame 3 match frame 1, and the loop returns to the full face without a jump.
    float turn = std::fabs(std::cos(frame * kPi / kCoinFrames));
    // With ry at 14 the half widths come to 14, 9.9, 2 and 9.9; the lower limit keeps the edge-on
    // coin visible.
    float rx = std::max(2.f, ry * turn);
    c.fillEllipse(centre, centre, rx, ry, pal::kGoldDark);
    // Edge on, rx - 3 would be -1, hence the limit of 1.
    c.fillEllipse(centre, centre, std::max(1.f, rx - 3.f), ry - 3.f, pal::kGold);
    if (rx > ry / 2.f)
        c.line({centre, centre - ry / 2.f}, {centre, centre + ry / 2.f}, 3, pal::kGoldDark);
    c.strokeEllipse(centre, centre, rx, ry, 1.5f, pal::kInk);
    return c;
}

}  // namespace

void writeDemoContent(ContentWriter& writer) {
    writer.writePng("demo/logo.png", logo());
    writer.writePng("demo/hero.png", hero());
    writer.writePng("demo/button.png", button(false));
    writer.writePng("demo/button_pressed.png", button(true));
    writer.writePng("demo/digits.png", digits());
    SheetPacker coins;
    for (int i = 0; i < kCoinFrames; ++i) coins.add("coin_" + std::to_string(i) + ".png", coin(i));
    writer.writeSheet("demo/sheet", coins);
}

}  // namespace content
