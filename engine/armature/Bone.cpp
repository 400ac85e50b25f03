/*
 * Builds the sprites of a bone's display slots and turns its combined pose into transforms. Each
 * slot holds one reference to its sprite, taken and dropped in fillSlot and finally dropped by the
 * destructor. The shown display is stored as an index, so refilling that slot changes what shows
 * without selecting it again. Transforms are computed on request by walking up the parent bones,
 * so a changed pose counts at the next call.
 */
#include "engine/armature/Bone.h"

#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureLog.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.f;
// More display slots than any figure needs; a larger index is a caller's mistake.
constexpr int kMaxDisplayIndex = 999;

SpriteFrame* frameNamed(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) FileUtils::instance().reportMissing("sprite frame " + name);
    return frame;
}
}  // namespace

// The bone is returned autoreleased, so whoever wants to keep it must retain it.
Bone* Bone::create(const BoneData& data, Bone* parent, Armature* armature) {
    auto* bone = new Bone(data, parent, armature);
    bone->autorelease();
    return bone;
}

Bone::Bone(const BoneData& data, Bone* parent, Armature* armature)
    : m_name(data.name), m_rest(data.rest), m_z(data.z), m_parent(parent), m_armature(armature) {
    m_displays.resize(data.displays.size());
    for (size_t i = 0; i < data.displays.size(); ++i) {
        const DisplayData& display = data.displays[i];
        // The placement goes in before fillSlot, which copies it onto the new sprite. A display
        // without a frame name keeps its placement in an empty slot.
        m_displays[i].placement = display.placement;
        if (!display.frameName.empty()) fillSlot(m_displays[i], frameNamed(display.frameName));
    }
    m_displayIndex = data.display;
}

Bone::~Bone() {
    for (Slot& slot : m_displays) {
        if (slot.sprite) slot.sprite->release();
    }
}

// A null frame empties the slot. The placement stays either way, so a later sprite lands in the
// same place.
void Bone::fillSlot(Slot& slot, SpriteFrame* frame) {
    Sprite* sprite = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    if (sprite) {
        sprite->retain();
        const DisplayPlacement& p = slot.placement;
        sprite->setPosition(p.position);
        sprite->setRotation(p.rotation);
        sprite->setScale(p.scaleX, p.scaleY);
        sprite->setAnchorPoint(p.anchor);
    }
    if (slot.sprite) slot.sprite->release();
    slot.sprite = sprite;
}

DisplayPlacement Bone::placementForNewSlot() const {
    return m_displays.empty() ? DisplayPlacement() : m_displays.front().placement;
}

bool Bone::addDisplay(const std::string& frameName, int index) {
    return addDisplay(frameNamed(frameName), index);
}

bool Bone::addDisplay(SpriteFrame* frame, int index) {
    if (index < 0 || index > kMaxDisplayIndex) {
        log("bone \"%s\": display index %d is out of range; nothing added", m_name.c_str(), index);
        return false;
    }
    // With two displays and index 4, slots 2, 3 and 4 are appended and only slot 4 is then filled.
    while (int(m_displays.size()) <= index) {
        Slot slot;
        slot.placement = placementForNewSlot();
        m_displays.push_back(slot);
    }
    fillSlot(m_displays[size_t(index)], frame);
    // False for a null frame, although the slot at `index` now exists and has been emptied.
    return frame != nullptr;
}

void Bone::changeDisplayByIndex(int index) {
    if (index < kNoDisplay || index >= int(m_displays.size())) {
        logArmatureProblemOnce("bone \"" + m_name + "\" has no display " + std::to_string(index) +
                               " (it has " + std::to_string(m_displays.size()) + ")");
        return;
    }
    // An empty slot may be selected; getCurrentDisplay() then gives null.
    m_displayIndex = index;
}

Sprite* Bone::getDisplay(int index) const {
    if (index < 0 || index >= int(m_displays.size())) return nullptr;
    return m_displays[size_t(index)].sprite;
}

AffineTransform Bone::nodeToParentTransform() const {
    Vec2 position = m_rest.position + m_animated.position + m_position;
    // The sign is flipped because a positive angle in the matrix below turns the x axis towards y.
    // A total of 90 degrees gives cos 0 and sin -1, so at scale 1 the x axis maps to (0, -1).
    float radians = -(m_rest.rotation + m_animated.rotation + m_rotation) * kDegreesToRadians;
    float scaleX = m_rest.scaleX * m_animated.scaleX * m_scaleX;
    float scaleY = m_rest.scaleY * m_animated.scaleY * m_scaleY;
    float cosR = std::cos(radians), sinR = std::sin(radians);
    AffineTransform t;
    t.a = cosR * scaleX;
    t.b = sinR * scaleX;
    t.c = -sinR * scaleY;
    t.d = cosR * scaleY;
    t.tx = position.x;
    t.ty = position.y;
    return t;
}

AffineTransform Bone::nodeToArmatureTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Starts at the nearest parent and works outwards, wrapping each parent's transform around the
    // result so far. The order matters, since transforms do not commute.
    for (const Bone* b = m_parent; b; b = b->m_parent) t = b->nodeToParentTransform().concat(t);
    return t;
}

Vec2 Bone::getPositionInArmature() const {
    return nodeToArmatureTransform().apply(Vec2());
}

Vec2 Bone::getWorldPosition() const {
    Vec2 inArmature = getPositionInArmature();
    // Once the armature is gone its pointer is null, and the position in armature space is
    // returned instead.
    return m_armature ? m_armature->convertToWorldSpace(inArmature) : inArmature;
}

}  // namespace eng
