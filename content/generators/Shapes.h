// Filled shapes for the generators, drawn span by span: each pixel row is cut into four
// sub-rows, the shape's x intervals are computed for each and the same 4 x 4 samples per pixel
// as the canvas's own shapes are counted inside them. The pixels match the canvas's rule, but the
// cost is the shape's area rather than a test per sample, which matters for the many large
// effect frames of the pack.
#pragma once

#include <vector>

#include "content/Canvas.h"

namespace content {
namespace art {

// Blends the colour over one pixel with the extra opacity, as the canvas blends its shapes.
void blendPixel(Canvas& c, int x, int y, eng::Color4B color, float opacity);

void fillEllipse(Canvas& c, float cx, float cy, float rx, float ry, eng::Color4B color);
void fillCircle(Canvas& c, float cx, float cy, float r, eng::Color4B color);
// An outline centred on the ellipse's edge.
void strokeEllipse(Canvas& c, float cx, float cy, float rx, float ry, float thickness,
                   eng::Color4B color);
void fillRoundRect(Canvas& c, float x, float y, float w, float h, float radius, eng::Color4B color);
// An outline drawn inside the rounded rectangle's edge.
void strokeRoundRect(Canvas& c, float x, float y, float w, float h, float radius, float thickness,
                     eng::Color4B color);
// Even-odd fill of a closed polygon.
void fillPolygon(Canvas& c, const std::vector<eng::Vec2>& points, eng::Color4B color);

}  // namespace art
}  // namespace content
