/*
 * Creates a layout node and sets its common properties one name at a time. createNode takes the
 * node from the factory or from the overridable createDefault, and applyProperty pairs a name with
 * a reader and a setter through parseAndSet. Derived loaders call this applyProperty for names
 * they do not handle themselves.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/layout/LayoutValues.h"
#include "engine/scene/Node.h"

namespace eng {

Node* NodeLoader::createNode(const ValueMap& properties) const {
    // A factory wins over createDefault and never sees the properties; a null result goes back to
    // the caller.
    return m_factory ? m_factory() : createDefault(properties);
}

Node* NodeLoader::createDefault(const ValueMap& /*properties*/) const {
    return Node::create();
}

PropertyResult NodeLoader::applyProperty(Node* node, const std::string& name,
                                         const Value& value) const {
    if (name == "position")
        return parseAndSet(readVec2, value, [&](Vec2 v) { node->setPosition(v); });
    if (name == "anchor")
        return parseAndSet(readVec2, value, [&](Vec2 v) { node->setAnchorPoint(v); });
    if (name == "contentSize") {
        return parseAndSet(readSize, value, [&](Size s) { node->setContentSize(s); });
    }
    if (name == "scale")
        return parseAndSet(readScale, value, [&](Vec2 s) { node->setScale(s.x, s.y); });
    if (name == "rotation")
        return parseAndSet(readNumber, value, [&](float r) { node->setRotation(r); });
    if (name == "visible")
        return parseAndSet(readBool, value, [&](bool b) { node->setVisible(b); });
    // An opacity of 300 fails the reader, so the setter is not called and the node keeps its
    // value.
    if (name == "opacity")
        return parseAndSet(readOpacity, value, [&](uint8_t o) { node->setOpacity(o); });
    if (name == "color")
        return parseAndSet(readColor, value, [&](Color3B c) { node->setColor(c); });
    if (name == "z") return parseAndSet(readInt, value, [&](int z) { node->setZOrder(z); });
    if (name == "name") {
        return parseAndSet(readString, value, [&](const std::string& n) { node->setName(n); });
    }
    if (name == "ignoreAnchor") {
        return parseAndSet(readBool, value,
                           [&](bool b) { node->setIgnoreAnchorPointForPosition(b); });
    }
    return PropertyResult::Unknown;
}

}  // namespace eng
