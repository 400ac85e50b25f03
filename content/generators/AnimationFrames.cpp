// Frame sequences of the fights under "Animation/": fire, hits, explosions, smoke, gas, rocks,
// water drops, the bosses' attacks and the pickup and landing effects, plus the single pictures
// that live beside them (the water drop, the grenades and bombs, the oil can).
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
using art::Dice;
using art::h;
using art::progress;
using art::seedOf;
using art::w;
using art::writeFrames;
using eng::Color4B;
using eng::Vec2;

const Color4B kPoison{110, 200, 70, 255};
const Color4B kWater{90, 170, 240, 255};
const Color4B kLava{250, 90, 30, 255};

// A rock outline: an irregular polygon around (cx, cy).
void rock(Canvas& c, float cx, float cy, float r, float turn, uint32_t seed) {
    Dice dice(seed);
    constexpr int kCorners = 9;
    std::vector<Vec2> points;
    for (int i = 0; i < kCorners; ++i) {
        float a = turn + i * 2.f * kPi / kCorners;
        float d = r * dice.range(0.75f, 1.f);
        points.emplace_back(cx + d * std::cos(a), cy + d * std::sin(a) * 0.85f);
    }
    std::vector<Vec2> rim = points;
    rim.push_back(points.front());
    art::strokePath(c, rim, 4, pal::kInk);
    art::fillPolygon(c, points, pal::kStone);
    art::fillCircle(c, cx - r * 0.3f, cy - r * 0.3f, r * 0.25f, pal::shade(pal::kStone, 0.3f));
    art::stroke(c, {cx + r * 0.1f, cy - r * 0.2f}, {cx + r * 0.4f, cy + r * 0.3f}, 2, pal::kShadow);
}

void writeFireFrames(ContentWriter& out) {
    // A monster on fire: flames climbing over the body and flickering.
    writeFrames(out, "Animation/beFire/", 5, 145, 168, [](Canvas& c, float t, int i) {
        fx::flames(c, w(c) / 2, h(c) - 6, w(c) * 0.8f, h(c) * (0.7f + 0.2f * std::sin(i * 1.7f)), t,
                   seedOf("beFire") + i);
    });
    // The flamethrower's flame: a cone of fire reaching right, longer each frame.
    writeFrames(out, "Animation/fire/", 7, 313, 133, [](Canvas& c, float t, int i) {
        Dice dice(seedOf("fire") + i);
        float reach = w(c) * (0.55f + 0.45f * t);
        float cy = h(c) * 0.5f;
        art::glowEllipse(c, reach * 0.55f, cy, reach * 0.55f, h(c) * 0.45f,
                         pal::withAlpha(pal::kEmber, 150));
        for (int k = 0; k < 9; ++k) {
            float x = reach * (0.1f + 0.1f * k);
            float r = h(c) * (0.12f + 0.035f * k) * dice.range(0.8f, 1.15f);
            float y = cy + dice.range(-1.f, 1.f) * h(c) * 0.06f * k / 3.f;
            art::fillCircle(c, x, y, r, k < 4 ? pal::kGold : pal::kEmber);
        }
        art::fillEllipse(c, reach * 0.25f, cy, reach * 0.25f, h(c) * 0.1f, pal::kWhite);
    });
    // Ashes of a burnt monster: a black heap sinking while smoke rises.
    writeFrames(out, "Animation/FireDead/hui", 7, 95, 132, [](Canvas& c, float t, int) {
        float heap = h(c) * (0.45f - 0.3f * t);
        fx::smoke(c, w(c) / 2, h(c) - heap - 10, w(c) * 0.5f, t, seedOf("hui"), pal::kShadow);
        art::fillEllipse(c, w(c) / 2, h(c) - 4, w(c) * 0.42f, heap, pal::kInk);
        art::fillEllipse(c, w(c) / 2, h(c) - 4, w(c) * 0.3f, heap * 0.6f, pal::kShadow);
        for (int k = 0; k < 4; ++k) {
            art::fillCircle(c, w(c) * (0.3f + 0.14f * k), h(c) - heap * 0.5f, 3,
                            pal::withAlpha(pal::kEmber, pal::alpha(1.f - t)));
        }
    });
}

