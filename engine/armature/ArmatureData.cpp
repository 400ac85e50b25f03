/*
 * Answers questions about loaded armature data without changing it: which key frame applies at a
 * time, what pose results, and which index a name has. poseAt finds the earlier key through
 * keyFrameAt and blends towards the next with BonePose::lerp.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>

namespace eng {

BonePose BonePose::lerp(const BonePose& from, const BonePose& to, float t) {
    BonePose p;
    p.position = from.position + (to.position - from.position) * t;
    // Blended as a plain number without wrapping at 360, so halfway from 350 to 10 is 180.
    p.rotation = from.rotation + (to.rotation - from.rotation) * t;
    p.scaleX = from.scaleX + (to.scaleX - from.scaleX) * t;
    p.scaleY = from.scaleY + (to.scaleY - from.scaleY) * t;
    p.opacity = from.opacity + (to.opacity - from.opacity) * t;
    return p;
}

int AnimationData::keyFrameAt(int bone, float time) const {
    if (bone < 0 || bone >= int(keyFrames.size())) return -1;
    const std::vector<KeyFrame>& frames = keyFrames[size_t(bone)];
    // Needs the keys in frame order. With keys at 0, 10 and 20, time 10 finds the key at 20 and
    // returns index 1; a time before the first key returns -1.
    auto after = std::upper_bound(frames.begin(), frames.end(), time,
                                  [](float t, const KeyFrame& k) { return t < float(k.frame); });
    return int(after - frames.begin()) - 1;
}

BonePose AnimationData::poseAt(int bone, float time) const {
    if (bone < 0 || bone >= int(keyFrames.size())) return BonePose();
    const std::vector<KeyFrame>& frames = keyFrames[size_t(bone)];
    if (frames.empty()) return BonePose();
    int key = keyFrameAt(bone, time);
    if (key < 0) return frames.front().pose;
    if (key + 1 >= int(frames.size())) return frames.back().pose;
    const KeyFrame& a = frames[size_t(key)];
    const KeyFrame& b = frames[size_t(key) + 1];
    // The search puts a at or before time and b after it, so the divisor is positive.
    float t = (time - float(a.frame)) / float(b.frame - a.frame);
    return BonePose::lerp(a.pose, b.pose, t);
}

int ArmatureData::boneIndex(const std::string& boneName) const {
    auto it = boneIndexByName.find(boneName);
    return it == boneIndexByName.end() ? -1 : it->second;
}

int ArmatureData::animationIndex(const std::string& animationName) const {
    for (size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].valid && animations[i].name == animationName) return int(i);
    }
    return -1;
}

}  // namespace eng
