// The opaque white screen between the logo and the comic, stretched over the window; a moment
// after it shows, the comic fades in over it.
#pragma once

#include "engine/scene/Layer.h"

class WhiteScreen : public eng::LayerColor {
public:
    // A new scene holding the white screen.
    static eng::Scene* CreateScene();
    void onEnter() override;

private:
    WhiteScreen();
};
