/*
 * Keeps its own copy of a parsed object group and finds objects by scanning them in stored order,
 * handing back a copy of the match.
 */
#include "engine/scene/TileMapObjectGroup.h"

namespace eng {

TileMapObjectGroup* TileMapObjectGroup::create(const TmxObjectGroup& group) {
    auto* objects = new TileMapObjectGroup(group);
    objects->autorelease();
    return objects;
}

ValueMap TileMapObjectGroup::getObject(const std::string& name) const {
    for (const Value& object : m_group.objects) {
        const ValueMap& values = object.asValueMap();
        if (valueAt(values, "name").asString() == name) return values;
    }
    return ValueMap();
}

}  // namespace eng
