// One bone of an armature under construction: its parent, rest pose, drawing order, displays
// (sprite frames placed on the bone) and the tints it can take.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/armature/FrameSet.h"
#include "content/armature/Tint.h"
#include "engine/base/Types.h"

namespace content {
namespace armature {

struct DisplaySpec {
    std::string frame;
    float x = 0.f;
    float y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
};

// The sheets an armature's displays come from, searched in order.
class FrameLookup {
public:
    explicit FrameLookup(std::vector<FrameSet*> sets) : m_sets(std::move(sets)) {}
    // The set holding the frame. Throws std::out_of_range when none does.
    FrameSet& holder(const std::string& frame) const;

private:
    std::vector<FrameSet*> m_sets;
};

class BoneBuilder {
public:
    BoneBuilder(std::string name, std::shared_ptr<const FrameLookup> frames);

    BoneBuilder& parent(std::string parent);
    BoneBuilder& at(float x, float y);
    BoneBuilder& rotation(float degrees);
    BoneBuilder& scale(float sx, float sy);
    BoneBuilder& z(int z);
    // Appends a display; its index is its position among the bone's displays.
    BoneBuilder& display(const DisplaySpec& display);
    BoneBuilder& display(const std::string& frame, float x = 0.f, float y = 0.f);
    // The display shown at creation (-1: none); 0 by default.
    BoneBuilder& shows(int index);
    // Recoloured copies of display 0, one per tint, appended after the bone's own displays so
    // that key frames can switch colour. The bone must have exactly one display by then; the
    // copies join the sheet that holds display 0's frame. Throws std::logic_error otherwise.
    BoneBuilder& tints(const std::vector<Tint>& tints);
    // An effect (a flame, a glow) that shows only in the animations keying it: the others get a
    // transparent key at frame 0.
    BoneBuilder& effect();

    const std::string& name() const { return m_name; }
    const std::string& parentName() const { return m_parent; }
    const std::vector<DisplaySpec>& displays() const { return m_displays; }
    // The display index showing display 0 in `tint`, or -1 if the bone lacks that tint.
    int tintDisplay(Tint tint) const;
    bool hasTints() const { return !m_tints.empty(); }
    bool isEffect() const { return m_effect; }
    int initialDisplay() const { return m_display; }
    float x() const { return m_x; }
    float y() const { return m_y; }
    float restRotation() const { return m_rotation; }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    int zOrder() const { return m_z; }
    const FrameLookup& frames() const { return *m_frames; }

private:
    std::string m_name;
    std::shared_ptr<const FrameLookup> m_frames;
    std::string m_parent;
    float m_x = 0.f;
    float m_y = 0.f;
    float m_rotation = 0.f;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    int m_z = 0;
    std::vector<DisplaySpec> m_displays;
    std::vector<Tint> m_tints;
    int m_display = 0;
    bool m_effect = false;
};

}  // namespace armature
}  // namespace content
