/*
 * Builds a skeletal figure from shared armature data and draws it. The constructor makes one
 * retained Bone per data entry, in the same order, so one index fits m_bones, m_data->bones and
 * m_boneTransforms alike. Each update lets m_animation write new poses into the bones; draw turns
 * these into transforms and then visits the displays in the z order worked out at construction.
 */
#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {
uint8_t scaled(uint8_t value, float factor255) {
    // A factor of 255 leaves the value as it is, and the clamp keeps the result within a byte.
    // Adding 0.5 below rounds to nearest: 101 with factor 128 gives 50.7 and so 51.
    float v = float(value) * std::clamp(factor255, 0.f, 255.f) / 255.f;
    return uint8_t(v + 0.5f);
}
}  // namespace

Armature* Armature::create(const std::string& name) {
    std::shared_ptr<const ArmatureData> data =
        ArmatureDataManager::instance().getArmatureData(name);
    if (!data) {
        log("no registered armature file defines the armature \"%s\"", name.c_str());
        return nullptr;
    }
    return create(std::move(data));
}

Armature* Armature::create(std::shared_ptr<const ArmatureData> data) {
    if (!data) return nullptr;
    auto* armature = new Armature(std::move(data));
    armature->autorelease();
    return armature;
}

Armature::Armature(std::shared_ptr<const ArmatureData> data)
    : m_data(std::move(data)), m_animation(*this) {
    setName(m_data->name);
    for (const BoneData& boneData : m_data->bones) {
        // m_bones holds only the bones made so far, so the data must list a parent before its
        // children.
        Bone* parent = boneData.parent >= 0 ? m_bones[size_t(boneData.parent)] : nullptr;
        Bone* bone = Bone::create(boneData, parent, this);
        bone->retain();
        m_bones.push_back(bone);
    }
    m_drawOrder.resize(m_bones.size());
    for (size_t i = 0; i < m_drawOrder.size(); ++i) m_drawOrder[i] = i;
    // Stable, so bones of equal z keep file order: z values 1, 0, 1 draw as bones 1, 0, 2.
    std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(), [this](size_t a, size_t b) {
        return m_bones[a]->getZOrder() < m_bones[b]->getZOrder();
    });
    m_boneTransforms.resize(m_bones.size());
}

Armature::~Armature() {
    for (Bone* bone : m_bones) {
        // Another holder's reference can keep a bone alive after the armature is gone, so its back
        // pointer is cleared first.
        bone->m_armature = nullptr;
        bone->release();
    }
}

Bone* Armature::getBone(const std::string& name) const {
    int index = m_data->boneIndex(name);
    return index < 0 ? nullptr : m_bones[size_t(index)];
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt) {
    m_animation.update(dt);
}

void Armature::draw(Renderer& renderer, const DrawState& state) {
    // Parents come before their children, so one pass gives every bone's transform.
    for (size_t i = 0; i < m_bones.size(); ++i) {
        AffineTransform local = m_bones[i]->nodeToParentTransform();
        int parent = m_data->bones[i].parent;
        m_boneTransforms[i] = parent >= 0 ? m_boneTransforms[size_t(parent)].concat(local) : local;
    }
    for (size_t i : m_drawOrder) {
        const Bone* bone = m_bones[i];
        Sprite* display = bone->getCurrentDisplay();
        // Skips only this bone's own display. Its transform is already computed above, so its
        // children still land in the right place.
        if (!display || !bone->isVisible()) continue;
        DrawState boneState;
        boneState.transform = state.transform.concat(m_boneTransforms[i]);
        boneState.opacity = scaled(state.opacity, bone->effectiveOpacity());
        const Color3B& c = bone->getColor();
        boneState.color = Color3B(scaled(state.color.r, c.r), scaled(state.color.g, c.g),
                                  scaled(state.color.b, c.b));
        display->visit(renderer, boneState);
    }
}

}  // namespace eng