void writeHitFrames(ContentWriter& out) {
    // A bullet hit: a white-yellow star of sparks that opens and fades, with red specks.
    writeFrames(out, "Animation/MonsterBeShotted/", 5, 142, 90, [](Canvas& c, float t, int i) {
        float cx = w(c) * 0.25f, cy = h(c) / 2;
        float r = h(c) * (0.2f + 0.3f * t);
        fx::rays(c, cx, cy, r * 0.4f, r * 1.6f, 8, i * 0.35f, 4,
                 pal::withAlpha(pal::kGold, pal::alpha(1.f - t * 0.8f)));
        art::glow(c, cx, cy, r, pal::withAlpha(pal::kWhite, pal::alpha(1.f - t)));
        Dice dice(seedOf("shot"));
        for (int k = 0; k < 6; ++k) {
            float a = dice.range(-0.8f, 0.8f);
            float d = w(c) * (0.15f + 0.5f * t) * dice.range(0.5f, 1.f);
            art::fillCircle(c, cx + d * std::cos(a), cy + d * std::sin(a), 4.f * (1.f - t * 0.5f),
                            pal::kBlood);
        }
    });
    // The cloud of a bursting body: a red puff swelling into dark smoke.
    writeFrames(out, "Animation/MonsterDaed/", 6, 163, 188, [](Canvas& c, float t, int) {
        float cx = w(c) * 0.44f, cy = h(c) * 0.6f;
        fx::smoke(c, cx, cy, w(c) * 0.55f, t, seedOf("daed"), pal::kShadow);
        art::glow(c, cx, cy, w(c) * 0.45f * (0.5f + 0.5f * t),
                  pal::withAlpha(pal::kBlood, pal::alpha(1 - t)));
        Dice dice(seedOf("daed drops"));
        for (int k = 0; k < 8; ++k) {
            float a = dice.range(0.f, 2.f * kPi);
            float d = w(c) * 0.45f * t * dice.range(0.4f, 1.f);
            art::fillCircle(c, cx + d * std::cos(a), cy + d * std::sin(a), 5, pal::kBlood);
        }
    });
    // The pickup flash: a column of light with rising twinkles.
    writeFrames(out, "Animation/GetItem/", 6, 66, 113, [](Canvas& c, float t, int) {
        float bright = std::sin(t * kPi);
        fx::lightColumn(c, w(c) / 2, w(c) * (0.25f + 0.2f * bright),
                        pal::withAlpha(pal::kGold, pal::alpha(0.3f + 0.6f * bright)));
        for (int k = 0; k < 3; ++k) {
            float y = h(c) * (0.85f - 0.6f * std::fmod(t + k / 3.f, 1.f));
            fx::twinkle(c, w(c) * (0.3f + 0.2f * k), y, 7, pal::kWhite);
        }
    });
    // Landing dust.
    writeFrames(out, "Animation/JumpOver/", 5, 89, 90, [](Canvas& c, float t, int) {
        fx::dust(c, w(c) / 2, h(c) - 12, w(c) * 0.45f, t, seedOf("JumpOver"), pal::kEarth);
    });
    // The heal box arriving on the HUD: gold sparkles circling it.
    writeFrames(out, "Animation/gethealbox/", 5, 181, 127, [](Canvas& c, float t, int) {
        fx::ring(c, w(c) / 2, h(c) / 2, w(c) * (0.15f + 0.3f * t), h(c) * (0.15f + 0.3f * t), 3,
                 pal::withAlpha(pal::kGold, pal::alpha(1.f - t)));
        fx::sparkles(c, 0, 0, w(c), h(c), 7, t, seedOf("gethealbox"), pal::kGold);
    });
}

