/*
 * Draws a grid of tiles cell by cell from shared tilesets, visiting only the cells near the
 * screen. The constructor sizes the gid and flag arrays to the full grid, and setTileGID and draw
 * index them on that basis. For a frame, draw maps the screen back into layer coordinates, turns
 * it into a column and a row range with visibleCells, then finds a tileset and builds a quad for
 * the filled cells. Tiles are stored from the top row down, while layer coordinates grow upward.
 */
#include "engine/scene/TileMapLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"

namespace eng {

namespace {

// The quad of a tile picture placed in the cell at (x, y) (bottom-left, layer coordinates).
// Picture corners are taken in the picture's own frame (u to the right, v downward); the
// diagonal flip swaps u and v first, then the horizontal and vertical flips mirror them.
Quad tileQuad(const AffineTransform& t, float x, float y, float w, float h, uint8_t flags) {
    auto place = [&](float u, float v) {
        // The swap must precede the mirrors to give the right rotation. With diagonal and
        // horizontal set, the picture's bottom-left (0, 1) becomes (1, 0), then (0, 0), the cell's
        // top-left: a clockwise quarter turn.
        if (flags & kTmxFlipDiagonal) std::swap(u, v);
        if (flags & kTmxFlipHorizontal) u = 1 - u;
        if (flags & kTmxFlipVertical) v = 1 - v;
        return t.apply(Vec2(x + u * w, y + (1 - v) * h));
    };
    return Quad{place(0, 1), place(1, 1), place(0, 0), place(1, 0)};
}

}  // namespace

TileMapLayer* TileMapLayer::create(const TmxLayer& layer, const Size& mapTileSize,
                                   std::shared_ptr<const TileMapTilesets> tilesets) {
    auto* node = new TileMapLayer(layer, mapTileSize, std::move(tilesets));
    node->autorelease();
    return node;
}

TileMapLayer::TileMapLayer(const TmxLayer& layer, const Size& mapTileSize,
                           std::shared_ptr<const TileMapTilesets> tilesets)
    : m_layer(layer), m_tileSize(mapTileSize), m_tilesets(std::move(tilesets)) {
    size_t cells = size_t(layer.layerSize.width) * size_t(layer.layerSize.height);
    // Short arrays are padded with empty cells, so any index inside the grid is valid later.
    m_layer.gids.resize(cells, 0);
    m_layer.flags.resize(cells, 0);
    m_contentSize = Size(layer.layerSize.width * mapTileSize.width,
                         layer.layerSize.height * mapTileSize.height);
    m_position = layer.offset;
    m_visible = layer.visible;
    m_opacity = uint8_t(std::lround(std::max(0.f, std::min(1.f, layer.opacity)) * 255));
    // Reads the member because the parameter has been moved from; the pointer must not be null. A
    // tile 64 wide on 32-wide cells gives an overhang of 32.
    for (const TileMapTileset& tileset : *m_tilesets) {
        m_overhang.width =
            std::max(m_overhang.width, tileset.info.tileSize.width - m_tileSize.width);
        m_overhang.height =
            std::max(m_overhang.height, tileset.info.tileSize.height - m_tileSize.height);
    }
}

uint32_t TileMapLayer::getTileGIDAt(const Vec2& tile) const {
    // Floor keeps -0.5 outside the layer as -1; a plain cast would turn it into cell 0.
    return m_layer.gidAt(int(std::floor(tile.x)), int(std::floor(tile.y)));
}

uint8_t TileMapLayer::getTileFlagsAt(const Vec2& tile) const {
    return m_layer.flagsAt(int(std::floor(tile.x)), int(std::floor(tile.y)));
}

void TileMapLayer::setTileGID(uint32_t gid, const Vec2& tile, uint8_t flags) {
    int x = int(std::floor(tile.x)), y = int(std::floor(tile.y));
    int width = int(m_layer.layerSize.width), height = int(m_layer.layerSize.height);
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    size_t index = size_t(y) * size_t(width) + size_t(x);
    // The gid is stored unchecked; one that no tileset covers is skipped when drawing.
    m_layer.gids[index] = gid;
    m_layer.flags[index] = flags;
}

const TileMapTileset* TileMapLayer::tilesetFor(uint32_t gid) const {
    const TileMapTileset* best = nullptr;
    for (const TileMapTileset& tileset : *m_tilesets) {
        // Picks the highest firstGid not above gid, whatever the order of the list. With tilesets
        // starting at 1 and 101, gid 120 belongs to the second.
        if (tileset.info.firstGid <= gid &&
            (!best || tileset.info.firstGid > best->info.firstGid)) {
            best = &tileset;
        }
    }
    // The subtraction cannot wrap, since firstGid is at most gid here.
    if (!best || !best->texture || gid - best->info.firstGid >= best->tileCount) {
        return nullptr;
    }
    return best;
}

void TileMapLayer::visibleCells(float lo, float hi, float cell, float overhang, int count,
                                int& first, int& last) {
    // Clamped before the conversion, so that a layer far off screen cannot overflow an int.
    float top = float(count);
    // Tiles grow right and up from their cell, so only the low side is widened by the overhang.
    // For lo 100, hi 580, cell 32 and overhang 32, the range is 2 to 18. Off screen, first ends up
    // above last and the loops do not run.
    first = int(std::max(0.f, std::min(top, std::floor((lo - overhang) / cell))));
    last = int(std::max(-1.f, std::min(top - 1, std::floor(hi / cell))));
}

void TileMapLayer::draw(Renderer& renderer, const DrawState& state) {
    m_tilesDrawn = 0;
    const AffineTransform& t = state.transform;
    // A transform with zero determinant has no inverse, and visibleCells divides by the tile size.
    if (m_tileSize.width <= 0 || m_tileSize.height <= 0 || t.a * t.d - t.b * t.c == 0) return;
    // The screen as a box in layer coordinates.
    AffineTransform toLayer = t.inverse();
    // All four corners are needed because a rotated layer sees the screen as a tilted rectangle.
    Vec2 corners[4] = {toLayer.apply(Vec2(0, 0)), toLayer.apply(Vec2(kDesignWidth, 0)),
                       toLayer.apply(Vec2(0, kDesignHeight)),
                       toLayer.apply(Vec2(kDesignWidth, kDesignHeight))};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    int columns = int(m_layer.layerSize.width), rows = int(m_layer.layerSize.height);
    int firstColumn, lastColumn, firstRowUp, lastRowUp;  // rows counted from the bottom here
    visibleCells(x0, x1, m_tileSize.width, m_overhang.width, columns, firstColumn, lastColumn);
    visibleCells(y0, y1, m_tileSize.height, m_overhang.height, rows, firstRowUp, lastRowUp);

    Color4B color(state.color.r, state.color.g, state.color.b, state.opacity);
    for (int up = firstRowUp; up <= lastRowUp; ++up) {
        // Converts the upward row to the stored one: with 10 rows, up 0 reads row 9.
        size_t rowStart = size_t(rows - 1 - up) * size_t(columns);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            uint32_t gid = m_layer.gids[rowStart + size_t(column)];
            if (gid == 0) continue;
            const TileMapTileset* tileset = tilesetFor(gid);
            if (!tileset) continue;
            const Size& size = tileset->info.tileSize;
            Quad quad = tileQuad(t, float(column) * m_tileSize.width, float(up) * m_tileSize.height,
                                 size.width, size.height, m_layer.flags[rowStart + size_t(column)]);
            renderer.drawTexture(tileset->texture.get(), tileset->info.tileRect(gid), false, quad,
                                 color);
            ++m_tilesDrawn;
        }
    }
}

}  // namespace eng
