// The heads-up pictures of play under "tu4/" (control buttons and their pressed forms, the skill
// gauge, health bars and markers, heal boxes, boards and digit strips, sound icons, blood and the
// supply and skill-ready animations), the start plane "tu8/feijiti.png" and the wave numbers
// of "tu10/".
#include <cmath>
#include <string>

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
using art::seedOf;
using art::w;
using art::writeFrames;
using eng::Color4B;
using eng::Vec2;

constexpr int kWaveNumbers = 9;

// A round control pad; pressed pads are darker and drawn smaller, like a key pushed in.
void pad(Canvas& c, Color4B face, bool pressed) {
    float inset = pressed ? 4.f : 0.f;
    float cx = w(c) / 2, cy = h(c) / 2, r = std::min(w(c), h(c)) / 2 - 2 - inset;
    art::fillCircle(c, cx, cy + 2, r, pal::withAlpha(pal::kInk, 120));
    art::fillCircle(c, cx, cy, r, pal::kInk);
    art::fillCircle(c, cx, cy, r - 3, pressed ? pal::shade(face, -0.3f) : face);
    art::fillEllipse(c, cx, cy - r * 0.45f, r * 0.6f, r * 0.3f, pal::withAlpha(pal::kWhite, 60));
}

void arrowPad(Canvas& c, bool left, bool pressed) {
    pad(c, pal::kSlate, pressed);
    float cx = w(c) / 2, cy = h(c) / 2, s = std::min(w(c), h(c)) * 0.25f;
    float dir = left ? -1.f : 1.f;
    std::vector<Vec2> arrow{
        {cx + dir * s, cy}, {cx - dir * s * 0.6f, cy - s}, {cx - dir * s * 0.6f, cy + s}};
    art::fillPolygon(c, arrow, pressed ? pal::kGold : pal::kWhite);
}

void jumpPad(Canvas& c, bool pressed) {
    pad(c, pal::kHeroBlue, pressed);
    float cx = w(c) / 2, cy = h(c) / 2, s = w(c) * 0.22f;
    art::fillPolygon(c, {{cx, cy - s * 1.2f}, {cx + s, cy}, {cx - s, cy}}, pal::kWhite);
    art::rimText(c, "JUMP", 0, cy + 2, w(c), s * 1.4f, art::textStyle(15, pal::kWhite));
}

void grenadePad(Canvas& c, bool pressed) {
    pad(c, pal::kMoss, pressed);
    icons::grenade(c, w(c) / 2, h(c) * 0.5f, w(c) * 0.2f, pal::kLeaf);
}

void skillPad(Canvas& c, bool pressed) {
    pad(c, pal::kViolet, pressed);
    icons::lightning(c, w(c) / 2, h(c) / 2 - 4, h(c) * 0.5f, pal::kGold);
    art::rimText(c, "SKILL", 0, h(c) * 0.62f, w(c), 22, art::textStyle(14, pal::kWhite));
}

void pausePad(Canvas& c) {
    pad(c, pal::kShadow, false);
    float cx = w(c) / 2, cy = h(c) / 2, s = w(c) * 0.16f;
    c.fillRect(cx - s * 1.1f, cy - s * 1.2f, s * 0.8f, s * 2.4f, pal::kWhite);
    c.fillRect(cx + s * 0.3f, cy - s * 1.2f, s * 0.8f, s * 2.4f, pal::kWhite);
}

