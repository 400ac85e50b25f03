// One key frame's values for one bone, as changes from the bone's rest pose (offsets and turns
// add, scales multiply), and a pose: key values for several bones at once.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/armature/Tint.h"

namespace content {
namespace armature {

struct BoneKey {
    static constexpr int kKeepDisplay = -2;
    static constexpr int kNoDisplay = -1;
    static constexpr int kOpaque = 255;

    float x = 0.f;
    float y = 0.f;
    float rotation = 0.f;  // degrees, clockwise
    float scaleX = 1.f;
    float scaleY = 1.f;
    int opacity = kOpaque;
    int display = kKeepDisplay;
    // On a bone with tints: the colour from this key on (none: its own colour).
    std::optional<Tint> tint;

    BoneKey& move(float dx, float dy) {
        x = dx;
        y = dy;
        return *this;
    }
    BoneKey& turn(float degrees) {
        rotation = degrees;
        return *this;
    }
    BoneKey& scale(float sx, float sy) {
        scaleX = sx;
        scaleY = sy;
        return *this;
    }
    BoneKey& scale(float s) { return scale(s, s); }
    BoneKey& fade(int alpha) {
        opacity = alpha;
        return *this;
    }
    BoneKey& show(int index) {
        display = index;
        return *this;
    }
    BoneKey& colour(std::optional<Tint> t) {
        tint = t;
        return *this;
    }
};

inline BoneKey moved(float dx, float dy) {
    return BoneKey().move(dx, dy);
}
inline BoneKey turned(float degrees) {
    return BoneKey().turn(degrees);
}
inline BoneKey scaled(float sx, float sy) {
    return BoneKey().scale(sx, sy);
}
inline BoneKey faded(int alpha) {
    return BoneKey().fade(alpha);
}

using Pose = std::map<std::string, BoneKey>;

// The pose with the bones `more` names set to its values.
inline Pose merged(Pose pose, const Pose& more) {
    for (const auto& [bone, key] : more) pose[bone] = key;
    return pose;
}

}  // namespace armature
}  // namespace content
