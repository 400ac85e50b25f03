// Loose pictures of play: the ones at the pack's root (hit overlay, knife slash, cleaver, smoke,
// casings, combo badge and digits, loading word, invisible tap target, focus bracket), the
// monster health and boss bars, flying heads and body parts of "Monster/", the escort warnings
// of "Role/" and the revival choice of "sell/".
#include <cmath>
#include <string>

#include "content/generators/ArtKit.h"
#include "content/generators/Effects.h"
#include "content/generators/Generators.h"
#include "content/generators/Icons.h"
#include "content/generators/Shapes.h"

namespace content {

namespace {

namespace pal = palette;
using art::Dice;
using art::kScreenH;
using art::kScreenW;
using art::seedOf;
using eng::Color4B;
using eng::Vec2;

constexpr int kBodyParts = 9;
// Monster kinds whose heads fly off when their bodies burst, and the colour of each kind.
const int kHeadKinds[] = {0, 1, 2, 3, 4, 9, 10, 12};

Color4B monsterColor(int kind) {
    const Color4B colors[] = {pal::kEnemyRed, pal::kEmber,    pal::kMoss,   pal::kViolet,
                              pal::kStone,    pal::kEnemyRed, pal::kTeal,   pal::kEarth,
                              pal::kSlate,    pal::kGoldDark, pal::kShadow, pal::kMoss,
                              pal::kEmber};
    return colors[kind % 13];
}

Canvas hitOverlay() {
    // Red at the screen's edges, clear in the middle: the screen flashes red on a hit.
    Canvas c(kScreenW, kScreenH);
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) {
            float nx = (x + 0.5f) / kScreenW * 2.f - 1.f, ny = (y + 0.5f) / kScreenH * 2.f - 1.f;
            float edge = std::max(0.f, std::sqrt(nx * nx * 0.8f + ny * ny) - 0.55f) / 0.6f;
            float a = std::min(1.f, edge);
            c.setPixel(x, y, {200, 16, 24, static_cast<uint8_t>(std::lround(a * a * 220.f))});
        }
    }
    return c;
}

Canvas slash() {
    // A white crescent with a cyan rim, swung from the top right to the bottom left.
    Canvas c(160, 90);
    art::fillPolygon(c, {{150, 6}, {120, 40}, {70, 66}, {8, 84}, {60, 56}, {104, 28}},
                     pal::withAlpha(pal::kTeal, 200));
    art::fillPolygon(c, {{146, 10}, {116, 40}, {70, 62}, {20, 80}, {62, 54}, {104, 30}},
                     pal::kWhite);
    return c;
}

Canvas cleaver() {
    Canvas c(44, 16);
    art::fillRoundRect(c, 0, 6, 14, 5, 2, pal::kEarth);
    art::fillPolygon(c, {{14, 2}, {42, 2}, {44, 14}, {14, 14}}, pal::kInk);
    art::fillPolygon(c, {{15, 3}, {41, 3}, {42, 13}, {15, 13}}, pal::kMist);
    return c;
}

Canvas smokePuff() {
    Canvas c(40, 40);
    fx::smoke(c, 20, 22, 18, 0.2f, seedOf("yan1"), pal::kMist);
    return c;
}

Canvas casing(int length, int thickness, Color4B body) {
    Canvas c(length, thickness);
    art::fillRoundRect(c, 0, 0, length, thickness, thickness / 2.f, pal::kInk);
    art::fillRoundRect(c, 0.5f, 0.5f, length - 1.f, thickness - 1.f, thickness / 2.f - 0.5f, body);
    return c;
}

Canvas comboBadge() {
    // "lianjiWord.png" goes at (42, 80) from its bottom left and the count beside it.
    Canvas c(200, 120);
    art::fillStar(c, 100, 60, 62, 44, 12, pal::kInk);
    art::fillStar(c, 100, 60, 58, 40, 12, pal::kEmber);
    art::glow(c, 100, 60, 44, pal::withAlpha(pal::kGold, 220));
    return c;
}

