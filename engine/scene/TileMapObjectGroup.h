// An object group of a tile map: its name, its properties and its objects, each a dictionary
// of "x", "y", "width", "height" (map pixels, y up, origin at the map's bottom-left), "name",
// "type" and the object's own properties as text. A reference-counted object, so a caller can
// keep a group after the map is gone.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/formats/TmxMapInfo.h"

namespace eng {

class TileMapObjectGroup : public Ref {
public:
    static TileMapObjectGroup* create(const TmxObjectGroup& group);

    const std::string& getGroupName() const { return m_group.name; }
    const ValueMap& getProperties() const { return m_group.properties; }
    Value getProperty(const std::string& name) const { return valueAt(m_group.properties, name); }
    const ValueVector& getObjects() const { return m_group.objects; }
    // The first object of that name; an empty dictionary when there is none.
    ValueMap getObject(const std::string& name) const;

private:
    explicit TileMapObjectGroup(const TmxObjectGroup& group) : m_group(group) {}
    TmxObjectGroup m_group;
};

}  // namespace eng