void writeButtons(ContentWriter& out) {
    for (int pressed = 0; pressed < 2; ++pressed) {
        std::string suffix = pressed ? "2.png" : ".png";
        Canvas left(110, 100), right(110, 100), jump(90, 106), bomb(98, 98);
        arrowPad(left, true, pressed);
        arrowPad(right, false, pressed);
        jumpPad(jump, pressed);
        grenadePad(bomb, pressed);
        out.writePng("tu4/zuo" + suffix, left);
        out.writePng("tu4/you" + suffix, right);
        out.writePng("tu4/tao" + suffix, jump);
        out.writePng("tu4/gongji" + suffix, bomb);
        Canvas skill(90, 106), release(90, 106);
        skillPad(skill, pressed);
        skillPad(release, pressed);
        out.writePng("tu4/skillbtn" + std::string(pressed ? "2" : "1") + ".png", skill);
        out.writePng(pressed ? "tu4/tao2down.png" : "tu4/taodown.png", release);
        out.writePng("tu4/huanqiang" + suffix,
                     art::buttonPicture(160, 50, "SWITCH", pal::kTeal, pressed));
    }
    Canvas pause(80, 80);
    pausePad(pause);
    out.writePng("tu4/zhanting1.png", pause);
}

void writeGauges(ContentWriter& out) {
    // The skill gauge: a ring carrying the energy orb that fills from the bottom.
    Canvas ring(70, 66);
    art::fillCircle(ring, 35, 33, 32, pal::kInk);
    art::fillCircle(ring, 35, 33, 29, pal::kShadow);
    art::strokeEllipse(ring, 35, 33, 30, 30, 3, pal::kGold);
    out.writePng("tu4/an.png", ring);
    Canvas orb(56, 56);
    art::fillCircle(orb, 28, 28, 27, pal::kHeroBlue);
    art::glow(orb, 28, 22, 22, pal::withAlpha(pal::kHorizon, 220));
    icons::lightning(orb, 28, 28, 34, pal::kGold);
    out.writePng("tu4/skill1.png", orb);
    // Health bars, one picture per health band, emptied from the top by the game.
    const struct {
        const char* path;
        Color4B color;
    } bars[] = {{"tu4/xue1.png", pal::kLeaf},
                {"tu4/xue2.png", pal::kGold},
                {"tu4/xue3.png", pal::kEnemyRed}};
    for (const auto& bar : bars) {
        Canvas c(16, 72);
        art::fillRoundRect(c, 0, 0, 16, 72, 6, bar.color);
        art::fillRoundRect(c, 3, 3, 5, 66, 3, pal::withAlpha(pal::kWhite, 110));
        out.writePng(bar.path, c);
    }
    // The markers behind the bar: a steady green frame, and the red one that blinks at low health.
    const struct {
        const char* path;
        Color4B color;
    } markers[] = {{"tu4/zhengchang.png", pal::kLeaf}, {"tu4/hong.png", pal::kEnemyRed}};
    for (const auto& marker : markers) {
        Canvas c(34, 86);
        art::glowEllipse(c, 17, 43, 17, 43, pal::withAlpha(marker.color, 200));
        art::fillRoundRect(c, 7, 5, 20, 76, 8, pal::kInk);
        icons::heart(c, 17, 10, 14, marker.color);
        out.writePng(marker.path, c);
    }
}

