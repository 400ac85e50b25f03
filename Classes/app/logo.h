// The first scene: empty for a moment, then the white screen that leads into the start-up flow.
#pragma once

#include "engine/scene/Layer.h"

class logo : public eng::Layer {
public:
    // A new scene holding the logo layer.
    static eng::Scene* Create();
    void onEnter() override;

private:
    logo() = default;
};
