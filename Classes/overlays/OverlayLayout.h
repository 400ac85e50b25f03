// Reads an overlay's layout file with the engine's own loaders plus the overlay's loader, and
// hands back the root as the overlay's class with the file's timeline player. A file that is
// missing or damaged, or whose root is another class, gives nullptr with one log line.
#pragma once

#include <memory>

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

template <typename Overlay>
Overlay* ReadOverlayLayout(const char* file, const char* loaderName,
                           std::shared_ptr<const eng::NodeLoader> loader,
                           eng::TimelinePlayer** player) {
    eng::NodeLoaderLibrary library = eng::NodeLoaderLibrary::withDefaults();
    library.registerLoader(loaderName, std::move(loader));
    eng::LayoutReader reader(library);
    eng::Node* root = reader.readNodeGraphFromFile(file, nullptr, player);
    auto* overlay = dynamic_cast<Overlay*>(root);
    if (root && !overlay) eng::log("%s: the root is not a \"%s\"; not used", file, loaderName);
    if (!overlay) *player = nullptr;
    return overlay;
}