void writeCounters(ContentWriter& out) {
    // The heal-box frame; the game puts the three boxes at its x 593, 645 and 697.
    Canvas frame(220, 64);
    art::plate(frame, 0, 4, 220, 56, pal::withAlpha(pal::kShadow, 230), 16);
    icons::heart(frame, 18, 32, 22, pal::kEnemyRed);
    out.writePng("tu4/di.png", frame);
    Canvas full(44, 44), empty(44, 44);
    icons::healBox(full, 2, 2, 40, 40);
    art::fillRoundRect(empty, 2, 7, 40, 35, 5, pal::withAlpha(pal::kInk, 160));
    art::strokeRoundRect(empty, 2, 7, 40, 35, 5, 2, pal::kMist);
    out.writePng("tu4/xuebao.png", full);
    out.writePng("tu4/xuebao2.png", empty);
    Canvas refill(60, 40);
    art::plate(refill, 0, 0, 60, 40, pal::kViolet, 12);
    out.writePng("tu4/shuzidi.png", refill);
    Canvas board(220, 46);
    art::plate(board, 0, 0, 220, 46, pal::withAlpha(pal::kShadow, 220), 14);
    out.writePng("tu4/board.png", board);
    // Weapon-change icons: the blade and the gun in their own rings.
    Canvas knife(80, 80), gun(80, 80);
    for (Canvas* c : {&knife, &gun}) {
        art::fillCircle(*c, 40, 40, 38, pal::kInk);
        art::fillCircle(*c, 40, 40, 35, c == &knife ? pal::kEnemyRed : pal::kHeroBlue);
    }
    icons::weapon(knife, 2, 6, 20, 68, 40);
    icons::weapon(gun, 3, 8, 20, 64, 40);
    out.writePng("tu4/change1.png", knife);
    out.writePng("tu4/change2.png", gun);
    // Time and distance boards: title on top, the live number drawn from x 73 at y 28.
    const struct {
        const char* path;
        const char* title;
        const char* unit;
        Color4B color;
    } boards[] = {{"tu4/limitT.png", "TIME LEFT", "s", pal::kHeroBlue},
                  {"tu4/limitM.png", "DISTANCE", "m", pal::kTeal}};
    for (const auto& b : boards) {
        Canvas c(260, 100);
        art::plate(c, 0, 0, 260, 100, b.color, 16);
        art::fillRoundRect(c, 64, 34, 130, 60, 8, pal::withAlpha(pal::kInk, 200));
        art::rimText(c, b.title, 10, 4, 240, 30, art::textStyle(22, pal::kGold));
        art::rimText(c, b.unit, 196, 40, 56, 50, art::textStyle(30, pal::kWhite));
        out.writePng(b.path, c);
    }
    out.writePng("tu4/limitN1.png", art::digitStrip(38, 65, pal::kGold));
    out.writePng("tu4/limitN2.png", art::digitStrip(38, 65, pal::withAlpha(pal::kMist, 70),
                                                    pal::withAlpha(pal::kInk, 70)));
    out.writePng("tu4/suzi.png", art::digitStrip(11, 15, pal::kWhite));
    // Sound on and off in the pause menu.
    for (int off = 0; off < 2; ++off) {
        Canvas c(64, 64);
        pad(c, off ? pal::kSlate : pal::kLeaf, false);
        art::fillPolygon(c, {{16, 26}, {26, 26}, {38, 14}, {38, 50}, {26, 38}, {16, 38}},
                         pal::kWhite);
        if (off) {
            art::stroke(c, {42, 22}, {54, 42}, 5, pal::kEnemyRed);
            art::stroke(c, {54, 22}, {42, 42}, 5, pal::kEnemyRed);
        } else {
            art::strokeEllipse(c, 40, 32, 8, 12, 3, pal::kWhite);
        }
        out.writePng(off ? "tu4/shengying2.png" : "tu4/shengying.png", c);
    }
    // Blood splashes left on the map when the hero is hit.
    for (int n = 1; n <= 2; ++n) {
        Canvas c(60, 60);
        art::Dice dice(seedOf("blood") + n);
        const Color4B blood{170, 20, 28, 230};
        art::fillCircle(c, 30, 30, 14, blood);
        for (int k = 0; k < 7; ++k) {
            float a = dice.range(0, 2 * kPi), d = dice.range(12, 26);
            art::fillCircle(c, 30 + d * std::cos(a), 30 + d * std::sin(a), dice.range(3, 7), blood);
        }
        out.writePng("tu4/blood" + std::to_string(n) + ".png", c);
    }
}

