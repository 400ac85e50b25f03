// One bone of an armature: a transform relative to its parent bone and a list of displays
// (sprite-sheet frames), of which at most one shows.
//
// A bone's pose combines three parts: its rest pose from the file, the change the running
// animation applies, and the bone's own properties set by the game. Offsets and turns add up
// and scales multiply, so a game-set rotation (an aim) turns the bone on top of whatever the
// animation does, and a game-set scale enlarges it in every animation.
#pragma once

#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Armature;
class Sprite;
class SpriteFrame;

class Bone : public Ref {
public:
    static constexpr int kNoDisplay = BoneData::kNoDisplay;

    // A bone of `armature` with the file's rest pose and displays (frames looked up now).
    static Bone* create(const BoneData& data, Bone* parent, Armature* armature);
    ~Bone() override;

    const std::string& getName() const { return m_name; }
    Bone* getParentBone() const { return m_parent; }
    Armature* getArmature() const { return m_armature; }
    int getZOrder() const { return m_z; }

    // The game's own properties, combined with the rest pose and the animation.
    void setPosition(const Vec2& position) { m_position = position; }
    const Vec2& getPosition() const { return m_position; }
    void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }
    void setScale(float scale) { m_scaleX = m_scaleY = scale; }
    void setScaleX(float scaleX) { m_scaleX = scaleX; }
    void setScaleY(float scaleY) { m_scaleY = scaleY; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getOpacity() const { return m_opacity; }
    void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    // The change the running animation applies to the rest pose.
    const BonePose& getAnimatedPose() const { return m_animated; }
    void setAnimatedPose(const BonePose& pose) { m_animated = pose; }

    // Displays. Adding at an index replaces the display there (keeping its placement on the
    // bone) or appends one (placed like display 0, or centred on the bone if there is none);
    // indices past the end are filled with empty slots so that every index means what the
    // caller meant. A missing frame leaves the slot empty and returns false (logged).
    bool addDisplay(const std::string& frameName, int index);
    bool addDisplay(SpriteFrame* frame, int index);
    // Shows display `index`, or none with -1; any other index is logged and ignored.
    void changeDisplayByIndex(int index);
    int getDisplayIndex() const { return m_displayIndex; }
    int getDisplayCount() const { return int(m_displays.size()); }
    // The sprite of a display slot, or null for an empty slot or an index out of range.
    Sprite* getDisplay(int index) const;
    Sprite* getCurrentDisplay() const { return getDisplay(m_displayIndex); }

    // Transform from the bone's space to its parent bone's (or the armature's, for a root bone).
    AffineTransform nodeToParentTransform() const;
    // Transform from the bone's space to the armature's.
    AffineTransform nodeToArmatureTransform() const;
    // The bone's origin in the armature's space, and on screen.
    Vec2 getPositionInArmature() const;
    Vec2 getWorldPosition() const;
    // Opacity from the animation and the bone's own, 0–255.
    float effectiveOpacity() const { return m_animated.opacity * float(m_opacity) / 255.f; }

private:
    struct Slot {
        Sprite* sprite = nullptr;  // retained; null for an empty slot
        DisplayPlacement placement;
    };

    friend class Armature;
    Bone(const BoneData& data, Bone* parent, Armature* armature);
    void fillSlot(Slot& slot, SpriteFrame* frame);
    DisplayPlacement placementForNewSlot() const;

    std::string m_name;
    BonePose m_rest;
    int m_z;
    Bone* m_parent;        // owned by the same armature
    Armature* m_armature;  // the owner; cleared when it goes
    Vec2 m_position;
    float m_rotation = 0.f;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    uint8_t m_opacity = 255;
    Color3B m_color = Color3B::white();
    bool m_visible = true;
    BonePose m_animated;
    std::vector<Slot> m_displays;
    int m_displayIndex = kNoDisplay;
};

}  // namespace eng
