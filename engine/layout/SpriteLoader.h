// Loads sprites ("Sprite"): every node property, plus the picture — a whole file ("file") or a
// sprite-sheet frame ("frame") — its flips and its blend mode. A picture that cannot be found is
// reported as a missing file and leaves the sprite empty, so the rest of the layout still loads.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace eng {

class SpriteLoader : public NodeLoader {
public:
    using NodeLoader::NodeLoader;
    PropertyResult applyProperty(Node* node, const std::string& name,
                                 const Value& value) const override;

protected:
    Node* createDefault(const ValueMap& properties) const override;
};

}  // namespace eng
