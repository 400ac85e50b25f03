// The loaders that build the menu scene's three screens from their layouts: "ccbLayer" for
// "1.ccbi", "ccbLevelMenu" for "2.ccbi" and "ccbShopMenu" for "5.ccbi". One library for the
// whole program, so that each screen class registers its loader in one place and a test can put
// stand-in screens under the same names.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

eng::NodeLoaderLibrary& MenuScreenLoaders();
