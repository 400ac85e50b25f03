// A tile map node made from a TMX map: content size = map size in tiles × tile size, one child
// layer node per tile layer in file order (z-order = the layer's index, name = the layer's
// name), and the object groups by name. Sprites placed on the map share its coordinates (map
// pixels, y up, origin at the bottom-left).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/formats/TmxMapInfo.h"
#include "engine/scene/Node.h"
#include "engine/scene/TileMapLayer.h"
#include "engine/scene/TileMapObjectGroup.h"

namespace eng {

class TileMap : public Node {
public:
    // nullptr (logged) when the map cannot be read.
    static TileMap* create(const std::string& tmxFile);
    static TileMap* createWithInfo(const TmxMapInfo& info);

    const Size& getMapSize() const { return m_mapSize; }
    const Size& getTileSize() const { return m_tileSize; }
    const ValueMap& getProperties() const { return m_properties; }
    Value getProperty(const std::string& name) const { return valueAt(m_properties, name); }

    // The first layer of that name, or nullptr.
    TileMapLayer* getLayer(const std::string& name) const;
    // The tile layers in file order, whatever their z-order now.
    std::vector<TileMapLayer*> getLayers() const;
    // The first object group of that name, or nullptr.
    TileMapObjectGroup* getObjectGroup(const std::string& name) const;
    std::vector<TileMapObjectGroup*> getObjectGroups() const;

private:
    explicit TileMap(const TmxMapInfo& info);

    Size m_mapSize;
    Size m_tileSize;
    ValueMap m_properties;
    std::vector<RefPtr<TileMapLayer>> m_layers;
    std::vector<RefPtr<TileMapObjectGroup>> m_groups;
};

}  // namespace eng
