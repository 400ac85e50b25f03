// A node loader makes the node of one kind for a layout file and applies that kind's properties.
// Each kind extends the one it derives from (a sprite loader also knows every node property).
// A game class is loaded by a loader of its base kind built with a factory for the class:
//     library.registerLoader("ccbShopMenu",
//     std::make_shared<eng::LayerLoader>(&ccbShopMenu::create));
#pragma once

#include <functional>
#include <string>

#include "engine/base/Value.h"

namespace eng {

class Node;

enum class PropertyResult {
    Applied,
    Unknown,   // the kind has no property of that name
    BadValue,  // the value has the wrong type or lies out of range
    Missing,   // the picture or frame it names cannot be found (the node stays without it)
};

class NodeLoader {
public:
    using Factory = std::function<Node*()>;

    // Without a factory the loader makes the engine's own node of its kind.
    explicit NodeLoader(Factory factory = nullptr) : m_factory(std::move(factory)) {}
    virtual ~NodeLoader() = default;

    // An autoreleased node for a file entry (the entry's properties are at hand for kinds that
    // need them to be built), or nullptr.
    virtual Node* createNode(const ValueMap& properties) const;
    virtual PropertyResult applyProperty(Node* node, const std::string& name,
                                         const Value& value) const;

protected:
    // The node of this kind when no factory was given.
    virtual Node* createDefault(const ValueMap& properties) const;
    // Reads a value with one of the layout value readers and hands it to a setter.
    template <typename T, typename Setter>
    static PropertyResult parseAndSet(bool (*read)(const Value&, T&), const Value& value,
                                      Setter setter) {
        T parsed{};
        if (!read(value, parsed)) return PropertyResult::BadValue;
        setter(parsed);
        return PropertyResult::Applied;
    }

private:
    Factory m_factory;
};

}  // namespace eng
