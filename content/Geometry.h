// Plane geometry the content code shares: pi, degrees to radians, a point's distance to a segment
// and the box around a set of points. Pictures, rigs and sounds all take pi from here, so every
// generator turns the same angle into the same pixels.
#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace content {

// Pi at double precision, for sums that run long (a sound's phase); kPi is the same number for
// drawing.
constexpr double kPiPrecise = 3.14159265358979323846;
constexpr float kPi = static_cast<float>(kPiPrecise);

constexpr float radians(float degrees) {
    return degrees * kPi / 180.f;
}

// The squared distance from (px, py) to the segment from a to b.
float segmentDistanceSquared(float px, float py, eng::Vec2 a, eng::Vec2 b);

struct Bounds {
    float x0, y0;  // least x and y
    float x1, y1;  // greatest x and y
};
// The smallest box holding every point; `points` must not be empty.
Bounds boundsOf(const std::vector<eng::Vec2>& points);

}  // namespace content