void writeExplosionFrames(ContentWriter& out) {
    writeFrames(out, "Animation/grenade/", 6, 238, 159, [](Canvas& c, float t, int) {
        fx::explosion(c, w(c) / 2, h(c) * 0.6f, h(c) * 0.5f, t, seedOf("grenade"));
    });
    writeFrames(out, "Animation/grenade/d", 6, 81, 99, [](Canvas& c, float t, int) {
        fx::explosion(c, w(c) / 2, h(c) * 0.55f, w(c) * 0.45f, t, seedOf("grenade d"), pal::kWhite,
                      pal::kGold);
    });
    // The oil can's blast: tall black-and-orange fire.
    writeFrames(out, "Animation/oilcan/", 8, 115, 181, [](Canvas& c, float t, int i) {
        fx::explosion(c, w(c) / 2, h(c) * 0.62f, w(c) * 0.48f, t, seedOf("oilcan"));
        fx::flames(c, w(c) / 2, h(c) - 4, w(c) * 0.8f, h(c) * 0.7f * (1.f - t * 0.7f), t,
                   seedOf("oilcan flames") + i, pal::kGold, kLava);
    });
    // Boss 2's projectile bursting on a wall.
    writeFrames(out, "Animation/boss2skill1/b", 6, 120, 120, [](Canvas& c, float t, int) {
        fx::explosion(c, w(c) / 2, h(c) / 2, w(c) * 0.45f, t, seedOf("boss2 b"), pal::kWhite,
                      pal::kViolet);
    });
}

void writeGasAndRockFrames(ContentWriter& out) {
    // Poison gas: a green cloud rising from the vent, growing and thinning out.
    writeFrames(out, "Animation/poisongas/", 7, 342, 201, [](Canvas& c, float t, int) {
        Dice dice(seedOf("poisongas"));
        float baseX = w(c) / 2, baseY = h(c) * 0.88f;
        float grow = std::sin(t * kPi * 0.5f + 0.3f);
        float fade = t < 0.7f ? 1.f : 1.f - (t - 0.7f) / 0.3f * 0.7f;
        for (int k = 0; k < 12; ++k) {
            float x = baseX + dice.range(-0.42f, 0.42f) * w(c) * grow;
            float y = baseY - dice.range(0.f, 0.75f) * h(c) * grow;
            float r = dice.range(22.f, 42.f) * (0.5f + 0.5f * grow);
            art::fillCircle(c, x, y, r,
                            pal::withAlpha(pal::shade(kPoison, dice.range(-0.3f, 0.2f)),
                                           pal::alpha(0.75f * fade)));
        }
        icons::skull(c, baseX, baseY - h(c) * 0.4f * grow, 30.f * grow);
    });
    // A falling rock turning as it drops.
    writeFrames(out, "Animation/rock/", 4, 117, 98, [](Canvas& c, float t, int) {
        rock(c, w(c) / 2, h(c) / 2, h(c) * 0.42f, t * kPi, seedOf("rock"));
    });
    // A rock that landed: the streak of its fall and the dust at the bottom.
    writeFrames(out, "Animation/rock/a", 4, 151, 470, [](Canvas& c, float t, int) {
        float cx = w(c) / 2;
        c.verticalGradient(cx - 20, 0, 40, h(c) - 60, pal::withAlpha(pal::kMist, 0),
                           pal::withAlpha(pal::kMist, pal::alpha(0.7f * (1.f - t))));
        fx::dust(c, cx, h(c) - 10, w(c) * 0.5f, t, seedOf("rock a"));
        rock(c, cx, h(c) - 60, 58, 0.2f, seedOf("rock"));
    });
    // The rock an ambusher hides under, and the same rock shaking before he jumps out.
    writeFrames(out, "Animation/rock/b", 3, 121, 56, [](Canvas& c, float t, int) {
        rock(c, w(c) / 2, h(c) * 0.55f + 4.f * t, h(c) * 0.48f, 0.1f, seedOf("rock b"));
    });
    writeFrames(out, "Animation/rock/c", 4, 121, 56, [](Canvas& c, float, int i) {
        float shake = (i % 2 == 0 ? -1.f : 1.f) * 4.f;
        rock(c, w(c) / 2 + shake, h(c) * 0.55f, h(c) * 0.48f, 0.1f + shake * 0.02f,
             seedOf("rock b"));
        // From the third frame the ambusher's eyes glow under the rock.
        if (i >= 2) {
            art::fillCircle(c, w(c) / 2 - 8 + shake, h(c) - 8, 3, pal::kEnemyRed);
            art::fillCircle(c, w(c) / 2 + 8 + shake, h(c) - 8, 3, pal::kEnemyRed);
        }
    });
}

