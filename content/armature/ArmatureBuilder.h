// An armature under construction: bones (each after its parent) with displays from sprite
// frames, and animations addressed by their position in the list. toJson() gives the armature's
// entry of an armature description file (engine/armature/ArmatureFormat.md).
#pragma once

#include <json/value.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentPack.h"
#include "content/armature/AnimationBuilder.h"
#include "content/armature/BoneBuilder.h"
#include "content/armature/FrameSet.h"

namespace content {
namespace armature {

class ArmatureBuilder {
public:
    // `frames`: the sheets the displays come from, searched in order.
    ArmatureBuilder(std::string name, std::vector<FrameSet*> frames);

    // A new bone, listed after those before it. Throws std::invalid_argument for a name already
    // used. The reference stays valid while the builder lives.
    BoneBuilder& bone(const std::string& name);
    bool hasBone(const std::string& name) const;

    // A new animation at index animationCount().
    AnimationBuilder& animation(const std::string& name, int duration, bool loop,
                                int blendFrames = 0);
    int animationCount() const { return int(m_animations.size()); }
    // A key frame of every bone: the pose's value where it names the bone, the rest pose
    // elsewhere (effect bones hidden), and `tint` on every bone that has tints and no tint of
    // its own in the pose.
    void keyPose(AnimationBuilder& animation, int frame, const Pose& pose,
                 std::optional<Tint> tint = std::nullopt) const;

    const std::string& name() const { return m_name; }

    // The armature's JSON object. Throws std::logic_error for a parent that is not an earlier
    // bone, key frames of an unknown bone, a tint a bone does not offer or a display index a
    // bone does not have. Every tinted bone gets a display key in each key frame (its own
    // colour unless the key names a tint), and a frame-0 key in animations that leave it out,
    // so no animation inherits the colour of the one before; effect bones get a transparent
    // frame-0 key there.
    Json::Value toJson() const;

private:
    Json::Value boneJson(const BoneBuilder& bone) const;
    Json::Value animationJson(const AnimationBuilder& animation) const;
    Json::Value keyJson(const BoneBuilder& bone, int frame, const BoneKey& key) const;

    std::string m_name;
    std::shared_ptr<const FrameLookup> m_frames;
    std::deque<BoneBuilder> m_bones;
    std::deque<AnimationBuilder> m_animations;
};

// The description file holding the armatures, in order.
Json::Value armatureFileJson(const std::vector<const ArmatureBuilder*>& armatures);
// Writes that file at `path`.
void writeArmatureFile(ContentWriter& writer, const std::string& path,
                       const std::vector<const ArmatureBuilder*>& armatures);

}  // namespace armature
}  // namespace content
