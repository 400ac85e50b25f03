// Numbers of the map's objects, and the collision shapes among them. The map gives its
// rectangles and slopes as dictionaries with "x", "y", "width" and "height" in map pixels (y up),
// and a slope's "poid" for its side (0: it rises to the right); a section reads them once into
// the plain shapes below, in the map's order, for the tests made every frame.
#pragma once

#include "engine/base/Value.h"

inline float MapFloat(const eng::ValueMap& object, const char* key) {
    return eng::valueAt(object, key).asFloat();
}
inline int MapInt(const eng::ValueMap& object, const char* key) {
    return eng::valueAt(object, key).asInt();
}
inline unsigned MapUnsigned(const eng::ValueMap& object, const char* key) {
    return eng::valueAt(object, key).asUnsignedInt();
}

struct CrashRect {
    float x, y, width, height;
};

enum class SlopeSide { kRisesRight, kRisesLeft };

struct CrashSlope {
    float x, y, width, height;
    SlopeSide side;
};

inline CrashRect ReadCrashRect(const eng::ValueMap& rect) {
    return {MapFloat(rect, "x"), MapFloat(rect, "y"), MapFloat(rect, "width"),
            MapFloat(rect, "height")};
}

inline CrashSlope ReadCrashSlope(const eng::ValueMap& slope) {
    SlopeSide side = MapInt(slope, "poid") == 0 ? SlopeSide::kRisesRight : SlopeSide::kRisesLeft;
    return {MapFloat(slope, "x"), MapFloat(slope, "y"), MapFloat(slope, "width"),
            MapFloat(slope, "height"), side};
}

// The height of the slope's surface above its base at x; a slope without width is flat.
inline float SlopeRise(const CrashSlope& slope, float x) {
    if (slope.width <= 0.f) return 0.f;
    float d = slope.side == SlopeSide::kRisesRight ? x - slope.x : slope.x + slope.width - x;
    return d * slope.height / slope.width;
}

// x lies within the shape's span, its edges included.
template <typename Shape>
bool SpanHolds(const Shape& shape, float x) {
    return shape.x <= x && x <= shape.x + shape.width;
}

// The span of half-width `halfWidth` around x overlaps the shape's, touching edges excluded.
template <typename Shape>
bool SpanOverlaps(const Shape& shape, float x, float halfWidth) {
    return shape.x < x + halfWidth && x - halfWidth < shape.x + shape.width;
}
