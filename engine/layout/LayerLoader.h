// Loads layers ("Layer"): every node property, plus whether the layer takes touches and hears
// the Back key.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace eng {

class LayerLoader : public NodeLoader {
public:
    using NodeLoader::NodeLoader;
    PropertyResult applyProperty(Node* node, const std::string& name,
                                 const Value& value) const override;

protected:
    Node* createDefault(const ValueMap& properties) const override;
};

}  // namespace eng
