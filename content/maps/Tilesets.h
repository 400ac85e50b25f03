// The tile pictures of the maps: one 256 × 288 sheet of 32-px tiles per theme, in that theme's
// palette: ground, slopes, platforms, walls and water; small details that sit on the ground;
// props of several tiles for the decoration maps; hills and clouds for the background maps.
#pragma once

#include <string>

#include "content/Canvas.h"
#include "content/maps/LevelDescription.h"

namespace content::maps {

constexpr int kTilesetColumns = 8;
constexpr int kTilesetRows = 9;

// Tile numbers inside a sheet (gid − 1); mirrored tiles use the editor's flip flag.
enum Tile : int {
    kTileTop = 0,
    kTileFill,
    kTileDeep,
    kTileTopEdge,    // left end of a stretch of ground
    kTileSideEdge,   // left side below it
    kTileSlope45,    // rising to the right, one in one
    kTileSlopeLow,   // rising to the right, one in two: first half
    kTileSlopeHigh,  // second half
    kTilePlatformLeft,
    kTilePlatformMid,
    kTilePlatformRight,
    kTileBlockTop,
    kTileBlock,
    kTileWaterTop,
    kTileWater,
    kTileShade,
    kTileTuft,
    kTileTuft2,
    kTileFlower,
    kTilePebble,
    kTileFrontGrass,
    kTileVine,
    kTileCrack,
    kTileSign,
    kTileBushLeft,
    kTileBushRight,
    kTileRockLeft,
    kTileRockRight,
    kTileFence,
    kTilePost,
    kTileSprout,
    kTileStump,
    // 32-63: multi-tile props and the background pieces, addressed through TileBlock.
    kTileFarTop = 56,
    kTileFarSlope,
    kTileFarFill,
    kTileNearTop,
    kTileNearSlope,
    kTileNearFill,
    kTileCloudLeft,
    kTileCloudRight,
    // Earth right under a slope cell, carrying the end of the slope's surface band.
    kTileUnderSlope45,
    kTileUnderSlopeLow,
};

// A prop of w × h tiles whose top-left tile is `first` in the sheet.
struct TileBlock {
    int first;
    int w;
    int h;
};
constexpr TileBlock kTreeBlock{32, 2, 3};
constexpr TileBlock kPillarBlock{34, 2, 3};
constexpr TileBlock kBoulderBlock{36, 4, 2};
constexpr TileBlock kFarPeakBlock{52, 2, 1};
constexpr TileBlock kNearPeakBlock{54, 2, 1};

// "tiles/grass.png" relative to the maps, "Tile/tiles/grass.png" in the pack.
std::string tilesetSource(Theme theme);
std::string tilesetPath(Theme theme);

Canvas drawTileset(Theme theme);

}  // namespace content::maps
