// The timelines of one layout document as the reader builds them and the timeline player plays
// them: per timeline, key-framed node properties and callback key frames.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

using TimelineCallback = std::function<void(Node* root)>;

enum class AnimatedProperty { Position, Scale, Rotation, Opacity, Visible, Color, Image };

// One value of an animated property. Numbers: position and scale (x, y), rotation, opacity,
// visibility (0 or 1), colour (r, g, b). Images: a sheet frame, or a texture rectangle.
struct AnimatedValue {
    float number[3] = {0, 0, 0};
    RefPtr<SpriteFrame> frame;
    RefPtr<Texture> texture;
    Rect rect;
};

struct Keyframe {
    float time = 0;
    // Holds its value until the next key instead of moving towards it.
    bool instant = false;
    AnimatedValue value;
};

struct Track {
    size_t node = 0;  // index into TimelineSet::nodes
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys;  // sorted by time, never empty
};

struct CallbackKey {
    float time = 0;
    std::string name;
    TimelineCallback callback;
};

struct Timeline {
    std::string name;
    float duration = 0;
    std::string next;  // timeline started when this one ends ("" for none)
    std::vector<Track> tracks;
    std::vector<CallbackKey> callbacks;  // sorted by time
};

// A node some timeline animates, with the values its animated properties had in the file: a
// timeline that does not animate one of them puts it back to that value when it starts.
struct AnimatedNode {
    Node* node = nullptr;
    RefPtr<Node> keep;  // every animated node but the root, so that no key frame outlives its node
    std::vector<std::pair<AnimatedProperty, AnimatedValue>> base;
};

struct TimelineSet {
    std::vector<AnimatedNode> nodes;
    std::vector<Timeline> timelines;
};

// Whether a node can show the property (images need a sprite).
bool canAnimate(Node* node, AnimatedProperty property);
AnimatedValue currentValue(Node* node, AnimatedProperty property);
void applyValue(Node* node, AnimatedProperty property, const AnimatedValue& value);
// The track's value at a time: the first key's before it, the last key's after it, and in
// between held (instant keys, visibility and images) or linearly interpolated.
AnimatedValue trackValueAt(const Track& track, float time);

}  // namespace eng
