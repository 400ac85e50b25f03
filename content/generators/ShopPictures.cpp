// The shop's pictures under "tu3/": background, card plates, buttons and marks, page markers,
// currency icons, level stars, figure labels, digit strips, hero badges and the weekly sale
// board with its animations.
#include <cmath>
#include <string>
#include <utility>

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

// Paints the shop's pictures in memory and hands them to the ContentWriter under fixed names,
// first the general set, then the sale board with its three animations. Small helpers build the
// pictures that share a look, and the card's size, rim and corner radius are constants because the
// sale shimmer is painted separately and laid over a card. Changing any of them changes both card
// and shimmer, so they stay aligned. Painting order matters throughout, as later strokes cover
// earlier ones.
constexpr int kCardW = 230;
constexpr int kCardH = 125;
constexpr int kBoardW = 464;
constexpr int kBoardH = 264;

// The shop draws its background over the cards and their backdrop, so the background has a
// window where they show (screen x 84-560, y 144-424; picture rows run downwards).
constexpr int kWindowLeft = 84, kWindowTop = 56, kWindowRight = 560, kWindowBottom = 336;

// Paints the whole screen first and cuts the window afterwards. The window's rows are the screen's
// y values turned over: with a 480-high screen, y 424 becomes row 56 and y 144 becomes row 336.
Canvas background() {
    Canvas c(kScreenW, kScreenH);
    c.verticalGradient(0, 0, w(c), h(c), pal::shade(pal::kHeroBlue, -0.6f),
                       pal::shade(pal::kSlate, -0.3f));
    for (float x = 0; x < w(c); x += 80) c.fillRect(x, 0, 2, h(c), pal::withAlpha(pal::kWhite, 18));
    for (float y = 0; y < h(c); y += 80) c.fillRect(0, y, w(c), 2, pal::withAlpha(pal::kWhite, 18));
    // The title's box ends at row 6 + 50 = 56, exactly where the window starts, so the cut does
    // not run through it.
    art::rimText(c, "SHOP", 0, 6, w(c), 50, art::textStyle(38, pal::kGold), 2);
    // This must follow the gradient, grid and title, since anything painted over this area later
    // would hide the cards again. The right and bottom bounds are exclusive, giving a 476 by 280
    // opening.
    for (int y = kWindowTop; y < kWindowBottom; ++y)
        for (int x = kWindowLeft; x < kWindowRight; ++x) c.setPixel(x, y, pal::kTransparent);
    // The frame's rectangle is the window grown by 4 on each side, from (80, 52) and 484 by 288,
    // to match its stroke width of 4.
    art::strokeRoundRect(c, kWindowLeft - 4, kWindowTop - 4, kWindowRight - kWindowLeft + 8,
                         kWindowBottom - kWindowTop + 8, 8, 4, pal::kGoldDark);
    return c;
}

// The card's rim, which the sale card's shimmer traces on a picture of the card's size.
constexpr int kCardRimInset = 3;
constexpr int kCardRimRadius = 14;

// Takes the rim's geometry from the constants and leaves only width and colour to the caller. The
// canvas must be card-sized, as the rectangle is measured from kCardW and kCardH.
void cardRim(Canvas& c, int width, Color4B color) {
    art::strokeRoundRect(c, kCardRimInset, kCardRimInset, kCardW - 2 * kCardRimInset,
                         kCardH - 2 * kCardRimInset, kCardRimRadius, width, color);
}

// The point a fraction `t` of the way round the card's rim, clockwise from its top-left corner.
std::pair<float, float> alongCardRim(float t) {
    // Unrolls the rectangle into one distance and subtracts each side in turn. The sides are 224
    // and 119, 686 in all, so t = 0.5 gives 343, which uses up the top and right sides and lands
    // on the bottom-right corner (227, 122). Expects t from 0 to 1; both ends give (3, 3), so the
    // loop closes. The path has square corners and ignores kCardRimRadius.
    const float left = kCardRimInset, top = kCardRimInset;
    const float right = kCardW - kCardRimInset, bottom = kCardH - kCardRimInset;
    const float width = right - left, height = bottom - top;
    float d = 2 * (width + height) * t;
    if (d < width) return {left + d, top};
    d -= width;
    if (d < height) return {right, top + d};
    d -= height;
    if (d < width) return {right - d, bottom};
    return {left, bottom - (d - width)};
}

