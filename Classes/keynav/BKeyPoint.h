// A tap target for a remote key: a fixed point with a size, or a node whose position and size
// are read afresh at each use.
#pragma once

#include "engine/base/Types.h"

namespace eng {
class Node;
}

class BKeyPoint {
public:
    BKeyPoint(const eng::Vec2& point, const eng::Size& size);
    // Follows the node, which it does not own.
    explicit BKeyPoint(eng::Node* node);

    // Design coordinates: the node's position taken to world coordinates by its parent, or the
    // fixed point.
    eng::Vec2 getKeyPoint() const;
    // The node's content size times its scale, or the fixed size.
    eng::Size getKeySize() const;

private:
    eng::Size m_size;
    eng::Vec2 m_point;
    eng::Node* m_pNode = nullptr;
    bool m_bFollowNode = false;
};
