// One tile layer of a tile map: a grid of tiles drawn from the map's tileset pictures, with the
// editor's horizontal, vertical and diagonal flips. Its content size is the layer size in tiles
// × the map's tile size; row 0 of the grid is the top row. Only the tiles that can reach the
// screen are drawn, so tall and wide maps cost what their visible part costs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/formats/TmxMapInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

// A tileset with its picture (none when the picture cannot be read: its tiles are not drawn).
struct TileMapTileset {
    TmxTileset info;  // with the picture's real size
    RefPtr<Texture> texture;
    uint32_t tileCount = 0;
};
using TileMapTilesets = std::vector<TileMapTileset>;

class TileMapLayer : public Node {
public:
    static TileMapLayer* create(const TmxLayer& layer, const Size& mapTileSize,
                                std::shared_ptr<const TileMapTilesets> tilesets);

    const std::string& getLayerName() const { return m_layer.name; }
    const Size& getLayerSize() const { return m_layer.layerSize; }
    const Size& getMapTileSize() const { return m_tileSize; }
    const ValueMap& getProperties() const { return m_layer.properties; }
    Value getProperty(const std::string& name) const { return valueAt(m_layer.properties, name); }

    // The tile at (column, row from the top); 0 outside the layer or where there is none.
    uint32_t getTileGIDAt(const Vec2& tile) const;
    uint8_t getTileFlagsAt(const Vec2& tile) const;
    // Places a tile (0 clears it); ignored outside the layer.
    void setTileGID(uint32_t gid, const Vec2& tile, uint8_t flags = 0);

    // Tiles drawn by the last draw.
    int getTilesDrawn() const { return m_tilesDrawn; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    TileMapLayer(const TmxLayer& layer, const Size& mapTileSize,
                 std::shared_ptr<const TileMapTilesets> tilesets);
    const TileMapTileset* tilesetFor(uint32_t gid) const;
    // The first and last cell index along one axis that can show on screen.
    static void visibleCells(float lo, float hi, float cell, float overhang, int count, int& first,
                             int& last);

    TmxLayer m_layer;
    Size m_tileSize;
    std::shared_ptr<const TileMapTilesets> m_tilesets;
    Size m_overhang;  // how far the largest tileset tile reaches past its cell
    int m_tilesDrawn = 0;
};

}  // namespace eng
