#include "screens/MenuScreenLoaders.h"

#include "screens/ccbLayer.h"
#include "screens/ccbLevelMenu.h"

eng::NodeLoaderLibrary& MenuScreenLoaders() {
    static eng::NodeLoaderLibrary library = [] {
        eng::NodeLoaderLibrary screens = eng::NodeLoaderLibrary::withDefaults();
        screens.registerLoader("ccbLayer", ccbLayer::loader());
        screens.registerLoader("ccbLevelMenu", ccbLevelMenu::loader());
        return screens;
    }();
    return library;
}
