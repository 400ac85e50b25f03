#include "keynav/BKeyPoint.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {
// Where a callback link sits; its position is never used.
const eng::Vec2 kCallBackLinkAt(2.f, 0.f);
}  // namespace

BKeyPoint::BKeyPoint(const eng::Vec2& point, const eng::Size& size)
    : m_size(size), m_point(point) {}

BKeyPoint::BKeyPoint(eng::Node* node) : m_pNode(node), m_bFollowNode(node != nullptr) {
    if (!node) eng::log("focus point: made from no node, it stays at (0, 0)");
}

eng::Vec2 BKeyPoint::getKeyPoint() const {
    if (!m_bFollowNode) return m_point;
    eng::Node* parent = m_pNode->getParent();
    return parent ? parent->convertToWorldSpace(m_pNode->getPosition()) : m_pNode->getPosition();
}

eng::Size BKeyPoint::getKeySize() const {
    if (!m_bFollowNode) return m_size;
    const eng::Size& size = m_pNode->getContentSize();
    return eng::Size(size.width * m_pNode->getScaleX(), size.height * m_pNode->getScaleY());
}

void BKeyPoint::addKey(BkeyCode code, BKeyPoint* link, int mode) {
    if (!link) return removeKey(code);
    if (link == this) {
        eng::log("focus point: a point cannot be its own link (key %d)", int(code));
        return;
    }
    if (mode < 0 || mode >= kLinkModes)
        eng::log("focus point: link mode %d for key %d is none of 0-2, the link does nothing", mode,
                 int(code));
    link->m_iLinkMode = mode;
    std::unique_ptr<BKeyPoint>& slot = m_links[code];
    if (slot.get() != link) slot.reset(link);
}

void BKeyPoint::addCallBack(BkeyCode code, CallBack callBack) {
    auto* link = new BKeyPoint(kCallBackLinkAt, eng::Size());
    link->m_callBack = std::move(callBack);
    addKey(code, link, kLinkCallBack);
}

BKeyPoint* BKeyPoint::getKey(BkeyCode code) const {
    auto it = m_links.find(code);
    return it == m_links.end() ? nullptr : it->second.get();
}

void BKeyPoint::callBack(int pressed) const {
    // From a copy: the callback may rebuild the grid and so delete this link.
    CallBack call = m_callBack;
    if (call) call(pressed);
}
