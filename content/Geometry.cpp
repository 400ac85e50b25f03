/*
 * Float geometry behind Canvas's thick lines and the boxes it samples.
 */
#include "content/Geometry.h"

#include <algorithm>

namespace content {

float segmentDistanceSquared(float px, float py, eng::Vec2 a, eng::Vec2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    // A zero-length segment takes t = 0, measuring to a.
    float t = len2 > 0.f ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0.f;
    // Past either end the nearest point is that end, which gives lines their round caps.
    t = std::max(0.f, std::min(1.f, t));
    float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
    return ex * ex + ey * ey;
}

Bounds boundsOf(const std::vector<eng::Vec2>& points) {
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const eng::Vec2& p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

}  // namespace content
