/*
 * Collects key frames in a map from bone name to a map from frame to key, so keys may arrive in
 * any order and are read back sorted by frame. key() checks the frame and stores the value, and
 * pose() goes through it for each bone it names. Bone names are not checked here, because the
 * builder knows nothing of the armature.
 */
#include "content/armature/AnimationBuilder.h"

#include <stdexcept>

namespace content {
namespace armature {

AnimationBuilder::AnimationBuilder(std::string name, int duration, bool loop, int blendFrames)
    : m_name(std::move(name)), m_duration(duration), m_loop(loop), m_blendFrames(blendFrames) {
    if (m_name.empty()) throw std::invalid_argument("animation without a name");
    if (m_duration < 1) throw std::invalid_argument("animation " + m_name + " lasts no frame");
    if (m_blendFrames < 0) throw std::invalid_argument("animation " + m_name + " blends < 0");
}

AnimationBuilder& AnimationBuilder::key(const std::string& bone, int frame, const BoneKey& key) {
    // The end frame counts as inside: a duration of 10 accepts frames 0 to 10, eleven in total.
    if (frame < 0 || frame > m_duration)
        throw std::invalid_argument("animation " + m_name + ": key frame " + std::to_string(frame) +
                                    " outside 0-" + std::to_string(m_duration));
    m_keys[bone][frame] = key;
    return *this;
}

AnimationBuilder& AnimationBuilder::pose(int frame, const Pose& pose) {
    // A bad frame throws on the first bone, so no part of the pose is stored.
    for (const auto& [bone, value] : pose) key(bone, frame, value);
    return *this;
}

}  // namespace armature
}  // namespace content
