// What an armature file describes, once read: bones in a hierarchy with their sprite-frame
// displays, and animations made of key frames per bone. Key frames hold changes relative to a
// bone's rest pose, so a bone without key frames keeps its rest pose. ArmatureFormat.md gives
// the file format.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

// A bone's pose, or a change to it: an offset, a turn in degrees (clockwise on screen), scale
// factors and an opacity.
struct BonePose {
    Vec2 position;
    float rotation = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
    float opacity = 255.f;

    // Linear blend: t = 0 gives `from`, t = 1 gives `to`.
    static BonePose lerp(const BonePose& from, const BonePose& to, float t);
};

// Where a sprite frame sits on its bone.
struct DisplayPlacement {
    Vec2 position;
    float rotation = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
    Vec2 anchor = Vec2(0.5f, 0.5f);
};

struct DisplayData {
    std::string frameName;
    DisplayPlacement placement;
};

struct BoneData {
    static constexpr int kNoParent = -1;
    static constexpr int kNoDisplay = -1;

    std::string name;
    int parent = kNoParent;  // index of an earlier bone
    BonePose rest;           // relative to the parent bone (opacity unused)
    int z = 0;
    std::vector<DisplayData> displays;
    int display = kNoDisplay;  // shown at creation
};

struct KeyFrame {
    static constexpr int kKeepDisplay = -2;

    int frame = 0;
    BonePose pose;               // change from the rest pose
    int display = kKeepDisplay;  // display shown from this key frame on, -1 none
};

struct AnimationData {
    std::string name;
    int duration = 0;  // frames
    bool loop = false;
    int blendFrames = 0;
    // Per bone index, its key frames in frame order (empty: the bone keeps its rest pose).
    std::vector<std::vector<KeyFrame>> keyFrames;
    // False for an entry that could not be read; it keeps its index so later animations keep
    // theirs, and it plays nothing.
    bool valid = false;

    // The change from the rest pose of a bone at a time in frames (0 … duration): linear between
    // the key frames around it, held before the first and after the last.
    BonePose poseAt(int bone, float time) const;
    // Index of the bone's last key frame at or before `time`, -1 if none.
    int keyFrameAt(int bone, float time) const;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;  // every bone after its parent
    std::map<std::string, int> boneIndexByName;
    std::vector<AnimationData> animations;

    // Bone index by name, -1 if none.
    int boneIndex(const std::string& boneName) const;
    // Index of the first playable animation of that name, -1 if none.
    int animationIndex(const std::string& animationName) const;
};

}  // namespace eng