constexpr float kCardCornerRadius = 16;

// Clears what lies outside the card's rounded plate, so a light at a corner stays on the card.
void keepOnCard(Canvas& c) {
    // The plate serves as a mask with the same size and corner radius as the one in card(); if the
    // two differed, the shimmer would be trimmed to another shape than the card beneath.
    Canvas plate(kCardW, kCardH);
    plate.fillRoundRect(0, 0, kCardW, kCardH, kCardCornerRadius, pal::kWhite);
    for (int y = 0; y < kCardH; ++y) {
        for (int x = 0; x < kCardW; ++x) {
            Color4B pixel = c.pixel(x, y);
            // Scales alpha by the mask and keeps the colour: 160 under a mask alpha of 128 becomes
            // 160 * 128 / 255 = 80, and under 0 it vanishes. The product is computed as int, so it
            // does not overflow a byte.
            pixel.a = static_cast<uint8_t>(pixel.a * plate.pixel(x, y).a / 255);
            c.setPixel(x, y, pixel);
        }
    }
}

Canvas card(Color4B rim) {
    Canvas c(kCardW, kCardH);
    art::plate(c, 0, 0, kCardW, kCardH, pal::withAlpha(pal::kShadow, 240), kCardCornerRadius, 3);
    cardRim(c, 3, rim);
    return c;
}

// A plate with its word on the left; the game draws the figure from x 68 on it.
Canvas figureLabel(const std::string& word, Color4B color) {
    // The word's box spans x 2 to 64 and the divider x 64 to 66, which leaves the figure's start
    // at x 68 clear. A longer word has to fit those 62 pixels.
    Canvas c(170, 36);
    art::plate(c, 0, 0, 170, 36, color, 10);
    c.fillRect(64, 5, 2, 26, pal::withAlpha(pal::kInk, 120));
    art::rimText(c, word, 2, 0, 62, 36, art::textStyle(16, pal::kWhite));
    return c;
}

