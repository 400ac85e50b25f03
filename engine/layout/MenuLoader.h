// Loads menus ("Menu"): every node property plus "enabled". A menu from a file starts at (0, 0)
// like every other node, so its items sit where the file puts them.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace eng {

class MenuLoader : public NodeLoader {
public:
    using NodeLoader::NodeLoader;
    Node* createNode(const ValueMap& properties) const override;
    PropertyResult applyProperty(Node* node, const std::string& name,
                                 const Value& value) const override;

protected:
    Node* createDefault(const ValueMap& properties) const override;
};

}  // namespace eng
