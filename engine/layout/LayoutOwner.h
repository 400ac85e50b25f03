// What a layout file asks of the game. The document root answers when it implements this
// interface (the usual case: the root is the screen's own class), or the owner passed to the
// reader when the file names the owner as the target. Every hook has a default that binds
// nothing, so a class overrides only what its file uses.
#pragma once

#include <string>

#include "engine/base/Value.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/MenuItem.h"

namespace eng {

class Node;

class LayoutOwner {
public:
    virtual ~LayoutOwner() = default;

    // The callback of a menu item whose file entry names it; empty when the name means nothing
    // here (the item then does nothing when tapped).
    virtual MenuItem::Callback resolveMenuCallback(const std::string& /*name*/) { return nullptr; }
    // The function a timeline's callback key frame of that name calls, with the document root.
    virtual TimelineCallback resolveTimelineCallback(const std::string& /*name*/) {
        return nullptr;
    }
    // A node the file binds to a member name; true when the name was taken.
    virtual bool assignMember(const std::string& /*name*/, Node* /*node*/) { return false; }
    // A custom property from the file: of this node, or, when this is the document root, of a
    // node that does not answer layout names itself; true when the name was taken.
    virtual bool assignCustomProperty(const std::string& /*name*/, const Value& /*value*/) {
        return false;
    }
    // Called on every node that implements this interface once its properties, bindings and
    // children are all set, children before their parent; `node` is the node itself.
    virtual void onNodeLoaded(Node* /*node*/) {}
};

}  // namespace eng