void writeCommon(ContentWriter& out) {
    out.writePng("tu3/ShopBg.png", background());
    out.writePng("tu3/jiage.png", card(pal::kLeaf));
    out.writePng("tu3/dikuang.png", card(pal::kGold));
    out.writePng("tu3/dikuang2.png", card(pal::kHeroBlue));
    // The shop's action buttons and the EQUIPPED and MAX plates are all 120 by 50, so one can
    // stand in another's place without a shift.
    art::writeButton(out, "tu3/goumai.png", "tu3/goumai2.png", 120, 50, "BUY", pal::kLeaf);
    art::writeButton(out, "tu3/zhuangbei1.png", "tu3/zhuangbei2.png", 120, 50, "EQUIP",
                     pal::kHeroBlue);
    art::writeButton(out, "tu3/shengji.png", "tu3/shengji2.png", 120, 50, "UPGRADE", pal::kEmber);
    out.writePng("tu3/yizhuangbei.png",
                 art::labelPlate(120, 50, "EQUIPPED", pal::kSlate, pal::kLeaf));
    out.writePng("tu3/max.png", art::labelPlate(120, 50, "MAX", pal::kSlate, pal::kGold));
    out.writePng("tu3/yongyou.png", art::labelPlate(76, 28, "OWNED", pal::kLeaf));
    // Both markers share a canvas size and centre, so swapping them does not move the dot; the
    // current one is 2 pixels larger in radius.
    Canvas current(20, 20), other(20, 20);
    art::fillCircle(current, 10, 10, 9, pal::kInk);
    art::fillCircle(current, 10, 10, 7, pal::kGold);
    art::fillCircle(other, 10, 10, 7, pal::kInk);
    art::fillCircle(other, 10, 10, 5, pal::kSlate);
    out.writePng("tu3/ye1.png", current);
    out.writePng("tu3/ye2.png", other);
    Canvas coin(32, 32), medal(32, 32);
    icons::coin(coin, 16, 16, 14);
    icons::medal(medal, 16, 16, 13);
    out.writePng("tu3/qian.png", coin);
    out.writePng("tu3/xunzhang.png", medal);
    // Full and empty stars differ only in the inner colour. The ink star behind reaches 3 pixels
    // further at the tips and shows as an outline.
    Canvas full(36, 36), empty(36, 36);
    art::fillStar(full, 18, 19, 17, 7.5f, 5, pal::kInk);
    art::fillStar(full, 18, 19, 14, 6, 5, pal::kGold);
    art::fillStar(empty, 18, 19, 17, 7.5f, 5, pal::kInk);
    art::fillStar(empty, 18, 19, 14, 6, 5, pal::kShadow);
    out.writePng("tu3/shangdianxing.png", full);
    out.writePng("tu3/shangdianxing2.png", empty);
    // The icons keep to the left end of equal plates, leaving the rest bare.
    Canvas heals(130, 36), grenades(130, 36);
    art::plate(heals, 0, 0, 130, 36, pal::kShadow, 10);
    icons::healBox(heals, 8, 3, 30, 30);
    art::plate(grenades, 0, 0, 130, 36, pal::kShadow, 10);
    icons::grenade(grenades, 24, 20, 11, pal::kMoss);
    out.writePng("tu3/xuebaoshu.png", heals);
    out.writePng("tu3/shouleishu.png", grenades);
    out.writePng("tu3/shanghai.png", figureLabel("DAMAGE", pal::kEnemyRed));
    out.writePng("tu3/shudu.png", figureLabel("SPEED", pal::kTeal));
    out.writePng("tu3/weili.png", figureLabel("POWER", pal::kEmber));
    out.writePng("tu3/shengming.png", figureLabel("LIFE", pal::kLeaf));
    out.writePng("tu3/zidan.png", figureLabel("AMMO", pal::kHeroBlue));
    out.writePng("tu3/zidan2.png", figureLabel("AMMO!", pal::kEnemyRed));
    // Pass 0 writes the gold plate with a coin as buy1, pass 1 the blue plate with a medal as
    // buy2.
    for (int medals = 0; medals < 2; ++medals) {
        Canvas plate(150, 40);
        art::plate(plate, 0, 0, 150, 40, medals ? pal::kHeroBlue : pal::kGoldDark, 12);
        if (medals) {
            icons::medal(plate, 22, 20, 13);
        } else {
            icons::coin(plate, 22, 20, 13);
        }
        out.writePng(medals ? "tu3/buy2.png" : "tu3/buy1.png", plate);
    }
    // The three strips use the same 19 by 24 size and differ only in colour.
    out.writePng("tu3/suzi.png", art::digitStrip(19, 24, pal::kGold));
    out.writePng("tu3/zidansuzi.png", art::digitStrip(19, 24, pal::kWhite));
    out.writePng("tu3/zidansuzi2.png", art::digitStrip(19, 24, pal::shade(pal::kEnemyRed, 0.3f)));
    // The hero's index is also the file name, so reordering heroes changes which badge each number
    // gives.
    for (int hero = 0; hero < icons::kHeroCount; ++hero) {
        Canvas badge(40, 40);
        art::fillCircle(badge, 20, 20, 19, pal::kInk);
        icons::heroPortrait(badge, hero, 4, 2, 32, 34, false);
        out.writePng("tu3/type/" + std::to_string(hero) + ".png", badge);
    }
}

