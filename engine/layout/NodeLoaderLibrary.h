// The loaders a layout reader knows, by the class name a layout file gives a node. The names are
// independent of C++ class names: a game class may be registered under any name, and one class
// under several.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/layout/NodeLoader.h"

namespace eng {

class NodeLoaderLibrary {
public:
    // A library with the engine's own kinds: "Node", "Layer", "LayerColor", "Sprite", "Menu"
    // and "MenuItemImage".
    static NodeLoaderLibrary withDefaults();

    // Registers (or replaces) the loader for a class name.
    void registerLoader(const std::string& className, std::shared_ptr<const NodeLoader> loader);
    // The loader for a class name, or nullptr.
    const NodeLoader* loaderFor(const std::string& className) const;

private:
    void registerDefaults();

    std::map<std::string, std::shared_ptr<const NodeLoader>> m_loaders;
};

}  // namespace eng
