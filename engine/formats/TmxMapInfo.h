// Tile-map data as read from TMX files of the Tiled editor, before any node is made of it.
//
// Conventions:
// - Tile layers keep the file's row order: row 0 is the top row of the map.
// - A gid's flip bits are kept apart from it: `gids` hold the bare gid (0 = no tile), `flags`
//   the TmxTileFlag bits of the same tile.
// - Pixel positions (objects, layer offsets) use the engine's y-up convention with the origin
//   at the map's bottom-left corner. The editor's y runs downward from the top and an object's
//   y is its top edge, so an object's y here is mapHeightPx − y − height (for a tile object,
//   whose editor y is its bottom edge, mapHeightPx − y).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/base/Value.h"

namespace eng {

// The values are the file's top four gid bits shifted down by 28.
enum TmxTileFlag : uint8_t {
    kTmxFlipHorizontal = 8,
    kTmxFlipVertical = 4,
    kTmxFlipDiagonal = 2,   // swaps x and y (with the flips, a 90° rotation)
    kTmxRotatedHex120 = 1,  // hexagonal maps only; kept so a gid survives a round trip
};

// The raw 32-bit value of the file: flags in the top four bits, gid below.
uint32_t tmxGidOf(uint32_t raw);
uint8_t tmxFlagsOf(uint32_t raw);
uint32_t tmxRawGid(uint32_t gid, uint8_t flags);

struct TmxTileset {
    std::string name;
    uint32_t firstGid = 1;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    // The picture as the file names it, relative to the file that holds the tileset (the map,
    // or its .tsx file).
    std::string imageSource;
    // Asset path of the picture; empty when the tileset names none (its tiles are not drawn,
    // but it is kept so that the gid ranges of the other tilesets stay right).
    std::string imagePath;
    Size imageSize;  // as the file states; a consumer may set the texture's real size

    int columns() const;
    int tileCount() const;
    // The gid's rectangle in the picture, in picture pixels with y downward.
    Rect tileRect(uint32_t gid) const;
};

struct TmxLayer {
    std::string name;
    Size layerSize;  // tiles
    bool visible = true;
    float opacity = 1.f;
    Vec2 offset;  // pixels, y up
    ValueMap properties;
    std::vector<uint32_t> gids;  // layerSize.width × layerSize.height, row by row from the top
    std::vector<uint8_t> flags;  // TmxTileFlag bits, parallel to gids

    // The tile at column x, row y (row 0 at the top); 0 outside the layer.
    uint32_t gidAt(int x, int y) const;
    uint8_t flagsAt(int x, int y) const;

private:
    // Index of the tile in gids and flags; false outside the layer.
    bool indexOf(int x, int y, size_t& index) const;
};

struct TmxObjectGroup {
    std::string name;
    ValueMap properties;
    // One ValueMap per object in file order: "x", "y", "width", "height" (Float, y up as above),
    // "name" and "type" (String), then each custom property as a String whatever its declared
    // type (the game converts with asInt/asFloat); a custom property overrides "name" or "type"
    // but never the four numbers.
    ValueVector objects;
};

struct TmxMapInfo {
    Size mapSize;   // tiles
    Size tileSize;  // pixels
    ValueMap properties;
    std::vector<TmxTileset> tilesets;  // in file order (ascending firstGid)
    std::vector<TmxLayer> layers;      // tile layers in file order
    std::vector<TmxObjectGroup> objectGroups;

    Size pixelSize() const;
    // The tileset a gid belongs to: the one with the greatest firstGid not above it.
    const TmxTileset* tilesetForGid(uint32_t gid) const;
    // First layer / object group of that name, or null.
    const TmxLayer* layer(const std::string& name) const;
    const TmxObjectGroup* objectGroup(const std::string& name) const;
};

}  // namespace eng