void writeSaleBoard(ContentWriter& out) {
    Canvas board(kBoardW, kBoardH);
    art::plate(board, 0, 0, kBoardW, kBoardH, pal::shade(pal::kEnemyRed, -0.35f), 24, 3);
    // The title keeps to the right: the shop draws the weapon's name in the top left corner.
    art::rimText(board, "WEEKLY SALE", 236, 8, 212, 34, art::textStyle(24, pal::kGold), 2);
    out.writePng("tu3/onsale/di.png", board);
    // The button, the OBTAINED plate and the shine frames further down are all 134 by 40; resize
    // them together.
    out.writePng("tu3/onsale/anniu1.png",
                 art::buttonPicture(134, 40, "BUY NOW", pal::kLeaf, false));
    out.writePng("tu3/onsale/yihuode.png",
                 art::labelPlate(134, 40, "OBTAINED", pal::kSlate, pal::kLeaf));
    out.writePng("tu3/onsale/xianshi.png", art::labelPlate(150, 34, "LIMITED TIME", pal::kEmber));
    out.writePng("tu3/onsale/jiatui.png", art::labelPlate(150, 34, "RESTOCKED", pal::kTeal));
    // The percentage is painted into the picture, so another discount needs a new text here.
    out.writePng("tu3/onsale/onsale.png", art::labelPlate(110, 40, "-20%", pal::kGold, pal::kInk));
    Canvas strike(80, 12);
    art::stroke(strike, {4, 9}, {76, 3}, 4, pal::kEnemyRed);
    out.writePng("tu3/onsale/hua.png", strike);
    Canvas sticker(60, 60);
    art::fillStar(sticker, 30, 30, 29, 22, 12, pal::kInk);
    art::fillStar(sticker, 30, 30, 26, 19, 12, pal::kEnemyRed);
    art::rimText(sticker, "SALE", 0, 14, 60, 32, art::textStyle(15, pal::kWhite));
    out.writePng("tu3/onsale/te.png", sticker);
    out.writePng("tu3/onsale/zhe.png", art::labelPlate(90, 36, "SALE", pal::kEnemyRed, pal::kGold));
    // The sale card's shimmer, laid over the card: its rim lit, and a light running round it.
    writeFrames(out, "tu3/onsale/", 9, kCardW, kCardH, [](Canvas& c, float t, int) {
        // The lit rim is one pixel wider than the card's own, on the same rectangle.
        cardRim(c, 4, pal::withAlpha(pal::kGold, 160));
        const auto [x, y] = alongCardRim(t);
        art::glow(c, x, y, 24, pal::kWhite);
        // Must come last: the glow's radius of 24 far exceeds the rim's inset of 3, so it spills
        // past the card's edge until it is trimmed.
        keepOnCard(c);
    });
    writeFrames(out, "tu3/onsale/waikuang", 6, kBoardW, kBoardH, [](Canvas& c, float, int i) {
        // The pulse has to stay within 0 to 1, because 120 + 135 * 1 = 255 is the most a uint8_t
        // holds. A pulse of 0.5 gives alpha 187.
        float pulse = std::sin(art::cycle(i, 6) * kPi);
        art::strokeRoundRect(c, 2, 2, w(c) - 4, h(c) - 4, 24, 6,
                             pal::withAlpha(pal::kGold, static_cast<uint8_t>(120 + 135 * pulse)));
    });
    // The buy button's shine sweeping over it.
    writeFrames(out, "tu3/onsale/a", 5, 134, 40, [](Canvas& c, float t, int) {
        // Runs from x = -20 at t = 0 to 154 at t = 1. The band covers x - 10 to x + 22, so it
        // starts with only 2 pixels showing at the left and ends wholly beyond the right edge.
        float x = -20 + (w(c) + 40) * t;
        // A slanted band 16 pixels wide whose top is shifted 16 to the right of its bottom.
        art::fillPolygon(c, {{x - 10, h(c)}, {x + 6, 0}, {x + 22, 0}, {x + 6, h(c)}},
                         pal::withAlpha(pal::kWhite, 150));
    });
}

}  // namespace

// The two halves share no canvas and write different names, so their order does not affect the
// pictures.
void writeShopPictures(ContentWriter& writer) {
    writeCommon(writer);
    writeSaleBoard(writer);
}

}  // namespace content