Canvas focusCorner() {
    // One corner bracket, drawn as the top-left corner; the game mirrors it for the others.
    Canvas c(24, 24);
    art::fillRoundRect(c, 0, 0, 24, 8, 3, pal::kInk);
    art::fillRoundRect(c, 0, 0, 8, 24, 3, pal::kInk);
    art::fillRoundRect(c, 1.5f, 1.5f, 21, 5, 2, pal::kGold);
    art::fillRoundRect(c, 1.5f, 1.5f, 5, 21, 2, pal::kGold);
    return c;
}

void writeRootPictures(ContentWriter& out) {
    out.writePng("xue.png", hitOverlay());
    out.writePng("AttackEffect.png", slash());
    out.writePng("caidao.png", cleaver());
    out.writePng("yan1.png", smokePuff());
    out.writePng("shells.png", casing(10, 5, pal::kGold));
    out.writePng("shortgunshell.png", casing(12, 6, pal::kEnemyRed));
    out.writePng("lianji.png", comboBadge());
    out.writePng("lianjiWord.png", art::wordPicture(110, 40, "COMBO", 26, pal::kGold));
    out.writePng("lianjinum.png", art::digitStrip(29, 40, pal::kWhite, pal::kEnemyRed));
    out.writePng("loading.png", art::wordPicture(300, 60, "Loading...", 34, pal::kWhite));
    // Menu items that only catch taps and key links: fully transparent.
    out.writePng("normalButtonBackground.png", Canvas(40, 40));
    out.writePng("ChosenBox.png", focusCorner());
}

void writeMonsterPictures(ContentWriter& out) {
    Canvas back(60, 8), fill(60, 8);
    art::fillRoundRect(back, 0, 0, 60, 8, 3, pal::kInk);
    art::fillRoundRect(back, 1, 1, 58, 6, 2, pal::kShadow);
    art::fillRoundRect(fill, 1, 1, 58, 6, 2, pal::kEnemyRed);
    fill.fillRect(2, 2, 56, 2, pal::withAlpha(pal::kWhite, 90));
    out.writePng("Monster/xue1.png", back);
    out.writePng("Monster/xue2.png", fill);
    // The boss bar: frame on top, dark back behind, red fill between them, all 462 x 40.
    Canvas frame(462, 40), under(462, 40), bar(462, 40);
    art::strokeRoundRect(frame, 0, 0, 462, 40, 12, 4, pal::kInk);
    art::strokeRoundRect(frame, 3, 3, 456, 34, 10, 2, pal::kGold);
    art::fillCircle(frame, 20, 20, 19, pal::kInk);
    icons::skull(frame, 20, 20, 28);
    art::fillRoundRect(under, 0, 0, 462, 40, 12, pal::kShadow);
    art::fillRoundRect(bar, 4, 4, 454, 32, 10, pal::kEnemyRed);
    bar.fillRect(10, 8, 442, 6, pal::withAlpha(pal::kWhite, 80));
    out.writePng("Monster/shang.png", frame);
    out.writePng("Monster/xia.png", under);
    out.writePng("Monster/zhong.png", bar);
    // Boss 2's part marker on the bar: a gold gem, one per standing part.
    Canvas marker(20, 20);
    art::fillCircle(marker, 10, 10, 9, pal::kInk);
    art::fillCircle(marker, 10, 10, 7, pal::kGold);
    art::fillCircle(marker, 8, 8, 2, pal::kWhite);
    out.writePng("Monster/boss2part.png", marker);
    for (int kind : kHeadKinds) {
        Canvas head(40, 40);
        Color4B skin = monsterColor(kind);
        art::fillCircle(head, 20, 21, 17, pal::kInk);
        art::fillCircle(head, 20, 21, 15, skin);
        art::fillCircle(head, 14, 18, 4, pal::kWhite);
        art::fillCircle(head, 26, 18, 4, pal::kWhite);
        art::fillCircle(head, 14, 19, 2, pal::kInk);
        art::fillCircle(head, 26, 19, 2, pal::kInk);
        art::fillPolygon(head, {{8, 10}, {14, 2}, {16, 10}}, pal::kInk);
        art::fillPolygon(head, {{24, 10}, {26, 2}, {32, 10}}, pal::kInk);
        art::fillEllipse(head, 20, 36, 8, 3, pal::kBlood);
        out.writePng("Monster/head/" + std::to_string(kind) + ".png", head);
    }
    for (int n = 1; n <= kBodyParts; ++n) {
        Canvas part(30, 30);
        Dice dice(seedOf("body") + n);
        if (n % 3 == 0) {  // a bone
            art::stroke(part, {6, 24}, {24, 6}, 5, pal::kPaper);
            art::fillCircle(part, 6, 24, 4, pal::kPaper);
            art::fillCircle(part, 24, 6, 4, pal::kPaper);
        } else {  // a piece of limb
            std::vector<Vec2> limb{
                {5, 15 + dice.range(-6, 6)}, {15, 15}, {25, 15 + dice.range(-6, 6)}};
            art::strokePath(part, limb, 11, pal::kInk);
            art::strokePath(part, limb, 8, monsterColor(n));
            art::fillCircle(part, 25, limb[2].y, 5, pal::kBlood);
        }
        out.writePng("Monster/body/" + std::to_string(n) + ".png", part);
    }
}

