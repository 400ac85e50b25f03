#include "screens/MenuScreenLoaders.h"

#include "shop/ccbShopMenu.h"

eng::NodeLoaderLibrary& MenuScreenLoaders() {
    static eng::NodeLoaderLibrary library = [] {
        eng::NodeLoaderLibrary screens = eng::NodeLoaderLibrary::withDefaults();
        screens.registerLoader("ccbShopMenu", ccbShopMenu::loader());
        return screens;
    }();
    return library;
}
