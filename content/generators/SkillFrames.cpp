// Frame sequences of the heroes' skills, heals and revival under "Animation/": the thunder and
// fire columns, the plant and its vines, the energy flashes, the robot's strike, the heal glow,
// the revival light, the weapon-upgrade burst, the blast-wall hint and the skill fuse.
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
using art::seedOf;
using art::w;
using art::writeFrames;
using eng::Color4B;
using eng::Vec2;

const Color4B kThunder{150, 210, 255, 255};
const Color4B kHealGreen{120, 240, 140, 255};
const Color4B kVine{70, 150, 60, 255};

// A vine from the ground: a wavy green stem with leaves, grown to `grow` of the height.
void vine(Canvas& c, float baseX, float baseY, float height, float grow, float sway,
          uint32_t seed) {
    Dice dice(seed);
    std::vector<Vec2> stem;
    constexpr int kSteps = 10;
    for (int k = 0; k <= kSteps; ++k) {
        float f = grow * k / kSteps;
        stem.emplace_back(baseX + sway * std::sin(f * 3.f * kPi) * f * 18.f, baseY - height * f);
    }
    art::strokePath(c, stem, 10, pal::kInk);
    art::strokePath(c, stem, 6, kVine);
    for (int k = 2; k <= kSteps; k += 2) {
        const Vec2& p = stem[k];
        float side = k % 4 == 0 ? 1.f : -1.f;
        art::fillEllipse(c, p.x + side * 9, p.y, 9, 4.5f, pal::kLeaf);
    }
    if (grow > 0.9f)
        art::fillCircle(c, stem.back().x, stem.back().y, 6 + dice.unit() * 2, pal::kEnemyRed);
}

void writeThunderFrames(ContentWriter& out) {
    // Hero 0's thunder pose: the hero with raised arms inside a crackling aura.
    auto pose = [](Canvas& c, float t, int i, bool charging) {
        float aura = charging ? 0.5f + 0.5f * t : 0.8f + 0.2f * (i % 2);
        art::glowEllipse(c, w(c) / 2, h(c) * 0.55f, w(c) * 0.45f * aura, h(c) * 0.48f,
                         pal::withAlpha(kThunder, 200));
        icons::heroFigure(c, 0, w(c) / 2, h(c) - 6, h(c) * 0.8f, charging ? t > 0.3f : true);
        for (int k = 0; k < 2; ++k) {
            float x = w(c) * (0.2f + 0.6f * k);
            fx::bolt(c, {x, 6}, {x + (k ? -10.f : 10.f), h(c) * 0.5f}, 2, seedOf("ren") + i * 3 + k,
                     kThunder);
        }
    };
    writeFrames(out, "Animation/skill/1/ren", 4, 110, 128,
                [pose](Canvas& c, float t, int i) { pose(c, t, i, true); });
    writeFrames(out, "Animation/skill/1/", 2, 110, 128,
                [pose](Canvas& c, float t, int i) { pose(c, t, i, false); });
    // The lightning that strikes down on the monsters.
    writeFrames(out, "Animation/skill/1/dian", 3, 182, 480, [](Canvas& c, float, int i) {
        art::glowEllipse(c, w(c) / 2, h(c) - 20, w(c) * 0.5f, 30, pal::withAlpha(kThunder, 220));
        fx::bolt(c, {w(c) / 2 + (i - 1) * 20.f, 0}, {w(c) / 2, h(c) - 20}, 6, seedOf("dian") + i,
                 kThunder);
        fx::bolt(c, {w(c) * 0.3f, h(c) * 0.3f}, {w(c) * 0.15f, h(c) * 0.7f}, 3,
                 seedOf("dian side") + i, kThunder);
    });
    // The fire column of the thunder skill: it rises, roars, and burns out.
    auto column = [](Canvas& c, float height, float t, uint32_t seed, Color4B hot) {
        float base = h(c) - 10;
        art::glowEllipse(c, w(c) / 2, base - height / 2, w(c) * 0.45f, height / 2 + 20,
                         pal::withAlpha(pal::kEmber, 160));
        fx::flames(c, w(c) / 2, base, w(c) * 0.7f, height, t, seed, hot, pal::kEmber);
    };
    writeFrames(out, "Animation/skill/1/huo/", 3, 319, 548, [column](Canvas& c, float t, int i) {
        column(c, h(c) * (0.75f + 0.15f * (i % 2)), t, seedOf("huo") + i, pal::kGold);
    });
    writeFrames(out, "Animation/skill/1/huo/a", 2, 319, 548, [column](Canvas& c, float t, int i) {
        column(c, h(c) * (0.3f + 0.4f * t), t, seedOf("huo a") + i, pal::kWhite);
    });
    writeFrames(out, "Animation/skill/1/huo/b", 3, 319, 548, [column](Canvas& c, float t, int i) {
        column(c, h(c) * (0.7f - 0.5f * t), t, seedOf("huo b") + i, pal::kGold);
        fx::smoke(c, w(c) / 2, h(c) * 0.3f, w(c) * 0.4f, t, seedOf("huo b smoke"), pal::kSlate);
    });
}

