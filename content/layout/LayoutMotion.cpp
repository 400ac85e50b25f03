/*
 * Turns common motions into key frames on layout nodes. Curves are made of several linear keys,
 * because a key can only move evenly or hold. The helpers check nothing themselves: the timeline's
 * name and length are tested when the document becomes JSON. Two motions of one property that meet
 * at exactly the same time in a timeline both key that moment, which the check rejects.
 */
#include "content/layout/LayoutMotion.h"

namespace content {
namespace layout {

namespace {

constexpr float kPopOvershoot = 1.2f;
// Share of a pop spent growing to the overshoot; the rest settles.
constexpr float kPopGrowShare = 0.65f;

// Cubic ease-out: fast start, gentle arrival.
float easeOut(float u) {
    float rest = 1.f - u;
    return 1.f - rest * rest * rest;
}

eng::Vec2 lerp(eng::Vec2 a, eng::Vec2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void easeMove(LayoutNode& node, const std::string& timeline, eng::Vec2 from, eng::Vec2 to, float t0,
              float t1) {
    // Includes both ends, giving kEaseSegments + 1 keys.
    for (int i = 0; i <= kEaseSegments; ++i) {
        float u = static_cast<float>(i) / kEaseSegments;
        node.moveKey(timeline, t0 + (t1 - t0) * u, lerp(from, to, easeOut(u)));
    }
}

void linearMove(LayoutNode& node, const std::string& timeline, eng::Vec2 from, eng::Vec2 to,
                float t0, float t1) {
    node.moveKey(timeline, t0, from).moveKey(timeline, t1, to);
}

void slideAll(const std::vector<LayoutNode*>& nodes, const std::string& timeline,
              eng::Vec2 fromOffset, eng::Vec2 toOffset, float t0, float t1) {
    for (LayoutNode* n : nodes) {
        // Offsets start from the node's fixed position, so set that before calling.
        eng::Vec2 home = n->positionValue();
        easeMove(*n, timeline, home + fromOffset, home + toOffset, t0, t1);
    }
}

void fade(LayoutNode& node, const std::string& timeline, int from, int to, float t0, float t1) {
    node.opacityKey(timeline, t0, from).opacityKey(timeline, t1, to);
}

void popIn(LayoutNode& node, const std::string& timeline, float t0, float t1, float size) {
    // From 0 to 1 s at size 1, the scale reaches 1.2 at 0.65 s and settles to 1.
    float peak = t0 + (t1 - t0) * kPopGrowShare;
    node.scaleKey(timeline, t0, 0.f)
        .scaleKey(timeline, peak, size * kPopOvershoot)
        .scaleKey(timeline, t1, size);
}

void pulse(LayoutNode& node, const std::string& timeline, float t0, float period, int count,
           float low, float high) {
    for (int i = 0; i < count; ++i) {
        float start = t0 + period * i;
        node.scaleKey(timeline, start, low).scaleKey(timeline, start + period / 2, high);
    }
    // Closes the last beat at `low`, so the timeline must reach t0 + period * count.
    node.scaleKey(timeline, t0 + period * count, low);
}

void blink(LayoutNode& node, const std::string& timeline, float t0, float period, int count,
           int low) {
    constexpr int kFull = 255;
    for (int i = 0; i < count; ++i) {
        float start = t0 + period * i;
        node.opacityKey(timeline, start, kFull).opacityKey(timeline, start + period / 2, low);
    }
    node.opacityKey(timeline, t0 + period * count, kFull);
}

void showIn(LayoutNode& node, const std::string& timeline, bool shown) {
    // One key at time 0 fits even a timeline of length 0.
    node.visibleKey(timeline, 0, shown);
}

void showIn(const std::vector<LayoutNode*>& nodes, const std::string& timeline, bool shown) {
    for (LayoutNode* n : nodes) showIn(*n, timeline, shown);
}

}  // namespace layout
}  // namespace content
