/*
 * Resolves a key's tap target at each call, from stored values or from the node it follows.
 */
#include "keynav/BKeyPoint.h"

#include "engine/scene/Node.h"

BKeyPoint::BKeyPoint(const eng::Vec2& point, const eng::Size& size)
    : m_size(size), m_point(point) {}

// A null node leaves following off, so the getters return the stored members instead of
// dereferencing it.
BKeyPoint::BKeyPoint(eng::Node* node) : m_pNode(node), m_bFollowNode(node != nullptr) {}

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
