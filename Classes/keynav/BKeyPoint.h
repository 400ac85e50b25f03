// A tap target for a remote key: a fixed point with a size, or a node whose position and size
// are read afresh at each use. A point of a focus grid may carry links: a direction or OK on it
// redirected to another position, to another grid index, or to a callback.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/base/Types.h"
#include "keynav/BkeyCode.h"

namespace eng {
class Node;
}

class BKeyPoint {
public:
    using CallBack = std::function<void(int)>;

    // What a link does when its key comes on the point that holds it.
    static constexpr int kLinkTap = 0;       // tap at the link's own position
    static constexpr int kLinkFocus = 1;     // focus the grid index (row = x, column = y)
    static constexpr int kLinkCallBack = 2;  // call the link's callback: 1 on press, 0 on release
    static constexpr int kLinkModes = 3;

    BKeyPoint(const eng::Vec2& point, const eng::Size& size);
    // Follows the node, which it does not own.
    explicit BKeyPoint(eng::Node* node);
    BKeyPoint(const BKeyPoint&) = delete;
    BKeyPoint& operator=(const BKeyPoint&) = delete;
    ~BKeyPoint() = default;

    // Design coordinates: the node's position taken to world coordinates by its parent, or the
    // fixed point.
    eng::Vec2 getKeyPoint() const;
    // The node's content size times its scale, or the fixed size.
    eng::Size getKeySize() const;
    // The followed node, or nullptr for a fixed point.
    eng::Node* getFollowNode() const { return m_bFollowNode ? m_pNode : nullptr; }

    // Links the key to `link`, which the point then owns, replacing (and deleting) the link the
    // key had. A null link removes it.
    void addKey(BkeyCode code, BKeyPoint* link, int mode);
    // Links the key to a callback (a link of mode kLinkCallBack).
    void addCallBack(BkeyCode code, CallBack callBack);
    void removeKey(BkeyCode code) { m_links.erase(code); }
    void removeAllKey() { m_links.clear(); }
    // The link of a key, or nullptr.
    BKeyPoint* getKey(BkeyCode code) const;

    int getLinkMode() const { return m_iLinkMode; }
    // Calls a callback link's callback (nothing for a link without one).
    void callBack(int pressed) const;

    // A disabled point takes no OK; a disabled link does nothing.
    bool m_bEnabled = true;
    // Moving the focus onto this point taps it.
    bool m_bTapOnFocus = false;

private:
    eng::Size m_size;
    eng::Vec2 m_point;
    eng::Node* m_pNode = nullptr;
    bool m_bFollowNode = false;
    int m_iLinkMode = kLinkTap;
    CallBack m_callBack;
    std::map<BkeyCode, std::unique_ptr<BKeyPoint>> m_links;
};
