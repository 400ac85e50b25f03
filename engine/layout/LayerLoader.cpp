/*
 * Handles the two switches that only a layer has and leaves other names to NodeLoader, whose
 * answer is then the result.
 */
#include "engine/layout/LayerLoader.h"

#include "engine/layout/LayoutValues.h"
#include "engine/scene/Layer.h"

namespace eng {

Node* LayerLoader::createDefault(const ValueMap& /*properties*/) const {
    return Layer::create();
}

PropertyResult LayerLoader::applyProperty(Node* node, const std::string& name,
                                          const Value& value) const {
    // If the node is not a Layer, even these two names go to NodeLoader.
    if (auto* layer = dynamic_cast<Layer*>(node)) {
        if (name == "touchEnabled") {
            return parseAndSet(readBool, value, [&](bool on) { layer->setTouchEnabled(on); });
        }
        if (name == "keypadEnabled") {
            return parseAndSet(readBool, value, [&](bool on) { layer->setKeypadEnabled(on); });
        }
    }
    return NodeLoader::applyProperty(node, name, value);
}

}  // namespace eng
