/*
 * Keeps at most one owned tap target per key; the position and node overloads wrap their argument
 * in a new BKeyPoint and pass it to the owning overload.
 */
#include "keynav/UseKeyBase.h"

UseKeyBase::~UseKeyBase() {
    removeAllKeyControl();
}

void UseKeyBase::addKeyControl(BkeyCode code, BKeyPoint* point) {
    if (!point) return removeKeyControl(code);
    std::unique_ptr<BKeyPoint>& slot = m_keyControls[code];
    // Resetting to the pointer already held would delete it and leave the slot dangling.
    if (slot.get() != point) slot.reset(point);
}

void UseKeyBase::addKeyControl(BkeyCode code, const eng::Vec2& point) {
    addKeyControl(code, new BKeyPoint(point, eng::Size()));
}

void UseKeyBase::addKeyControl(BkeyCode code, eng::Node* node) {
    addKeyControl(code, new BKeyPoint(node));
}

void UseKeyBase::removeKeyControl(BkeyCode code) {
    m_keyControls.erase(code);
}

void UseKeyBase::removeAllKeyControl() {
    m_keyControls.clear();
}

BKeyPoint* UseKeyBase::getKeyControl(BkeyCode code) const {
    auto it = m_keyControls.find(code);
    return it == m_keyControls.end() ? nullptr : it->second.get();
}