void writeWaterFrames(ContentWriter& out) {
    auto drop = [](Canvas& c, float cx, float cy, float r) {
        art::fillCircle(c, cx, cy, r + 1.5f, pal::kInk);
        art::fillPolygon(c, {{cx - r - 1.5f, cy}, {cx, cy - r * 2.4f - 2}, {cx + r + 1.5f, cy}},
                         pal::kInk);
        art::fillCircle(c, cx, cy, r, kWater);
        art::fillPolygon(c, {{cx - r, cy}, {cx, cy - r * 2.4f}, {cx + r, cy}}, kWater);
        art::fillCircle(c, cx - r * 0.35f, cy - r * 0.2f, r * 0.3f,
                        pal::withAlpha(pal::kWhite, 200));
    };
    Canvas di(14, 24);
    drop(di, 7, 16, 5.5f);
    out.writePng("Animation/drops/di.png", di);
    // A drop forming under the ceiling: it swells from a bead to a full drop.
    writeFrames(out, "Animation/drops/a", 5, 20, 32, [drop](Canvas& c, float t, int) {
        c.fillRect(0, 0, w(c), 3, pal::kShadow);
        drop(c, w(c) / 2, 4 + 16 * t, 3.f + 4.5f * t);
    });
    // The splash on the floor: droplets thrown sideways, falling back.
    writeFrames(out, "Animation/drops/b", 6, 48, 28, [](Canvas& c, float t, int) {
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 1; k <= 2; ++k) {
                float x = w(c) / 2 + side * (6 + 16 * t) * k * 0.6f;
                float y = h(c) - 4 - 16 * std::sin(t * kPi) / k;
                art::fillCircle(c, x, y, 3.5f - k * 0.8f, kWater);
            }
        }
        art::fillEllipse(c, w(c) / 2, h(c) - 3, 6 + 14 * t, 3,
                         pal::withAlpha(kWater, pal::alpha(1.f - t)));
    });
    // A drop bursting on the hero's head: a ring of water that widens.
    writeFrames(out, "Animation/drops/tou", 5, 32, 24, [](Canvas& c, float t, int) {
        fx::ring(c, w(c) / 2, h(c) * 0.6f, 4 + 11 * t, 2 + 6 * t, 2,
                 pal::withAlpha(kWater, pal::alpha(1.f - t * 0.7f)));
        art::fillCircle(c, w(c) / 2, h(c) * 0.6f - 8 * t, 3, kWater);
    });
}