void writePlantFrames(ContentWriter& out) {
    // Hero 1's plant skill: a green light falls, vines grow, sway, and bite.
    writeFrames(out, "Animation/skill/2/a", 3, 194, 480, [](Canvas& c, float t, int) {
        fx::lightColumn(c, w(c) / 2, w(c) * (0.2f + 0.25f * t),
                        pal::withAlpha(pal::kLeaf, pal::alpha(0.5f + 0.4f * t)));
        fx::sparkles(c, 0, 0, w(c), h(c), 8, t, seedOf("skill2a"), pal::kLeaf);
    });
    writeFrames(out, "Animation/skill/2/b", 9, 232, 266, [](Canvas& c, float t, int) {
        art::fillEllipse(c, w(c) / 2, h(c) - 10, w(c) * 0.45f, 10, pal::kMoss);
        for (int k = 0; k < 3; ++k) {
            vine(c, w(c) * (0.25f + 0.25f * k), h(c) - 10, h(c) * (0.75f - 0.15f * (k % 2)), t,
                 k == 1 ? 1.f : -1.f, seedOf("vine") + k);
        }
    });
    writeFrames(out, "Animation/skill/2/c", 5, 232, 266, [](Canvas& c, float t, int) {
        art::fillEllipse(c, w(c) / 2, h(c) - 10, w(c) * 0.45f, 10, pal::kMoss);
        float sway = std::sin(t * 2.f * kPi);
        for (int k = 0; k < 3; ++k) {
            vine(c, w(c) * (0.25f + 0.25f * k), h(c) - 10, h(c) * (0.75f - 0.15f * (k % 2)), 1.f,
                 (k == 1 ? 1.f : -1.f) * (0.6f + 0.4f * sway), seedOf("vine") + k);
        }
    });
    writeFrames(out, "Animation/skill/2/d", 9, 126, 206, [](Canvas& c, float t, int) {
        float open = std::sin(t * kPi);
        float cx = w(c) / 2, cy = h(c) * 0.35f;
        vine(c, cx, h(c) - 4, h(c) * 0.55f, 1.f, 0.3f, seedOf("bite"));
        for (int side = -1; side <= 1; side += 2) {
            float a = side * (0.25f + 0.7f * open);
            std::vector<Vec2> jaw{{cx, cy}, {cx - 34, cy - 8}, {cx - 40, cy + 14}};
            jaw = art::rotated(jaw, cx, cy, a + (side < 0 ? 0.f : kPi));
            art::fillPolygon(c, jaw, pal::kEnemyRed);
        }
        art::fillCircle(c, cx, cy, 10, pal::kMoss);
    });
    writeFrames(out, "Animation/skill/2/ren", 2, 101, 118, [](Canvas& c, float, int i) {
        art::glowEllipse(c, w(c) / 2, h(c) * 0.55f, w(c) * 0.45f, h(c) * 0.5f,
                         pal::withAlpha(pal::kLeaf, i == 0 ? 160 : 220));
        icons::heroFigure(c, 1, w(c) / 2, h(c) - 4, h(c) * 0.82f, i == 1);
    });
}

void writeEnergyFrames(ContentWriter& out) {
    // The skill gauge is full: a bright flash behind the gauge, pulsing.
    writeFrames(out, "Animation/skill/3/", 4, 76, 93, [](Canvas& c, float, int i) {
        float pulse = 0.6f + 0.4f * std::sin(art::cycle(i, 4) * kPi);
        art::glow(c, w(c) / 2, h(c) / 2, w(c) * 0.5f * pulse, pal::withAlpha(pal::kGold, 230));
        icons::lightning(c, w(c) / 2, h(c) / 2, h(c) * 0.6f, pal::kWhite);
    });
    writeFrames(out, "Animation/skill/3/bao", 3, 380, 283, [](Canvas& c, float t, int) {
        float r = h(c) * (0.2f + 0.3f * t);
        fx::ring(c, w(c) / 2, h(c) / 2, r * 1.3f, r, 8,
                 pal::withAlpha(pal::kGold, pal::alpha(1 - t * 0.6f)));
        fx::rays(c, w(c) / 2, h(c) / 2, r * 0.5f, r * 1.6f, 12, t, 6,
                 pal::withAlpha(pal::kWhite, pal::alpha(1 - t * 0.5f)));
    });
    // The robot's strike and the revival flash: white light with turning rays over the screen.
    writeFrames(out, "Animation/skill/4/", 10, 800, 480, [](Canvas& c, float t, int) {
        float bright = std::sin(t * kPi);
        c.fill(pal::withAlpha(pal::kWhite, pal::alpha(0.55f * bright)));  // on the empty frame
        fx::rays(c, w(c) / 2, h(c) * 0.8f, 60, 700, 14, t * 0.8f, 18,
                 pal::withAlpha(kThunder, pal::alpha(0.3f + 0.6f * bright)));
        art::glow(c, w(c) / 2, h(c) * 0.8f, 120 + 160 * bright, pal::withAlpha(pal::kWhite, 230));
    });
    // The fuse beside the skill gauge: a spark that runs along it.
    writeFrames(out, "Animation/skill/rope1/", 5, 52, 43, [](Canvas& c, float t, int) {
        std::vector<Vec2> rope{{4, 36}, {16, 30}, {26, 34}, {38, 24}, {48, 10}};
        art::strokePath(c, rope, 5, pal::kInk);
        art::strokePath(c, rope, 3, pal::kEarth);
        float k = t * (rope.size() - 1);
        size_t seg = std::min(rope.size() - 2, static_cast<size_t>(k));
        float f = k - seg;
        Vec2 p = rope[seg] + (rope[seg + 1] - rope[seg]) * f;
        fx::twinkle(c, p.x, p.y, 9, pal::kGold);
    });
}

