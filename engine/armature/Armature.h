// A skeletal figure on screen: a node whose bones carry sprite-frame displays and whose
// animation player moves them. Position, mirroring (scale x −1), scale, opacity, colour, tints,
// visibility, z-order and parent are the node's; opacity and colour reach every display.
// The animation advances in the node's per-frame update while the armature is on stage, so
// pausing the node also holds the animation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/scene/Node.h"

namespace eng {

class Bone;

class Armature : public Node {
public:
    // An armature defined by a registered file set (ArmatureDataManager), by its armature name;
    // null (logged) when no registered file defines it.
    static Armature* create(const std::string& name);
    static Armature* create(std::shared_ptr<const ArmatureData> data);
    ~Armature() override;

    ArmatureAnimation* getAnimation() { return &m_animation; }
    // A bone by name, or null.
    Bone* getBone(const std::string& name) const;
    // Every bone, in the file's order (each after its parent).
    const std::vector<Bone*>& getBones() const { return m_bones; }
    const ArmatureData& getArmatureData() const { return *m_data; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    explicit Armature(std::shared_ptr<const ArmatureData> data);

    std::shared_ptr<const ArmatureData> m_data;
    std::vector<Bone*> m_bones;                     // retained
    std::vector<size_t> m_drawOrder;                // bone indices by z, then file order
    std::vector<AffineTransform> m_boneTransforms;  // scratch for drawing
    ArmatureAnimation m_animation;
};

}  // namespace eng