void writeEscortPictures(ContentWriter& out) {
    // Points toward monsters far off screen.
    Canvas tip(64, 64);
    art::fillPolygon(tip, {{2, 32}, {34, 4}, {34, 20}, {62, 20}, {62, 44}, {34, 44}, {34, 60}},
                     pal::kInk);
    art::fillPolygon(tip, {{8, 32}, {31, 11}, {31, 23}, {59, 23}, {59, 41}, {31, 41}, {31, 53}},
                     pal::kEnemyRed);
    art::rimText(tip, "!", 28, 18, 34, 28, art::textStyle(22, pal::kWhite));
    out.writePng("Role/enemytip.png", tip);
    out.writePng("Role/viptip1.png",
                 art::labelPlate(260, 50, "PROTECT HER!", pal::kEnemyRed, pal::kGold));
    out.writePng("Role/viptip2.png",
                 art::labelPlate(260, 50, "She's under attack!", pal::kEnemyRed));
}

void writeRevivalChoice(ContentWriter& out) {
    Canvas frame(600, 380);
    art::plate(frame, 0, 0, 600, 380, pal::kShadow, 24, 4);
    out.writePng("sell/di2.png", frame);
    Canvas picture(560, 250);
    art::rimText(picture, "YOU FELL!", 0, 6, 560, 60, art::textStyle(44, pal::kEnemyRed), 2);
    art::glow(picture, 280, 175, 80, pal::withAlpha(pal::kGold, 120));
    icons::heroFigure(picture, 0, 280, 246, 140, true);
    art::rimText(picture, "Revive and fight on?", 0, 60, 560, 36, art::textStyle(24, pal::kWhite));
    out.writePng("sell/8/tu.png", picture);
    Canvas close(56, 56);
    art::fillCircle(close, 28, 28, 26, pal::kInk);
    art::fillCircle(close, 28, 28, 23, pal::kEnemyRed);
    art::stroke(close, {18, 18}, {38, 38}, 6, pal::kWhite);
    art::stroke(close, {38, 18}, {18, 38}, 6, pal::kWhite);
    out.writePng("sell/guan.png", close);
    art::writeButton(out, "sell/8/chongsheng.png", "sell/8/chongsheng2.png", 160, 56,
                     "Revive\n100 medals", pal::kHeroBlue);
    art::writeButton(out, "sell/8/fuhuo.png", "sell/8/fuhuo2.png", 160, 56,
                     "Revive\n+ full supplies", pal::kLeaf);
}

}  // namespace

void writePlayPictures(ContentWriter& writer) {
    writeRootPictures(writer);
    writeMonsterPictures(writer);
    writeEscortPictures(writer);
    writeRevivalChoice(writer);
}

}  // namespace content
