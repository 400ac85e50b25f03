/*
 * Each fill or stroke hands rasterize a callback that turns one horizontal sample line into the x
 * intervals lying inside the shape. rasterize collects the covered samples of a pixel row in a
 * counter per column, then passes each touched pixel's covered fraction to blendPixel as opacity.
 * Outlines use the same path, with the inner shape's interval cut out of the outer one. Intervals
 * given for one sample line must not overlap, because a sample covered twice would be counted
 * twice.
 */
#include "content/generators/Shapes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "content/Geometry.h"

namespace content {
namespace art {

namespace {

constexpr int kAxis = Canvas::kSamplesPerAxis;
constexpr float kSamples = kAxis * kAxis;

using Interval = std::pair<float, float>;
using Intervals = std::vector<Interval>;

// Counts, for one sub-row, the samples of each pixel that lie inside [a, b].
void countSamples(float a, float b, int width, std::vector<int>& hits, int* first, int* last) {
    // Sample k sits at (k + 0.5) / kAxis, hence the half subtracted before rounding inwards. With
    // kAxis 4, the interval 1.2 to 2.6 covers samples 5 to 9: three in pixel 1 and two in pixel 2.
    // The clamps keep the indexes inside hits.
    int k0 = std::max(0, static_cast<int>(std::ceil(a * kAxis - 0.5f)));
    int k1 = std::min(width * kAxis - 1, static_cast<int>(std::floor(b * kAxis - 0.5f)));
    // An interval that falls between two samples, or wholly beside the canvas, adds nothing.
    if (k1 < k0) return;
    int p0 = k0 / kAxis, p1 = k1 / kAxis;
    if (p0 == p1) {
        hits[p0] += k1 - k0 + 1;
    } else {
        hits[p0] += kAxis - k0 % kAxis;
        hits[p1] += k1 % kAxis + 1;
        for (int p = p0 + 1; p < p1; ++p) hits[p] += kAxis;
    }
    *first = std::min(*first, p0);
    *last = std::max(*last, p1);
}

// Fills the rows [top, bottom) with the colour where `spans(py, out)` says the shape is.
template <typename Spans>
void rasterize(Canvas& c, float top, float bottom, eng::Color4B color, Spans spans) {
    int y0 = std::max(0, static_cast<int>(std::floor(top)));
    int y1 = std::min(c.height(), static_cast<int>(std::ceil(bottom)));
    if (y1 <= y0 || c.width() == 0) return;
    std::vector<int> hits(static_cast<size_t>(c.width()), 0);
    Intervals intervals;
    for (int y = y0; y < y1; ++y) {
        // These start values leave the blending loop empty when no sample of the row is hit.
        int first = INT_MAX, last = -1;
        for (int sy = 0; sy < kAxis; ++sy) {
            intervals.clear();
            spans(y + (sy + 0.5f) / kAxis, intervals);
            for (const Interval& iv : intervals) {
                countSamples(iv.first, iv.second, c.width(), hits, &first, &last);
            }
        }
        for (int x = first; x <= last; ++x) {
            if (hits[x] > 0) blendPixel(c, x, y, color, hits[x] / kSamples);
            // The counters are shared by all rows, so each touched one must return to zero before
            // the next row.
            hits[x] = 0;
        }
    }
}

bool ellipseSpan(float py, float cx, float cy, float rx, float ry, Interval* out) {
    // A stroke thicker than its ellipse asks for an inner radius of zero or less; refusing it here
    // leaves no hole and avoids dividing by zero.
    if (rx <= 0.f || ry <= 0.f) return false;
    float ny = (py - cy) / ry;
    if (ny * ny > 1.f) return false;
    float half = rx * std::sqrt(1.f - ny * ny);
    *out = {cx - half, cx + half};
    return true;
}

bool roundRectSpan(float py, float x, float y, float w, float h, float r, Interval* out) {
    if (w <= 0.f || h <= 0.f || py < y || py > y + h) return false;
    // The limit turns an oversized radius into fully rounded ends, and a negative one into square
    // corners.
    r = std::max(0.f, std::min(r, std::min(w, h) / 2.f));
    float dy = 0.f;
    if (py < y + r) dy = y + r - py;
    if (py > y + h - r) dy = py - (y + h - r);
    // In a corner band the side moves in along the circle: radius 10 and dy 6 give an inset of 10
    // - 8 = 2. Elsewhere dy is 0 and so is the inset.
    float inset = r - std::sqrt(std::max(0.f, r * r - dy * dy));
    *out = {x + inset, x + w - inset};
    return true;
}

// outer minus inner, as up to two intervals.
void subtract(const Interval& outer, const Interval* inner, Intervals& out) {
    if (!inner || inner->second <= outer.first || inner->first >= outer.second) {
        out.push_back(outer);
        return;
    }
    // Outer 0 to 10 with inner 3 to 7 leaves 0 to 3 and 7 to 10.
    if (inner->first > outer.first) out.emplace_back(outer.first, inner->first);
    if (inner->second < outer.second) out.emplace_back(inner->second, outer.second);
}

}  // namespace

void blendPixel(Canvas& c, int x, int y, eng::Color4B color, float opacity) {
    float sa = color.a / 255.f * opacity;
    if (sa <= 0.f) return;
    eng::Color4B d = c.pixel(x, y);
    // Opaque paint, or paint on nothing, simply replaces the pixel.
    if (sa >= 1.f || d.a == 0) {
        c.setPixel(
            x, y,
            {color.r, color.g, color.b, static_cast<uint8_t>(std::min(1.f, sa) * 255.f + 0.5f)});
        return;
    }
    // The channels are stored unmultiplied by alpha, so the weighted sum is divided by the
    // resulting alpha. Half-opaque 200 over opaque 100 gives 150.
    float keep = d.a / 255.f * (1.f - sa);
    float outA = sa + keep;
    auto channel = [sa, keep, outA](uint8_t s, uint8_t dst) {
        return static_cast<uint8_t>((s * sa + dst * keep) / outA + 0.5f);
    };
    c.setPixel(x, y,
               {channel(color.r, d.r), channel(color.g, d.g), channel(color.b, d.b),
                static_cast<uint8_t>(outA * 255.f + 0.5f)});
}

void fillEllipse(Canvas& c, float cx, float cy, float rx, float ry, eng::Color4B color) {
    rasterize(c, cy - ry, cy + ry, color, [=](float py, Intervals& out) {
        Interval iv;
        if (ellipseSpan(py, cx, cy, rx, ry, &iv)) out.push_back(iv);
    });
}

void fillCircle(Canvas& c, float cx, float cy, float r, eng::Color4B color) {
    fillEllipse(c, cx, cy, r, r, color);
}

void strokeEllipse(Canvas& c, float cx, float cy, float rx, float ry, float thickness,
                   eng::Color4B color) {
    float half = thickness / 2.f;
    // The outline reaches half its thickness beyond the ellipse, so the row range grows with it.
    rasterize(c, cy - ry - half, cy + ry + half, color, [=](float py, Intervals& out) {
        Interval outer, inner;
        if (!ellipseSpan(py, cx, cy, rx + half, ry + half, &outer)) return;
        bool hasInner = ellipseSpan(py, cx, cy, rx - half, ry - half, &inner);
        subtract(outer, hasInner ? &inner : nullptr, out);
    });
}

void fillRoundRect(Canvas& c, float x, float y, float w, float h, float radius,
                   eng::Color4B color) {
    rasterize(c, y, y + h, color, [=](float py, Intervals& out) {
        Interval iv;
        if (roundRectSpan(py, x, y, w, h, radius, &iv)) out.push_back(iv);
    });
}

void strokeRoundRect(Canvas& c, float x, float y, float w, float h, float radius, float thickness,
                     eng::Color4B color) {
    float t = thickness;
    rasterize(c, y, y + h, color, [=](float py, Intervals& out) {
        Interval outer, inner;
        if (!roundRectSpan(py, x, y, w, h, radius, &outer)) return;
        // The radius shrinks with the inset to keep the band even round the corners. If the
        // thickness uses up the width or height, there is no inner span and the shape fills solid.
        bool hasInner = roundRectSpan(py, x + t, y + t, w - 2 * t, h - 2 * t, radius - t, &inner);
        subtract(outer, hasInner ? &inner : nullptr, out);
    });
}

void fillPolygon(Canvas& c, const std::vector<eng::Vec2>& points, eng::Color4B color) {
    // This also keeps size() - 1 below from wrapping round on an empty list.
    if (points.size() < 3) return;
    Bounds box = boundsOf(points);
    std::vector<float> crossings;
    rasterize(c, box.y0, box.y1, color, [&](float py, Intervals& out) {
        crossings.clear();
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const eng::Vec2& a = points[i];
            const eng::Vec2& b = points[j];
            // Treating a point on the line as not above it counts a shared vertex consistently,
            // keeps the number of crossings even, and skips horizontal edges, which would divide
            // by zero.
            if ((a.y > py) != (b.y > py)) {
                crossings.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
            }
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings 2, 5, 7, 9 fill 2 to 5 and 7 to 9.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            out.emplace_back(crossings[k], crossings[k + 1]);
        }
    });
}

}  // namespace art
}  // namespace content
