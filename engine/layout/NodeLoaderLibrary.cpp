/*
 * Maps class names from layout files to shared, read-only loaders. withDefaults fills a library
 * with the engine's kinds; later registrations go into the same map, so a game can replace a
 * default by using its name.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/layout/LayerColorLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MenuItemImageLoader.h"
#include "engine/layout/MenuLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace eng {

NodeLoaderLibrary NodeLoaderLibrary::withDefaults() {
    NodeLoaderLibrary library;
    library.registerDefaults();
    return library;
}

// Further engine kinds (labels, particles, ...) are added here with their own loader classes.
void NodeLoaderLibrary::registerDefaults() {
    registerLoader("Node", std::make_shared<NodeLoader>());
    registerLoader("Layer", std::make_shared<LayerLoader>());
    registerLoader("LayerColor", std::make_shared<LayerColorLoader>());
    registerLoader("Sprite", std::make_shared<SpriteLoader>());
    registerLoader("Menu", std::make_shared<MenuLoader>());
    registerLoader("MenuItemImage", std::make_shared<MenuItemImageLoader>());
}

void NodeLoaderLibrary::registerLoader(const std::string& className,
                                       std::shared_ptr<const NodeLoader> loader) {
    // A null loader is ignored and leaves an earlier registration in place, so loaderFor returns
    // null only for unregistered names.
    if (loader) m_loaders[className] = std::move(loader);
}

const NodeLoader* NodeLoaderLibrary::loaderFor(const std::string& className) const {
    auto it = m_loaders.find(className);
    // The pointer is borrowed: replacing the entry or destroying the library can end its life.
    return it == m_loaders.end() ? nullptr : it->second.get();
}

}  // namespace eng
