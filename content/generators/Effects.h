// Painters for the frames of effect animations: explosions, smoke, flames, sparkles, rings,
// lightning, beams and light columns. Each takes the animation's progress t (0 on the first
// frame, 1 on the last) so that consecutive frames visibly move, and a seed so that two effects
// of the same kind do not look alike while every run draws the same pixels.
#pragma once

#include <cstdint>

#include "content/Canvas.h"
#include "content/Palette.h"

namespace content {
namespace fx {

using eng::Color4B;

// A fireball that swells, breaks into flame and leaves grey smoke, centred at (cx, cy) and
// reaching `radius` at its largest.
void explosion(Canvas& c, float cx, float cy, float radius, float t, uint32_t seed,
               Color4B hot = palette::kGold, Color4B warm = palette::kEmber);
// Puffs around (cx, cy) that spread to `spread` and fade as t grows.
void smoke(Canvas& c, float cx, float cy, float spread, float t, uint32_t seed, Color4B color);
// Tongues of flame standing on baseY across `width`, up to `height` tall, flickering with t.
void flames(Canvas& c, float cx, float baseY, float width, float height, float t, uint32_t seed,
            Color4B hot = palette::kGold, Color4B warm = palette::kEmber);
// Four-pointed twinkles scattered over the box, each growing and shrinking at its own phase.
void sparkles(Canvas& c, float x, float y, float w, float h, int count, float t, uint32_t seed,
              Color4B color);
void twinkle(Canvas& c, float cx, float cy, float size, Color4B color);
// An outline ring with a soft glow of the same colour.
void ring(Canvas& c, float cx, float cy, float rx, float ry, float thickness, Color4B color);
// A jagged bolt from one point to another, with a bright core and a coloured halo.
void bolt(Canvas& c, eng::Vec2 from, eng::Vec2 to, float thickness, uint32_t seed, Color4B color);
// A horizontal beam from the left edge, `length` long, `thickness` thick, centred on cy.
void beam(Canvas& c, float cy, float length, float thickness, Color4B color);
// A vertical column of light centred on cx across the whole height.
void lightColumn(Canvas& c, float cx, float width, Color4B color);
// Rays around (cx, cy) turned by `turn` radians.
void rays(Canvas& c, float cx, float cy, float inner, float outer, int count, float turn,
          float width, Color4B color);
// Dust kicked up on the ground line baseY, spreading sideways from cx.
void dust(Canvas& c, float cx, float baseY, float spread, float t, uint32_t seed,
          Color4B color = palette::kMist);

}  // namespace fx
}  // namespace content
