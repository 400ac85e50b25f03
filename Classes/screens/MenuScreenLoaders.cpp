#include "screens/MenuScreenLoaders.h"

#include "screens/ccbLayer.h"

eng::NodeLoaderLibrary& MenuScreenLoaders() {
    static eng::NodeLoaderLibrary library = [] {
        eng::NodeLoaderLibrary screens = eng::NodeLoaderLibrary::withDefaults();
        screens.registerLoader("ccbLayer", ccbLayer::loader());
        return screens;
    }();
    return library;
}
