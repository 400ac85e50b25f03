/*
 * Keeps the lookups over a map already read: splitting raw gids, turning a gid into a picture
 * rectangle, and finding tiles, tilesets, layers and groups. Every method reads its own struct's
 * fields and caches nothing, so a changed field shows in the next call. To draw a tile, gidAt
 * gives the bare gid, tilesetForGid the tileset, and tileRect the pixels in its picture.
 */
#include "engine/formats/TmxMapInfo.h"

#include <algorithm>

namespace eng {

namespace {

constexpr int kFlagShift = 28;
constexpr uint32_t kGidMask = (1u << kFlagShift) - 1;
constexpr uint8_t kFlagBits = 0xf;

// Tiles that fit along one side of a picture; capped, so that a damaged size cannot overflow.
int tilesAlong(float pictureSide, float tileSide, int margin, int spacing) {
    constexpr float kMaxTilesPerSide = 1 << 15;
    float step = tileSide + static_cast<float>(spacing);
    if (step <= 0) return 0;
    // The last tile has no spacing after it, so one spacing is added back before dividing: a
    // 138-pixel side with margin 2, spacing 2 and 32-pixel tiles gives (138 - 4 + 2) / 34 = 4.
    float tiles =
        (pictureSide - 2.f * static_cast<float>(margin) + static_cast<float>(spacing)) / step;
    return tiles >= 1 ? static_cast<int>(std::min(tiles, kMaxTilesPerSide)) : 0;
}

}  // namespace

uint32_t tmxGidOf(uint32_t raw) {
    return raw & kGidMask;
}
uint8_t tmxFlagsOf(uint32_t raw) {
    return static_cast<uint8_t>(raw >> kFlagShift);
}
uint32_t tmxRawGid(uint32_t gid, uint8_t flags) {
    return (gid & kGidMask) | (static_cast<uint32_t>(flags & kFlagBits) << kFlagShift);
}

int TmxTileset::columns() const {
    return tilesAlong(imageSize.width, tileSize.width, margin, spacing);
}

int TmxTileset::tileCount() const {
    return columns() * tilesAlong(imageSize.height, tileSize.height, margin, spacing);
}

Rect TmxTileset::tileRect(uint32_t gid) const {
    int perRow = columns();
    // Without columns the modulo and division below would be by zero. The row is not checked
    // against the picture's height.
    if (perRow <= 0 || gid < firstGid) return Rect();
    uint32_t local = gid - firstGid;
    float column = static_cast<float>(local % static_cast<uint32_t>(perRow));
    float row = static_cast<float>(local / static_cast<uint32_t>(perRow));
    float x = static_cast<float>(margin) + column * (tileSize.width + static_cast<float>(spacing));
    float y = static_cast<float>(margin) + row * (tileSize.height + static_cast<float>(spacing));
    return Rect(x, y, tileSize.width, tileSize.height);
}

bool TmxLayer::indexOf(int x, int y, size_t& index) const {
    int width = static_cast<int>(layerSize.width);
    if (x < 0 || y < 0 || x >= width || y >= static_cast<int>(layerSize.height)) return false;
    index = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    return true;
}

uint32_t TmxLayer::gidAt(int x, int y) const {
    size_t index = 0;
    // The second test covers a layer whose size is set but whose gids are not filled to match.
    return indexOf(x, y, index) && index < gids.size() ? gids[index] : 0;
}

uint8_t TmxLayer::flagsAt(int x, int y) const {
    size_t index = 0;
    return indexOf(x, y, index) && index < flags.size() ? flags[index] : 0;
}

Size TmxMapInfo::pixelSize() const {
    return Size(mapSize.width * tileSize.width, mapSize.height * tileSize.height);
}

const TmxTileset* TmxMapInfo::tilesetForGid(uint32_t gid) const {
    const TmxTileset* best = nullptr;
    for (const TmxTileset& tileset : tilesets) {
        // Works in any tileset order: with firstGids 1 and 101, gid 100 finds the first and 101
        // the second.
        if (tileset.firstGid <= gid && (!best || tileset.firstGid > best->firstGid)) {
            best = &tileset;
        }
    }
    return best;
}

const TmxLayer* TmxMapInfo::layer(const std::string& name) const {
    for (const TmxLayer& l : layers) {
        if (l.name == name) return &l;
    }
    return nullptr;
}

const TmxObjectGroup* TmxMapInfo::objectGroup(const std::string& name) const {
    for (const TmxObjectGroup& group : objectGroups) {
        if (group.name == name) return &group;
    }
    return nullptr;
}

}  // namespace eng