void writeBossFrames(ContentWriter& out) {
    // Boss 1's slam: a shock ring along the ground and a burst of dust.
    writeFrames(out, "Animation/boss1skill2/", 6, 220, 181, [](Canvas& c, float t, int) {
        float base = h(c) - 20;
        fx::ring(c, w(c) / 2, base, w(c) * (0.1f + 0.4f * t), 16 + 14 * t, 5,
                 pal::withAlpha(pal::kGold, pal::alpha(1.f - t)));
        fx::dust(c, w(c) / 2, base, w(c) * 0.5f, t, seedOf("boss1skill2"), pal::kEarth);
        fx::explosion(c, w(c) / 2, base - 30, 50, t, seedOf("boss1 slam"), pal::kGold, pal::kEarth);
        fx::rays(c, w(c) / 2, base, 20, 40 + 80 * t, 7, kPi + 0.2f, 4,
                 pal::withAlpha(pal::kStone, pal::alpha(1.f - t)));
    });
    // Boss 2's falling projectile: a violet orb with a trail, pulsing.
    writeFrames(out, "Animation/boss2skill1/a", 4, 68, 61, [](Canvas& c, float t, int) {
        float pulse = 0.85f + 0.15f * std::sin(t * 2.f * kPi);
        art::glowEllipse(c, w(c) / 2, h(c) * 0.35f, 14, h(c) * 0.35f,
                         pal::withAlpha(pal::kViolet, 150));
        art::glow(c, w(c) / 2, h(c) * 0.62f, 26 * pulse, pal::withAlpha(pal::kViolet, 220));
        art::fillCircle(c, w(c) / 2, h(c) * 0.62f, 13 * pulse, pal::kWhite);
    });
    // Boss 2's two beams (parts 0 and 1): they reach across and thicken, then flicker.
    const Color4B beamColors[2] = {pal::kViolet, pal::kLeaf};
    for (int part = 1; part <= 2; ++part) {
        Color4B col = beamColors[part - 1];
        std::string prefix = "Animation/boss2skill1/" + std::to_string(part) + "/";
        writeFrames(out, prefix, 7, 500, 249, [col, part](Canvas& c, float t, int i) {
            float reach = w(c) * std::min(1.f, 0.25f + t * 1.5f);
            float thick = h(c) * (0.12f + 0.3f * std::sin(std::min(1.f, t * 1.3f) * kPi * 0.5f));
            if (i % 2 == 1) thick *= 0.85f;
            fx::beam(c, h(c) / 2, reach, thick, col);
            fx::bolt(c, {0, h(c) / 2}, {reach, h(c) / 2}, 3, seedOf("beam") + i * 7 + part,
                     pal::kWhite);
        });
    }
    // Boss 3's fireball, spinning.
    writeFrames(out, "Animation/boss3skill1/", 4, 91, 102, [](Canvas& c, float t, int) {
        float cx = w(c) / 2, cy = h(c) * 0.55f;
        art::glow(c, cx, cy, 44, pal::withAlpha(kLava, 200));
        for (int k = 0; k < 5; ++k) {
            float a = t * kPi + k * 2.f * kPi / 5;
            art::fillCircle(c, cx + 20 * std::cos(a), cy + 20 * std::sin(a), 12, pal::kEmber);
        }
        art::fillCircle(c, cx, cy, 20, pal::kGold);
        art::fillCircle(c, cx, cy, 9, pal::kWhite);
    });
    // Boss 3's ground eruption: lava bursts up, stands and sinks back.
    writeFrames(out, "Animation/boss3skill2/", 13, 161, 150, [](Canvas& c, float t, int i) {
        float rise = std::sin(t * kPi);
        float colH = (h(c) - 12) * rise;
        float cx = w(c) / 2, base = h(c) - 6;
        art::fillEllipse(c, cx, base, w(c) * 0.45f, 8, pal::kEarth);
        if (colH > 2) {
            art::fillRoundRect(c, cx - 28, base - colH, 56, colH, 20, kLava);
            art::fillRoundRect(c, cx - 14, base - colH + 6, 28, colH - 6, 12, pal::kGold);
        }
        fx::flames(c, cx, base - colH + 12, 70, 40 * rise + 6, t, seedOf("eruption") + i,
                   pal::kGold, kLava);
    });
    // Boss 6's shock wave: a band of force rolling along the ground; two frames alternate.
    writeFrames(out, "Animation/boss6skill/", 2, 800, 108, [](Canvas& c, float, int i) {
        for (int k = 0; k < 8; ++k) {
            float x = 50.f + k * 100.f + i * 50.f;
            art::fillEllipse(c, x, h(c) - 30, 46, 28, pal::withAlpha(pal::kHeroBlue, 150));
            art::fillEllipse(c, x, h(c) - 30, 26, 16, pal::withAlpha(pal::kWhite, 200));
        }
        c.fillRect(0, h(c) - 12, w(c), 8, pal::withAlpha(pal::kHeroBlue, 220));
    });
}

