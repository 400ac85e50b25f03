/*
 * Starts each colour layer as opaque black, before its properties are applied.
 */
#include "engine/layout/LayerColorLoader.h"

#include "engine/scene/Layer.h"

namespace eng {

Node* LayerColorLoader::createDefault(const ValueMap& /*properties*/) const {
    return LayerColor::create(Color4B(0, 0, 0, 255));
}

}  // namespace eng
