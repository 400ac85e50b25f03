/*
 * Builds Menu nodes for a layout and applies "enabled" itself, passing other names on to
 * NodeLoader.
 */
#include "engine/layout/MenuLoader.h"

#include "engine/layout/LayoutValues.h"
#include "engine/scene/Menu.h"

namespace eng {

Node* MenuLoader::createNode(const ValueMap& properties) const {
    Node* node = NodeLoader::createNode(properties);
    // Reached for factory-made menus too; a "position" applied afterwards replaces it.
    if (node) node->setPosition(0, 0);
    return node;
}

Node* MenuLoader::createDefault(const ValueMap& /*properties*/) const {
    return Menu::create();
}

PropertyResult MenuLoader::applyProperty(Node* node, const std::string& name,
                                         const Value& value) const {
    auto* menu = dynamic_cast<Menu*>(node);
    // A factory node that is no Menu gets Unknown for this name.
    if (menu && name == "enabled") {
        return parseAndSet(readBool, value, [&](bool on) { menu->setEnabled(on); });
    }
    return NodeLoader::applyProperty(node, name, value);
}

}  // namespace eng
