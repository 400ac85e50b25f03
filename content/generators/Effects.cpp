/*
 * Draws single frames of visual effects onto a canvas the caller supplies; nothing is kept between
 * calls. Where an effect moves, t is its progress from 0 to 1, and the caller draws an animation
 * by calling again with a new t. The random effects restart their Dice from seed on each call, so
 * a fixed seed keeps the same arrangement while t alone moves it. That holds only while the number
 * and order of the dice draws do not depend on t. Layers are painted back to front, often a faint
 * wide halo, then the colour, then a white core.
 */
#include "content/generators/Effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/Geometry.h"
#include "content/generators/ArtKit.h"
#include "content/generators/Shapes.h"

namespace content {
namespace fx {

namespace pal = palette;
using art::Dice;
using eng::Vec2;

namespace {

constexpr int kExplosionSparks = 10;
constexpr int kSmokePuffs = 7;
constexpr int kFlameTongues = 5;
constexpr int kBoltSegments = 8;

}  // namespace

// Smoke is painted first and the fire over it. At t = 1 the fire's alpha reaches 0 and only the
// smoke is left.
void explosion(Canvas& c, float cx, float cy, float radius, float t, uint32_t seed, Color4B hot,
               Color4B warm) {
    Dice dice(seed);
    // The fireball grows fast over the first half and then burns down.
    float swell = std::min(1.f, t / 0.45f);
    // Stays 0 until t = 0.35 and reaches 1 at t = 1, so the burning down starts a little before
    // the growth ends at 0.45.
    float burn = std::max(0.f, (t - 0.35f) / 0.65f);
    // The square root makes the growth quick at first: the radius starts at 0.3 of full size, is
    // already 0.65 at t = 0.11 and is full at t = 0.45.
    float r = radius * (0.3f + 0.7f * std::sqrt(swell));
    // The smoke takes burn as its own progress, so it starts spreading only when the fire begins
    // to fade. The changed seed keeps its puffs from repeating the dice sequence of the sparks.
    if (t > 0.3f) smoke(c, cx, cy - radius * 0.2f, radius, burn, seed ^ 0x5bd1e995u, pal::kSlate);
    float fire = 1.f - burn;
    art::glow(c, cx, cy, r * 1.25f, pal::withAlpha(warm, pal::alpha(0.8f * fire)));
    for (int i = 0; i < kExplosionSparks; ++i) {
        float a = dice.range(0.f, 2.f * kPi);
        float d = r * dice.range(0.35f, 0.75f);
        float pr = r * dice.range(0.25f, 0.45f) * (0.6f + 0.4f * fire);
        art::fillCircle(c, cx + d * std::cos(a), cy + d * std::sin(a) * 0.8f, pr,
                        pal::withAlpha(warm, pal::alpha(fire)));
    }
    art::fillCircle(c, cx, cy, r * 0.6f * (0.4f + 0.6f * fire),
                    pal::withAlpha(hot, pal::alpha(fire)));
    // The white flash fades to nothing at t = 0.5; past that, 1 - 2 * t would be negative.
    if (t < 0.5f)
        art::fillCircle(c, cx, cy, r * 0.3f, pal::withAlpha(pal::kWhite, pal::alpha(1.f - 2 * t)));
}

// Puffs drift outward, grow and rise as t goes on. At t = 1 they can reach about 1.12 * spread to
// either side and 1.19 * spread above cy, so the canvas needs that much room. Their alpha falls
// from 0.85 to about 0.21.
void smoke(Canvas& c, float cx, float cy, float spread, float t, uint32_t seed, Color4B color) {
    Dice dice(seed);
    // Smoke thins out but never quite vanishes, so an effect's last frame still shows it.
    float fade = 1.f - 0.75f * t;
    for (int i = 0; i < kSmokePuffs; ++i) {
        float a = dice.range(0.f, 2.f * kPi);
        float d = spread * (0.2f + 0.5f * t) * dice.range(0.4f, 1.f);
        float pr = spread * dice.range(0.22f, 0.38f) * (0.6f + 0.5f * t);
        float rise = spread * 0.35f * t;
        Color4B puff =
            pal::withAlpha(pal::shade(color, dice.range(-0.2f, 0.25f)), pal::alpha(0.85f * fade));
        art::fillCircle(c, cx + d * std::cos(a), cy + d * std::sin(a) * 0.6f - rise, pr, puff);
    }
}

// The tongues stand on baseY and point up, towards smaller y. Height and sway both repeat every
// half unit of t, so the frame at t = 1 equals the one at t = 0 and the animation loops.
void flames(Canvas& c, float cx, float baseY, float width, float height, float t, uint32_t seed,
            Color4B hot, Color4B warm) {
    Dice dice(seed);
    art::glowEllipse(c, cx, baseY - height * 0.35f, width * 0.6f, height * 0.55f,
                     pal::withAlpha(warm, 110));
    // The hot layer is painted second at 0.6 of the size, so it sits inside the warm one. Each
    // layer draws its own phases, so the two flicker independently.
    for (int layer = 0; layer < 2; ++layer) {
        Color4B col = layer == 0 ? warm : hot;
        float scale = layer == 0 ? 1.f : 0.6f;
        for (int i = 0; i < kFlameTongues; ++i) {
            float phase = dice.range(0.f, 2.f * kPi);
            // Centres run from -0.36 to 0.36 of width, 0.18 apart. A warm tongue is 0.3 of width
            // across, so neighbours overlap without gaps and the row spans slightly more than
            // width.
            float x = cx + width * (i - (kFlameTongues - 1) / 2.f) / kFlameTongues * 0.9f;
            float h = height * scale * (0.55f + 0.45f * std::fabs(std::sin(phase + t * 2.f * kPi)));
            float half = width / kFlameTongues * 0.75f * scale;
            float sway = half * 0.6f * std::sin(phase * 2.f + t * 4.f * kPi);
            art::fillPolygon(c,
                             {{x - half, baseY},
                              {x - half * 0.6f, baseY - h * 0.45f},
                              {x + sway, baseY - h},
                              {x + half * 0.6f, baseY - h * 0.45f},
                              {x + half, baseY}},
                             col);
        }
    }
}

void twinkle(Canvas& c, float cx, float cy, float size, Color4B color) {
    // Also turns away zero and negative sizes.
    if (size <= 0.5f) return;
    art::glow(c, cx, cy, size, pal::withAlpha(color, color.a / 2));
    // A four-pointed star: tips at size, with the corners between them pulled in to 0.18 of it.
    // For size 10 the tips are 10 away and the corners 1.8 along each axis.
    art::fillPolygon(c,
                     {{cx, cy - size},
                      {cx + size * 0.18f, cy - size * 0.18f},
                      {cx + size, cy},
                      {cx + size * 0.18f, cy + size * 0.18f},
                      {cx, cy + size},
                      {cx - size * 0.18f, cy + size * 0.18f},
                      {cx - size, cy},
                      {cx - size * 0.18f, cy - size * 0.18f}},
                     color);
    art::fillCircle(c, cx, cy, size * 0.2f, pal::withAlpha(pal::kWhite, color.a));
}

void sparkles(Canvas& c, float x, float y, float w, float h, int count, float t, uint32_t seed,
              Color4B color) {
    Dice dice(seed);
    // In a 100 by 50 box this is 6, and the twinkles pulse between 2.1 and 6. Centres keep only 5
    // from the top and bottom there, so a tip can pass the box edge by 1.
    float base = std::min(w, h) * 0.12f;
    for (int i = 0; i < count; ++i) {
        float px = x + dice.range(0.1f, 0.9f) * w;
        float py = y + dice.range(0.1f, 0.9f) * h;
        float phase = dice.range(0.f, 1.f);
        float pulse = std::sin((t + phase) * 2.f * kPi);
        twinkle(c, px, py, base * (0.35f + 0.65f * std::fabs(pulse)), color);
    }
}

void ring(Canvas& c, float cx, float cy, float rx, float ry, float thickness, Color4B color) {
    art::strokeEllipse(c, cx, cy, rx, ry, thickness * 2.2f, pal::withAlpha(color, color.a / 3));
    art::strokeEllipse(c, cx, cy, rx, ry, thickness, color);
}

void bolt(Canvas& c, Vec2 from, Vec2 to, float thickness, uint32_t seed, Color4B color) {
    Dice dice(seed);
    std::vector<Vec2> points{from};
    float dx = to.x - from.x, dy = to.y - from.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // The unit normal of the line, used to push points sideways. When both ends coincide it is
    // zero, which avoids dividing by zero.
    float nx = len > 0 ? -dy / len : 0.f, ny = len > 0 ? dx / len : 0.f;
    // Only the 7 inner points are shifted, by up to 9% of the length, so the bolt still meets from
    // and to exactly. From (0, 0) to (100, 0) they lie at x 12.5, 25 and so on, with y within 9 of
    // the line.
    for (int i = 1; i < kBoltSegments; ++i) {
        float k = static_cast<float>(i) / kBoltSegments;
        float off = dice.range(-1.f, 1.f) * len * 0.09f;
        points.emplace_back(from.x + dx * k + nx * off, from.y + dy * k + ny * off);
    }
    points.push_back(to);
    art::strokePath(c, points, thickness * 3.f, pal::withAlpha(color, color.a / 3));
    art::strokePath(c, points, thickness * 1.6f, color);
    art::strokePath(c, points, std::max(1.f, thickness * 0.6f),
                    pal::withAlpha(pal::kWhite, color.a));
}

// Starts at the canvas's left edge. The halo is 1.6 times as high as thickness: for 20 it takes
// 32, the body 20 and the white core 8.
void beam(Canvas& c, float cy, float length, float thickness, Color4B color) {
    float half = thickness / 2.f;
    art::fillRoundRect(c, 0, cy - half * 1.6f, length, half * 3.2f, half * 1.6f,
                       pal::withAlpha(color, color.a / 3));
    art::fillRoundRect(c, 0, cy - half, length, thickness, half, color);
    art::fillRoundRect(c, 0, cy - half * 0.4f, length, thickness * 0.4f, half * 0.4f,
                       pal::withAlpha(pal::kWhite, color.a));
}

// Here width is the reach on each side of cx, so the column is twice that across. The two
// gradients meet at full colour on cx.
void lightColumn(Canvas& c, float cx, float width, Color4B color) {
    float h = static_cast<float>(c.height());
    c.horizontalGradient(cx - width, 0, width, h, pal::withAlpha(color, 0), color);
    c.horizontalGradient(cx, 0, width, h, color, pal::withAlpha(color, 0));
    c.fillRect(cx - width * 0.15f, 0, width * 0.3f, h, pal::withAlpha(pal::kWhite, color.a));
}

void rays(Canvas& c, float cx, float cy, float inner, float outer, int count, float turn,
          float width, Color4B color) {
    for (int i = 0; i < count; ++i) {
        // Spacing is even, so raising turn by 2 * pi / count gives the same picture again; with 12
        // rays that is 30 degrees.
        float a = turn + i * 2.f * kPi / count;
        // A tapering quad: wide at the outer end, a point at the inner one.
        Vec2 dir(std::cos(a), std::sin(a)), side(-dir.y * width / 2, dir.x * width / 2);
        Vec2 from(cx + dir.x * inner, cy + dir.y * inner),
            to(cx + dir.x * outer, cy + dir.y * outer);
        art::fillPolygon(c, {from, to + side, to - side}, color);
    }
}

void dust(Canvas& c, float cx, float baseY, float spread, float t, uint32_t seed, Color4B color) {
    Dice dice(seed);
    // Unlike smoke, dust is fully transparent at t = 1.
    float fade = 1.f - t;
    // Each side draws its own dice, so the two clouds are not mirror images.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
            float d = spread * (0.15f + 0.85f * t) * (0.35f + 0.2f * i) * dice.range(0.8f, 1.2f);
            float r = spread * (0.12f + 0.1f * t) * dice.range(0.7f, 1.3f);
            float lift = r * (0.3f + 0.6f * t) * dice.range(0.6f, 1.2f);
            art::fillCircle(c, cx + side * d, baseY - lift, r,
                            pal::withAlpha(pal::shade(color, dice.range(-0.25f, 0.1f)),
                                           pal::alpha(0.9f * fade)));
        }
    }
}

}  // namespace fx
}  // namespace content
