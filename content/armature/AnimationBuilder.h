// One animation of an armature under construction: its name, length in frames, loop flag,
// blend-in and key frames per bone.
#pragma once

#include <map>
#include <string>

#include "content/armature/BoneKey.h"

namespace content {
namespace armature {

class AnimationBuilder {
public:
    using BoneKeys = std::map<int, BoneKey>;  // by frame

    // Throws std::invalid_argument for an empty name, a duration below 1 or a negative blend.
    AnimationBuilder(std::string name, int duration, bool loop, int blendFrames);

    // A key frame of one bone; a second key at the same frame replaces the first. Throws
    // std::invalid_argument for a frame outside 0…duration.
    AnimationBuilder& key(const std::string& bone, int frame, const BoneKey& key);
    // A key frame of every bone the pose names.
    AnimationBuilder& pose(int frame, const Pose& pose);

    const std::string& name() const { return m_name; }
    int duration() const { return m_duration; }
    bool loop() const { return m_loop; }
    int blendFrames() const { return m_blendFrames; }
    const std::map<std::string, BoneKeys>& keys() const { return m_keys; }

private:
    std::string m_name;
    int m_duration;
    bool m_loop;
    int m_blendFrames;
    std::map<std::string, BoneKeys> m_keys;
};

}  // namespace armature
}  // namespace content