void writeSingles(ContentWriter& out) {
    Canvas hand(22, 28);
    icons::grenade(hand, 11, 16, 10, pal::kMoss);
    out.writePng("Animation/grenade/0.png", hand);
    // Hero 2's grenade is a round charge with a blue light.
    Canvas charge(24, 24);
    art::fillCircle(charge, 12, 12, 11, pal::kInk);
    art::fillCircle(charge, 12, 12, 9.5f, pal::kSlate);
    art::fillCircle(charge, 12, 12, 5, pal::kHeroBlue);
    art::fillCircle(charge, 12, 12, 2, pal::kWhite);
    out.writePng("Animation/grenade/grenade2.png", charge);
    // The bomber's bomb, and its three falling frames with a burning fuse.
    auto bomb = [](Canvas& c, float fuse) {
        float cx = w(c) / 2, cy = h(c) * 0.6f, r = w(c) * 0.4f;
        art::fillCircle(c, cx, cy, r + 1.5f, pal::kInk);
        art::fillCircle(c, cx, cy, r, pal::kShadow);
        art::fillCircle(c, cx - r * 0.35f, cy - r * 0.35f, r * 0.25f, pal::kMist);
        art::stroke(c, {cx, cy - r}, {cx + 3, cy - r - 5}, 2.5f, pal::kEarth);
        fx::twinkle(c, cx + 4, cy - r - 6, 3.f + 2.f * fuse, pal::kGold);
    };
    Canvas dan(24, 30);
    bomb(dan, 0.f);
    out.writePng("Animation/grenade/dan1.png", dan);
    writeFrames(
        out, "Animation/grenade/dan", 3, 29, 35, [bomb](Canvas& c, float t, int) { bomb(c, t); },
        2);
    // The oil can: a red drum with a flame mark (hit box 49 x 80).
    Canvas can(49, 80);
    art::fillRoundRect(can, 0, 4, 49, 76, 6, pal::kInk);
    art::fillRoundRect(can, 2, 6, 45, 72, 5, pal::kEnemyRed);
    can.fillRect(2, 20, 45, 4, pal::kInk);
    can.fillRect(2, 60, 45, 4, pal::kInk);
    art::fillEllipse(can, 24.5f, 6, 22, 5, pal::kShadow);
    fx::flames(can, 24.5f, 52, 24, 22, 0.3f, seedOf("you1"), pal::kGold, pal::kEmber);
    out.writePng("Animation/oilcan/you1.png", can);
    // The finish mark: a chequered flag swinging.
    writeFrames(out, "Animation/winmark/", 2, 90, 130, [](Canvas& c, float, int i) {
        c.fillRect(10, 6, 6, 122, pal::kInk);
        float wave = i == 0 ? 6.f : -6.f;
        constexpr int kCells = 4;
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < kCells; ++col) {
                float x = 16.f + col * 17.f;
                float y = 10.f + row * 15.f + wave * std::sin((col + 1) * 0.8f);
                Color4B cell = (row + col) % 2 == 0 ? pal::kWhite : pal::kInk;
                c.fillRect(x, y, 17, 15, cell);
            }
        }
        art::rimText(c, "GOAL", 0, 64, w(c), 30, art::textStyle(22, pal::kGold));
    });
}

}  // namespace

void writeAnimationFrames(ContentWriter& writer) {
    writeFireFrames(writer);
    writeHitFrames(writer);
    writeExplosionFrames(writer);
    writeGasAndRockFrames(writer);
    writeWaterFrames(writer);
    writeBossFrames(writer);
    writeSingles(writer);
}

}  // namespace content
