// Numbers of the map's objects, and the collision shapes among them: the rectangles and slopes
// of a section are dictionaries with "x", "y", "width" and "height" in map pixels (y up), and a
// slope's "poid" tells its side (0: it rises to the right).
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

// The height of the slope's surface above its base at x; a slope without width is flat.
inline float SlopeRise(const eng::ValueMap& slope, float x) {
    float left = MapFloat(slope, "x"), width = MapFloat(slope, "width");
    if (width <= 0.f) return 0.f;
    float d = MapInt(slope, "poid") == 0 ? x - left : left + width - x;
    return d * MapFloat(slope, "height") / width;
}

// x lies within the shape's span, its edges included.
inline bool SpanHolds(const eng::ValueMap& shape, float x) {
    float left = MapFloat(shape, "x");
    return left <= x && x <= left + MapFloat(shape, "width");
}

// The span of half-width `halfWidth` around x overlaps the shape's, touching edges excluded.
inline bool SpanOverlaps(const eng::ValueMap& shape, float x, float halfWidth) {
    float left = MapFloat(shape, "x");
    return left < x + halfWidth && x - halfWidth < left + MapFloat(shape, "width");
}
