#include "screens/MenuScreenLoaders.h"

eng::NodeLoaderLibrary& MenuScreenLoaders() {
    static eng::NodeLoaderLibrary library = eng::NodeLoaderLibrary::withDefaults();
    return library;
}
