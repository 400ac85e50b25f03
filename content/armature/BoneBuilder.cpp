/*
 * Fills in one bone through chained calls and checks display frames against the sheets as they are
 * added. The order of calls matters for displays and tints: one display first, then tints(), which
 * appends a recoloured copy for each tint. Display 0 thus keeps the bone's own colour and the tint
 * at position i sits at display i + 1, which tintDisplay() relies on.
 */
#include "content/armature/BoneBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace content {
namespace armature {

FrameSet& FrameLookup::holder(const std::string& frame) const {
    // When two sheets hold the same frame name, the earlier one wins.
    for (FrameSet* set : m_sets) {
        if (set->has(frame)) return *set;
    }
    throw std::out_of_range("no sheet of the armature holds the frame " + frame);
}

BoneBuilder::BoneBuilder(std::string name, std::shared_ptr<const FrameLookup> frames)
    : m_name(std::move(name)), m_frames(std::move(frames)) {}

BoneBuilder& BoneBuilder::parent(std::string parent) {
    m_parent = std::move(parent);
    return *this;
}

BoneBuilder& BoneBuilder::at(float x, float y) {
    m_x = x;
    m_y = y;
    return *this;
}

BoneBuilder& BoneBuilder::rotation(float degrees) {
    m_rotation = degrees;
    return *this;
}

BoneBuilder& BoneBuilder::scale(float sx, float sy) {
    m_scaleX = sx;
    m_scaleY = sy;
    return *this;
}

BoneBuilder& BoneBuilder::z(int z) {
    m_z = z;
    return *this;
}

BoneBuilder& BoneBuilder::display(const DisplaySpec& display) {
    if (!m_tints.empty())
        throw std::logic_error("bone " + m_name + ": displays must come before tints");
    m_frames->holder(display.frame);  // fails early for a frame no sheet holds
    m_displays.push_back(display);
    return *this;
}

BoneBuilder& BoneBuilder::display(const std::string& frame, float x, float y) {
    DisplaySpec desc;
    desc.frame = frame;
    desc.x = x;
    desc.y = y;
    return display(desc);
}

BoneBuilder& BoneBuilder::shows(int index) {
    // Not checked here, since displays may still be added; boneJson() checks it.
    m_display = index;
    return *this;
}

BoneBuilder& BoneBuilder::tints(const std::vector<Tint>& tints) {
    if (m_displays.size() != 1 || !m_tints.empty())
        throw std::logic_error("bone " + m_name + ": tints need exactly one display, given once");
    // A copy, because push_back below may reallocate m_displays and would leave a reference
    // dangling.
    DisplaySpec base = m_displays.front();
    for (Tint tint : tints) {
        DisplaySpec variant = base;
        // The copy keeps the placement of display 0 and changes just the frame name, so switching
        // tint does not move the part.
        variant.frame = m_frames->holder(base.frame).tinted(base.frame, tint);
        m_displays.push_back(variant);
        m_tints.push_back(tint);
    }
    return *this;
}

BoneBuilder& BoneBuilder::effect() {
    m_effect = true;
    return *this;
}

int BoneBuilder::tintDisplay(Tint tint) const {
    auto it = std::find(m_tints.begin(), m_tints.end(), tint);
    // With the tints Hurt and Pale in that order, Pale is at position 1 and gives display 2.
    return it == m_tints.end() ? -1 : 1 + int(it - m_tints.begin());
}

}  // namespace armature
}  // namespace content
