#include "screens/MenuScreenLoaders.h"

#include "screens/ccbLevelMenu.h"

eng::NodeLoaderLibrary& MenuScreenLoaders() {
    static eng::NodeLoaderLibrary library = [] {
        eng::NodeLoaderLibrary screens = eng::NodeLoaderLibrary::withDefaults();
        screens.registerLoader("ccbLevelMenu", ccbLevelMenu::loader());
        return screens;
    }();
    return library;
}