void writeHealAndRevivalFrames(ContentWriter& out) {
    // The heal, behind the hero: a green ring rising from the feet.
    writeFrames(out, "Animation/heal/hou/", 9, 226, 235, [](Canvas& c, float t, int) {
        float y = h(c) * (0.82f - 0.5f * t);
        art::glowEllipse(c, w(c) / 2, h(c) * 0.55f, w(c) * 0.4f, h(c) * 0.45f,
                         pal::withAlpha(kHealGreen, pal::alpha(0.6f * (1.f - t * 0.5f))));
        fx::ring(c, w(c) / 2, y, w(c) * 0.38f, 22, 4,
                 pal::withAlpha(kHealGreen, pal::alpha(1.f - t * 0.6f)));
    });
    // The heal, in front of the hero: crosses and sparkles floating up.
    writeFrames(out, "Animation/heal/qian/", 11, 226, 235, [](Canvas& c, float t, int) {
        Dice dice(seedOf("heal qian"));
        for (int k = 0; k < 6; ++k) {
            float x = w(c) * dice.range(0.2f, 0.8f);
            float y = h(c) * (0.95f - std::fmod(t + dice.unit(), 1.f) * 0.85f);
            float s = dice.range(7.f, 12.f);
            c.fillRect(x - s / 2, y - s * 1.5f, s, s * 3, pal::kInk);
            c.fillRect(x - s * 1.5f, y - s / 2, s * 3, s, pal::kInk);
            c.fillRect(x - s / 2 + 1, y - s * 1.5f + 1, s - 2, s * 3 - 2, kHealGreen);
            c.fillRect(x - s * 1.5f + 1, y - s / 2 + 1, s * 3 - 2, s - 2, kHealGreen);
        }
        fx::sparkles(c, 0, 0, w(c), h(c), 6, t, seedOf("heal spark"), pal::kWhite);
    });
    // The revival: a column of light comes down, widens around the hero and fades.
    writeFrames(out, "Animation/relife/", 13, 325, 480, [](Canvas& c, float t, int) {
        float open = std::sin(t * kPi);
        fx::lightColumn(c, w(c) / 2, 30 + 110 * open,
                        pal::withAlpha(pal::kGold, pal::alpha(0.35f + 0.5f * open)));
        fx::ring(c, w(c) / 2, h(c) * 0.87f, 40 + 100 * t, 12 + 20 * t, 4,
                 pal::withAlpha(pal::kWhite, pal::alpha(1.f - t)));
        fx::sparkles(c, 40, 0, w(c) - 80, h(c) * 0.85f, 9, t, seedOf("relife"), pal::kWhite);
    });
    // The weapon upgrade: a gold star burst with rays.
    writeFrames(out, "Animation/weaponup/", 4, 222, 159, [](Canvas& c, float t, int) {
        float r = h(c) * (0.2f + 0.3f * t);
        fx::rays(c, w(c) / 2, h(c) / 2, r * 0.4f, r * 1.5f, 10, t * 0.6f, 6,
                 pal::withAlpha(pal::kGold, pal::alpha(1.f - t * 0.5f)));
        art::fillStar(c, w(c) / 2, h(c) / 2, r, r * 0.45f, 5,
                      pal::withAlpha(pal::kGold, pal::alpha(1.f - t * 0.4f)));
        art::rimText(c, "UP!", 0, h(c) / 2 - 20, w(c), 40, art::textStyle(30, pal::kWhite));
    });
    // The blast-wall hint: a bomb with a blinking "!" telling the player a grenade is needed.
    writeFrames(out, "Animation/walltip/", 4, 93, 103, [](Canvas& c, float t, int i) {
        float bob = 6.f * std::sin(t * kPi);
        icons::grenade(c, w(c) / 2, h(c) * 0.62f - bob, 24, pal::kMoss);
        if (i % 2 == 0) {
            art::rimText(c, "!", w(c) * 0.55f, 2, 40, 40, art::textStyle(34, pal::kGold), 2);
        }
    });
}

}  // namespace

void writeSkillFrames(ContentWriter& writer) {
    writeThunderFrames(writer);
    writePlantFrames(writer);
    writeEnergyFrames(writer);
    writeHealAndRevivalFrames(writer);
}

}  // namespace content
