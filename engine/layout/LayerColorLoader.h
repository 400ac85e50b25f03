// Loads colour layers ("LayerColor"): a layer filled with its colour and opacity, 800 × 480
// and opaque black unless the file says otherwise.
#pragma once

#include "engine/layout/LayerLoader.h"

namespace eng {

class LayerColorLoader : public LayerLoader {
public:
    using LayerLoader::LayerLoader;

protected:
    Node* createDefault(const ValueMap& properties) const override;
};

}  // namespace eng