void writeHudAnimations(ContentWriter& out) {
    // The pause menu's supply button (139 x 58) covers these frames' middle (columns 21-160, rows
    // 50-108), so each keeps to what shows around it: a ring pulsing out from the button's
    // edge, a glow around it, and twinkles above and below it; the button carries the word.
    writeFrames(out, "tu4/buji/", 6, 181, 159, [](Canvas& c, float t, int) {
        const float grow = 3.f + 12.f * t;
        art::strokeRoundRect(c, 21 - grow, 50 - grow, 139 + 2 * grow, 58 + 2 * grow, 10 + grow, 3,
                             pal::withAlpha(pal::kGold, uint8_t(230 * (1.f - t))));
    });
    writeFrames(out, "tu4/buji/guang", 3, 142, 118, [](Canvas& c, float t, int) {
        art::glowEllipse(c, w(c) / 2, h(c) / 2, w(c) * (0.35f + 0.15f * t),
                         h(c) * (0.35f + 0.15f * t), pal::withAlpha(pal::kGold, 200));
    });
    writeFrames(out, "tu4/buji/gu", 3, 70, 130, [](Canvas& c, float, int i) {
        fx::twinkle(c, w(c) * (0.25f + 0.25f * i), i % 2 ? 14 : h(c) - 14, 9, pal::kWhite);
    });
    // The skill is ready: the word pulsing inside a violet flash.
    writeFrames(out, "tu4/skill/", 6, 89, 74, [](Canvas& c, float, int i) {
        float pulse = std::sin(art::cycle(i, 6) * kPi);
        art::glow(c, w(c) / 2, h(c) / 2, 30 + 14 * pulse, pal::withAlpha(pal::kViolet, 230));
        art::rimText(c, "READY", 0, h(c) / 2 - 15, w(c), 30,
                     art::textStyle(18 + 4 * pulse, pal::kGold), 2);
    });
}

Canvas plane() {
    // The start plane, drawn bottom-left anchored: the hero rides on the open hatch at its left
    // end, 194 px above the bottom; the exhaust sits at (440, 210). The board the task texts
    // hang on belongs to the ordinary levels' holder of the plane's layout, not to the plane.
    constexpr int kW = 790, kH = 270;
    constexpr float kHatchTop = kH - 194.f;
    Canvas c(kW, kH);
    art::fillPolygon(c, {{300, 70}, {520, 70}, {470, 20}, {380, 20}}, pal::kShadow);
    art::fillRoundRect(c, 20, 56, 720, 96, 46, pal::kInk);
    art::fillRoundRect(c, 24, 60, 712, 88, 42, pal::kSlate);
    art::fillPolygon(c, {{650, 64}, {770, 28}, {746, 70}}, pal::kInk);
    art::fillRoundRect(c, 90, 100, 520, 12, 6, pal::kHeroBlue);
    for (float x = 150; x < 620; x += 60) art::fillCircle(c, x, 84, 10, pal::kHorizon);
    // The winch line the hero hangs on while he rides in: his shoulders are 70 px above the
    // holder, his feet 6 px below it.
    art::stroke(c, {6, kH - 120.f}, {6, kH - 74.f}, 3, pal::kInk);
    art::fillCircle(c, 6, kH - 74.f, 5, pal::kGold);
    art::fillRoundRect(c, 0, kHatchTop, 110, 12, 4, pal::kInk);
    art::fillRoundRect(c, 2, kHatchTop + 2, 106, 8, 3, pal::kGold);
    art::fillRoundRect(c, 400, kH - 224.f, 80, 28, 12, pal::kShadow);
    art::fillCircle(c, 440, kH - 210.f, 8, pal::kEmber);
    return c;
}

// The wave banner ("14.ccbi") spells "WAVE" itself and shows the number in its round gold
// socket, 80 points across: the pictures are the bare numeral that fills it.
void writeWaveNumbers(ContentWriter& out) {
    constexpr int kSocket = 80;
    for (int n = 1; n <= kWaveNumbers; ++n) {
        Canvas c(kSocket, kSocket);
        art::rimText(c, std::to_string(n), 0, 2, kSocket, kSocket - 4,
                     art::textStyle(62, pal::kWhite), 3);
        out.writePng("tu10/" + std::to_string(n) + ".png", c);
    }
}

}  // namespace

void writeHudPictures(ContentWriter& writer) {
    writeButtons(writer);
    writeGauges(writer);
    writeCounters(writer);
    writeHudAnimations(writer);
    writer.writePng("tu8/feijiti.png", plane());
    writeWaveNumbers(writer);
}

}  // namespace content
