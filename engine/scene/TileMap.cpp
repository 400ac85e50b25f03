/*
 * Builds a node tree from a parsed tile map. The constructor loads the tilesets once, shares them
 * among all layers, and adds each layer as a child; object groups are kept only for lookup and are
 * not part of the tree. The getters search or copy the lists filled there and hand out plain
 * pointers, while the references stay with the map.
 */
#include "engine/scene/TileMap.h"

#include "engine/base/Log.h"
#include "engine/formats/TmxReader.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// The map's tilesets with their pictures; a tileset's tiles follow its picture's real size.
std::shared_ptr<const TileMapTilesets> loadTilesets(const TmxMapInfo& info) {
    auto tilesets = std::make_shared<TileMapTilesets>();
    for (const TmxTileset& source : info.tilesets) {
        // A tileset without a readable picture stays in the list with no texture and a count of 0,
        // so the list matches info.tilesets entry by entry.
        TileMapTileset tileset{source, nullptr, 0};
        Texture* texture = source.imagePath.empty()
                               ? nullptr
                               : TextureCache::instance().addImage(source.imagePath);
        if (texture) {
            tileset.texture = texture;
            // Has to come before the count, which is worked out from info.
            tileset.info.imageSize = texture->contentSize();
            tileset.tileCount = uint32_t(tileset.info.tileCount());
        }
        tilesets->push_back(tileset);
    }
    return tilesets;
}

}  // namespace

TileMap* TileMap::create(const std::string& tmxFile) {
    std::unique_ptr<TmxMapInfo> info = readTmxFile(tmxFile);
    if (!info) {
        log("tile map %s cannot be shown", tmxFile.c_str());
        return nullptr;
    }
    // The parsed info is freed on return, so the map must not keep references into it.
    return createWithInfo(*info);
}

TileMap* TileMap::createWithInfo(const TmxMapInfo& info) {
    auto* map = new TileMap(info);
    map->autorelease();
    return map;
}

TileMap::TileMap(const TmxMapInfo& info)
    : m_mapSize(info.mapSize), m_tileSize(info.tileSize), m_properties(info.properties) {
    m_contentSize = info.pixelSize();
    std::shared_ptr<const TileMapTilesets> tilesets = loadTilesets(info);
    int index = 0;
    for (const TmxLayer& layer : info.layers) {
        TileMapLayer* node = TileMapLayer::create(layer, m_tileSize, tilesets);
        node->setName(layer.name);
        // The index follows the order of info.layers: the first layer gets 0, the next 1.
        addChild(node, index++);
        m_layers.emplace_back(node);
    }
    for (const TmxObjectGroup& group : info.objectGroups) {
        m_groups.emplace_back(TileMapObjectGroup::create(group));
    }
}

TileMapLayer* TileMap::getLayer(const std::string& name) const {
    for (const RefPtr<TileMapLayer>& layer : m_layers) {
        // The first layer in map order wins when names repeat.
        if (layer->getLayerName() == name) return layer.get();
    }
    return nullptr;
}

std::vector<TileMapLayer*> TileMap::getLayers() const {
    std::vector<TileMapLayer*> layers;
    for (const RefPtr<TileMapLayer>& layer : m_layers) layers.push_back(layer.get());
    return layers;
}

TileMapObjectGroup* TileMap::getObjectGroup(const std::string& name) const {
    for (const RefPtr<TileMapObjectGroup>& group : m_groups) {
        if (group->getGroupName() == name) return group.get();
    }
    return nullptr;
}

std::vector<TileMapObjectGroup*> TileMap::getObjectGroups() const {
    std::vector<TileMapObjectGroup*> groups;
    for (const RefPtr<TileMapObjectGroup>& group : m_groups) groups.push_back(group.get());
    return groups;
}

}  // namespace eng
