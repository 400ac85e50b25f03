// Key-frame patterns that the screens share: slides, fades, pops, pulses and holds. The format
// only moves in straight lines between keys, so curved timing (slowing down on arrival) is
// sampled into a few straight pieces.
#pragma once

#include <string>
#include <vector>

#include "content/layout/LayoutBuilder.h"

namespace content {
namespace layout {

// Straight pieces an eased move is cut into: enough that the slow-down reads as a curve.
constexpr int kEaseSegments = 4;

// One screen up: nodes slid from this offset come down from off the screen's top.
constexpr eng::Vec2 kScreenAbove{0, eng::kDesignHeight};

// Moves from `from` to `to` between t0 and t1, slowing down as it arrives.
void easeMove(LayoutNode& node, const std::string& timeline, eng::Vec2 from, eng::Vec2 to, float t0,
              float t1);
// Moves at an even speed.
void linearMove(LayoutNode& node, const std::string& timeline, eng::Vec2 from, eng::Vec2 to,
                float t0, float t1);
// Every node moves between its own position plus `fromOffset` and plus `toOffset`, eased.
void slideAll(const std::vector<LayoutNode*>& nodes, const std::string& timeline,
              eng::Vec2 fromOffset, eng::Vec2 toOffset, float t0, float t1);
// Opacity from one value to another between t0 and t1.
void fade(LayoutNode& node, const std::string& timeline, int from, int to, float t0, float t1);
// Grows from nothing past its size and settles at `size` between t0 and t1.
void popIn(LayoutNode& node, const std::string& timeline, float t0, float t1, float size = 1.f);
// Breathes between scales `low` and `high`, `count` times from t0, each breath `period` long.
void pulse(LayoutNode& node, const std::string& timeline, float t0, float period, int count,
           float low, float high);
// Fades out and in again `count` times from t0, each blink `period` long.
void blink(LayoutNode& node, const std::string& timeline, float t0, float period, int count,
           int low = 40);
// Shows or hides the node for the whole timeline.
void showIn(LayoutNode& node, const std::string& timeline, bool shown);
void showIn(const std::vector<LayoutNode*>& nodes, const std::string& timeline, bool shown);

}  // namespace layout
}  // namespace content
