// Loads image menu items ("MenuItemImage"): every node property, the pictures of the normal,
// pressed and disabled states ("normal", "selected", "disabled") and "enabled". The item's
// callback is bound by name by the reader. A missing picture leaves that state without an image.
// The pictures are needed to build the item, so this kind takes no factory.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace eng {

class MenuItemImageLoader : public NodeLoader {
public:
    PropertyResult applyProperty(Node* node, const std::string& name,
                                 const Value& value) const override;

protected:
    Node* createDefault(const ValueMap& properties) const override;
};

}  // namespace eng
