/*
 * Builds the menu screens' shared loader library on top of the engine's default loaders.
 */
#include "screens/MenuScreenLoaders.h"

#include "screens/ccbLayer.h"
#include "screens/ccbLevelMenu.h"
#include "shop/ccbShopMenu.h"

eng::NodeLoaderLibrary& MenuScreenLoaders() {
    // The lambda runs once, on the first call; later calls return the same object.
    static eng::NodeLoaderLibrary library = [] {
        eng::NodeLoaderLibrary screens = eng::NodeLoaderLibrary::withDefaults();
        screens.registerLoader("ccbShopMenu", ccbShopMenu::loader());
        screens.registerLoader("ccbLayer", ccbLayer::loader());
        screens.registerLoader("ccbLevelMenu", ccbLevelMenu::loader());
        return screens;
    }();
    return library;
}
