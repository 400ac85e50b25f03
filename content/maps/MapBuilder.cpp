/*
 * Draws tile maps from laid-out sections. The collision shapes are first reduced to a grid of cell
 * kinds, and the layer functions then read only that grid to choose tiles, while the object groups
 * are copied straight from the layout. Random choices come from one seeded sequence per map,
 * passed by reference from layer to layer, so the order of the calls decides the picture and a
 * rebuild repeats it. Background maps have no section behind them: they are drawn from wandering
 * ridge lines that repeat after a fixed number of columns. Rows count downwards from the top,
 * whereas layout coordinates count upwards.
 */
#include "content/maps/MapBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/maps/Tilesets.h"

namespace content::maps {

namespace {

using eng::Value;
using eng::ValueMap;

// A gid of 0 means an empty cell in a TMX map, so tile 0 of the sheet is stored as 1.
constexpr uint32_t kFirstGid = 1;
constexpr float kTile = static_cast<float>(kTileSize);
// The width is one 800 px screen plus the largest shift: 800 + 1600 = 2400, or 75 tiles.
constexpr int kBackgroundColumns = 75;  // 2400 px: the layer shifts by up to 1600 px
constexpr int kBackgroundPeriod = 50;   // and repeats every 1600 px
constexpr int kDecorationSpacing = 6;   // tiles between props of the decoration map

// A small deterministic random sequence (xorshift), the same on every platform.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_state(seed * 2654435761u + 0x9e3779b9u) {
        // Xorshift never leaves the state 0, so a seed that happens to hash to it is moved to 1.
        if (m_state == 0) m_state = 1;
    }
    uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Gives 0 to n - 1, and n must be above zero. Each call advances the shared state, so one roll
    // more or less changes everything drawn after it.
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

private:
    uint32_t m_state;
};

// The + 3 keeps the tutorial's level of -2 positive before the cast. The salt gives the two maps
// of a section different sequences: level 0, section 1 has seed 8329 with salt 1 and 16248 with
// salt 2.
uint32_t seedOf(int level, int section, int salt) {
    return static_cast<uint32_t>((level + 3) * 131 + section * 17 + salt * 7919);
}

// A grid of tiles being painted, stored row by row from the top, with a mirror flag beside each
// gid. A cell outside the grid reads as empty and ignores writes, so props may overhang the map's
// edge.
class TileLayer {
public:
    TileLayer(int cols, int rows)
        : m_cols(cols),
          m_rows(rows),
          m_gids(static_cast<size_t>(cols * rows), 0),
          m_flags(static_cast<size_t>(cols * rows), 0) {}

    bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < m_cols && r < m_rows; }
    bool empty(int c, int r) const { return !inside(c, r) || m_gids[index(c, r)] == 0; }
    void set(int c, int r, int tile, bool flipped = false) {
        if (!inside(c, r)) return;
        m_gids[index(c, r)] = kFirstGid + static_cast<uint32_t>(tile);
        // The flag is rewritten with each tile; otherwise a tile painted over a mirrored one would
        // inherit its mirroring.
        m_flags[index(c, r)] = flipped ? eng::kTmxFlipHorizontal : 0;
    }
    // A prop of several tiles whose bottom-left tile sits at (c, r).
    void setBlock(int c, int r, TileBlock block) {
        // With a height of 3 and r = 10 the block fills rows 8, 9 and 10. Its tiles must form a
        // rectangle in the sheet, since one row down adds kTilesetColumns to the tile number.
        for (int dy = 0; dy < block.h; ++dy) {
            for (int dx = 0; dx < block.w; ++dx) {
                set(c + dx, r - (block.h - 1) + dy, block.first + dy * kTilesetColumns + dx);
            }
        }
    }
    eng::TmxLayer toLayer(const std::string& name) const {
        eng::TmxLayer layer;
        layer.name = name;
        layer.layerSize = {static_cast<float>(m_cols), static_cast<float>(m_rows)};
        layer.gids = m_gids;
        layer.flags = m_flags;
        return layer;
    }

private:
    // Does no range check; callers test inside() first.
    size_t index(int c, int r) const { return static_cast<size_t>(r * m_cols + c); }

    int m_cols, m_rows;
    std::vector<uint32_t> m_gids;
    std::vector<uint8_t> m_flags;
};

// Empty and Water both count as not solid, so ground next to water is drawn with an open edge.
enum class CellKind : uint8_t { Empty, Ground, Platform, Wall, Slope, Water };

// What fills each 32-px cell of a section, worked out from its collision shapes.
class Occupancy {
public:
    explicit Occupancy(const SectionLayout& s)
        : m_cols(s.width / kTileSize),
          m_rows(s.height / kTileSize),
          m_kind(static_cast<size_t>(m_cols * m_rows), CellKind::Empty),
          m_slopeTile(static_cast<size_t>(m_cols * m_rows), 0),
          m_slopeFlip(static_cast<size_t>(m_cols * m_rows), false) {
        // The order sets who wins a shared cell, because put() keeps the first kind unless a wall
        // comes along: rectangles come before slopes, and water takes only what is still empty.
        for (const SolidRect& r : s.rects) addRect(r);
        for (const Slope& slope : s.slopes) addSlope(slope);
        for (const ProfileSegment& seg : s.profile) {
            if (seg.kind != TerrainPiece::Kind::Water) continue;
            // Water fills just the bottom row, with the end column left out: a segment from 320 to
            // 416 px covers columns 10, 11 and 12.
            for (int c = seg.x0 / kTileSize; c < seg.x1 / kTileSize; ++c)
                put(c, m_rows - 1, CellKind::Water);
        }
    }

    int cols() const { return m_cols; }
    int rows() const { return m_rows; }
    // Anything outside the grid is Empty, which lets the layer functions look at neighbours of
    // border cells without testing the range themselves.
    CellKind at(int c, int r) const {
        if (c < 0 || r < 0 || c >= m_cols || r >= m_rows) return CellKind::Empty;
        return m_kind[index(c, r)];
    }
    bool solid(int c, int r) const {
        CellKind k = at(c, r);
        return k != CellKind::Empty && k != CellKind::Water;
    }
    // Unlike at(), this reads the array directly, so ask only for a cell that at() has reported as
    // a slope.
    int slopeTile(int c, int r) const { return m_slopeTile[index(c, r)]; }
    bool slopeFlip(int c, int r) const { return m_slopeFlip[index(c, r)]; }
    // Row of the cell whose bottom edge is at y.
    int rowOf(float y) const { return m_rows - 1 - static_cast<int>(std::floor(y / kTile)); }

private:
    size_t index(int c, int r) const { return static_cast<size_t>(r * m_cols + c); }

    void put(int c, int r, CellKind kind) {
        if (c < 0 || r < 0 || c >= m_cols || r >= m_rows) return;
        CellKind& cell = m_kind[index(c, r)];
        // A wall replaces whatever is there; any other kind only fills an empty cell.
        if (cell == CellKind::Empty || kind == CellKind::Wall) cell = kind;
    }

    void addRect(const SolidRect& r) {
        CellKind kind = r.material == Material::Ground     ? CellKind::Ground
                        : r.material == Material::Platform ? CellKind::Platform
                                                           : CellKind::Wall;
        for (int c = 0; c < m_cols; ++c) {
            // A cell belongs to the rectangle when its centre does. Ground from 0 to 96 holds the
            // centres 16, 48 and 80 and so fills the three lowest rows. A shape that spans no
            // centre gets no tile.
            float cx = c * kTile + kTile / 2;
            if (cx < r.box.x || cx > r.box.right()) continue;
            for (int row = 0; row < m_rows; ++row) {
                float cy = (m_rows - 1 - row) * kTile + kTile / 2;
                if (cy > r.box.y && cy < r.box.top()) put(c, row, kind);
            }
        }
    }

    // Each column of a slope holds one sloped cell on earth; the sheet's tiles rise to the right
    // and are mirrored for slopes that fall.
    void addSlope(const Slope& s) {
        for (int c = static_cast<int>(s.box.x) / kTileSize; c * kTileSize < s.box.right(); ++c) {
            // surfaceAt is measured from the bottom of the slope's box, hence the added y.
            // Sampling both edges of the column tells how far it rises and in which direction.
            float left = s.box.y + s.surfaceAt(c * kTile);
            float right = s.box.y + s.surfaceAt((c + 1) * kTile);
            float low = std::min(left, right);
            float bottom = std::floor(low / kTile) * kTile;
            // Earth fills the column from the box's bottom up to the sloped cell, so no gap shows
            // beneath it.
            for (float y = s.box.y; y < bottom; y += kTile) put(c, rowOf(y), CellKind::Ground);
            int row = rowOf(bottom);
            float rise = std::abs(right - left);
            // A rise of a full tile takes the 45 degree tile. A gentler slope needs two: from 96
            // to 112 px the low end sits on the tile line, giving the low tile; from 112 to 128 it
            // lies 16 px above it, giving the high one.
            int tile = rise >= kTile      ? kTileSlope45
                       : low - bottom < 1 ? kTileSlopeLow
                                          : kTileSlopeHigh;
            put(c, row, CellKind::Slope);
            // put() may have left an earlier rectangle in place, or the cell may lie off the map.
            // The tile is recorded only where the cell really is a slope, which also keeps the
            // index in range.
            if (at(c, row) == CellKind::Slope) {
                m_slopeTile[index(c, row)] = tile;
                m_slopeFlip[index(c, row)] = left > right;
            }
        }
    }

    // The sizes are declared ahead of the vectors because members are initialised in this order
    // and the vectors are sized from them.
    int m_cols, m_rows;
    std::vector<CellKind> m_kind;
    std::vector<int> m_slopeTile;
    std::vector<bool> m_slopeFlip;
};

// The tile under a slope cell whose surface band runs into it, or -1.
int underSlopeTile(const Occupancy& o, int c, int r) {
    // This test also protects slopeTile below, which takes only cells inside the grid.
    if (o.at(c, r - 1) != CellKind::Slope) return -1;
    int above = o.slopeTile(c, r - 1);
    if (above == kTileSlope45) return kTileUnderSlope45;
    if (above == kTileSlopeLow) return kTileUnderSlopeLow;
    // The high half of a gentle slope ends here too: its cell needs no matching tile below.
    return -1;
}

// Terrain tiles: surface, earth and deep earth by depth, ends of ground stretches, platforms,
// walls, slopes and water.
TileLayer terrainLayer(const Occupancy& o) {
    TileLayer layer(o.cols(), o.rows());
    for (int r = 0; r < o.rows(); ++r) {
        for (int c = 0; c < o.cols(); ++c) {
            switch (o.at(c, r)) {
                case CellKind::Ground: {
                    // Depth below the ground's own surface; under a wall or a platform the
                    // earth goes on without a surface of its own.
                    int depth = 0;
                    // Walks up through earth and slopes; it stops at the top of the map at the
                    // latest, since cells above it are Empty.
                    while (o.at(c, r - depth - 1) == CellKind::Ground ||
                           o.at(c, r - depth - 1) == CellKind::Slope) {
                        ++depth;
                    }
                    // Ground directly under a wall or platform would count as surface; depth 1
                    // turns it into plain earth.
                    if (depth == 0 && o.solid(c, r - 1)) depth = 1;
                    int under = underSlopeTile(o, c, r);
                    if (under >= 0) {
                        // The tile takes the slope's own mirroring so that the band joins up, and
                        // it goes ahead of the edge tiles.
                        layer.set(c, r, under, o.slopeFlip(c, r - 1));
                        break;
                    }
                    // The map's left and right borders don't count as open, so ground running off
                    // the map shows no end there.
                    bool openLeft = c > 0 && !o.solid(c - 1, r);
                    bool openRight = c + 1 < o.cols() && !o.solid(c + 1, r);
                    // An edge tile has one open side. A column open on both sides gets the plain
                    // tiles instead.
                    bool edge = openLeft != openRight;
                    if (depth == 0) {
                        // The sheet's edge tile has its open side on the left and is mirrored when
                        // the ground ends on the right.
                        layer.set(c, r, edge ? kTileTopEdge : kTileTop, openRight && edge);
                    } else if (edge) {
                        layer.set(c, r, kTileSideEdge, openRight);
                    } else {
                        // Ground 160 px high is five cells deep: the surface, two of fill at
                        // depths 1 and 2, then two of deep earth.
                        layer.set(c, r, depth <= 2 ? kTileFill : kTileDeep);
                    }
                    break;
                }
                case CellKind::Platform: {
                    bool left = o.at(c - 1, r) != CellKind::Platform;
                    bool right = o.at(c + 1, r) != CellKind::Platform;
                    // A platform one cell wide has both ends open and gets the middle tile. Here
                    // the map's border does count as an end, unlike for ground.
                    int tile = left && !right   ? kTilePlatformLeft
                               : right && !left ? kTilePlatformRight
                                                : kTilePlatformMid;
                    layer.set(c, r, tile);
                    break;
                }
                case CellKind::Wall:
                    layer.set(c, r, o.solid(c, r - 1) ? kTileBlock : kTileBlockTop);
                    break;
                case CellKind::Slope:
                    layer.set(c, r, o.slopeTile(c, r), o.slopeFlip(c, r));
                    break;
                case CellKind::Water:
                    layer.set(c, r, kTileWaterTop);
                    break;
                case CellKind::Empty:
                    break;
            }
        }
    }
    return layer;
}

// Cells of open air right above a ground surface (not a platform or wall): where small things
// can stand.
bool groundSurfaceBelow(const Occupancy& o, int c, int r) {
    // Slopes don't qualify, so small things stand on level earth only, and the bottom row has
    // nothing beneath it to stand on.
    return o.at(c, r) == CellKind::Empty && r + 1 < o.rows() && o.at(c, r + 1) == CellKind::Ground;
}

// Tells whether the block fits with its bottom row at r: each column needs ground right below, and
// each cell must be free. The test for r - dy < 0 is needed because at() calls cells above the map
// Empty.
bool airBlock(const Occupancy& o, int c, int r, TileBlock block) {
    for (int dx = 0; dx < block.w; ++dx) {
        if (!groundSurfaceBelow(o, c + dx, r)) return false;
        for (int dy = 0; dy < block.h; ++dy) {
            if (o.at(c + dx, r - dy) != CellKind::Empty || r - dy < 0) return false;
        }
    }
    return true;
}

// Small things on the ground: tufts, flowers and pebbles; vines under platforms and cracks in
// the earth when no layer of their own holds them.
TileLayer detailLayer(const Occupancy& o, Dice& dice, bool vines, bool cracks) {
    TileLayer layer(o.cols(), o.rows());
    constexpr int kChoices[] = {kTileTuft, kTileTuft2, kTileFlower, kTilePebble};
    for (int r = 0; r < o.rows(); ++r) {
        for (int c = 0; c < o.cols(); ++c) {
            // One roll serves all the tests on a cell: 0 to 3 choose a ground detail, 7 to 9 a
            // vine and 9 a crack. Rolling before any test means that switching vines or cracks off
            // leaves the later rolls as they were.
            int roll = dice.below(10);
            if (groundSurfaceBelow(o, c, r) && roll < 4) layer.set(c, r, kChoices[roll]);
            bool underPlatform =
                o.at(c, r) == CellKind::Empty && o.at(c, r - 1) == CellKind::Platform;
            if (vines && underPlatform && roll >= 7) layer.set(c, r, kTileVine);
            bool earth = o.at(c, r) == CellKind::Ground && o.solid(c, r - 1);
            if (cracks && earth && roll == 9) layer.set(c, r, kTileCrack);
        }
    }
    return layer;
}

// A soft shadow in the air right under each platform.
TileLayer shadeLayer(const Occupancy& o) {
    TileLayer layer(o.cols(), o.rows());
    for (int r = 0; r < o.rows(); ++r) {
        for (int c = 0; c < o.cols(); ++c) {
            if (o.at(c, r) == CellKind::Empty && o.at(c, r - 1) == CellKind::Platform) {
                layer.set(c, r, kTileShade);
            }
        }
    }
    return layer;
}

// Cracks appear only in earth that has something solid above it, in about one such cell in nine.
// The roll is made for those cells alone, so the terrain's shape affects how far the sequence
// advances.
TileLayer crackLayer(const Occupancy& o, Dice& dice) {
    TileLayer layer(o.cols(), o.rows());
    for (int r = 0; r < o.rows(); ++r) {
        for (int c = 0; c < o.cols(); ++c) {
            bool earth = o.at(c, r) == CellKind::Ground && o.solid(c, r - 1);
            if (earth && dice.below(9) == 0) layer.set(c, r, kTileCrack);
        }
    }
    return layer;
}

// Fences, posts, sprouts, stumps and the odd sign, standing on the ground behind the hero.
TileLayer propLayer(const Occupancy& o, Dice& dice) {
    TileLayer layer(o.cols(), o.rows());
    constexpr int kProps[] = {kTileFence, kTilePost, kTileSprout, kTileStump, kTileSign};
    for (int r = 0; r < o.rows(); ++r) {
        for (int c = 0; c < o.cols(); ++c) {
            // About one spot in fourteen gets a prop, and only then is a second roll spent on
            // which one.
            if (groundSurfaceBelow(o, c, r) && dice.below(14) == 0)
                layer.set(c, r, kProps[dice.below(5)]);
        }
    }
    return layer;
}

// Tall grass in front of the hero's feet.
TileLayer frontLayer(const Occupancy& o, Dice& dice) {
    TileLayer layer(o.cols(), o.rows());
    for (int r = 0; r < o.rows(); ++r) {
        for (int c = 0; c < o.cols(); ++c) {
            if (groundSurfaceBelow(o, c, r) && dice.below(9) == 0) layer.set(c, r, kTileFrontGrass);
        }
    }
    return layer;
}

// Hangs a vine in about a third of the cells right below platforms. Maps that use this layer call
// detailLayer without vines, so the two don't double up.
TileLayer vineLayer(const Occupancy& o, Dice& dice) {
    TileLayer layer(o.cols(), o.rows());
    for (int r = 0; r < o.rows(); ++r) {
        for (int c = 0; c < o.cols(); ++c) {
            bool under = o.at(c, r) == CellKind::Empty && o.at(c, r - 1) == CellKind::Platform;
            if (under && dice.below(3) == 0) layer.set(c, r, kTileVine);
        }
    }
    return layer;
}

// Big props standing on flat ground, spaced apart: trees, pillars and boulders, or bushes and
// rocks for the nearer row.
TileLayer scenery(const Occupancy& o, Dice& dice, bool far) {
    TileLayer layer(o.cols(), o.rows());
    // The tree is listed twice to make it come up in half of the picks.
    const TileBlock kFar[] = {kTreeBlock, kPillarBlock, kBoulderBlock, kTreeBlock};
    const TileBlock kNear[] = {{kTileBushLeft, 2, 1}, {kTileRockLeft, 2, 1}};
    // The loop has no step of its own; the last line of the body moves c on, by 1 after a miss or
    // by a whole gap after a hit.
    for (int c = dice.below(kDecorationSpacing); c < o.cols();) {
        TileBlock block = far ? kFar[dice.below(4)] : kNear[dice.below(2)];
        bool placed = false;
        // Searching from the top puts the prop on the highest ground that has room, with one prop
        // at most for each starting column.
        for (int r = 0; r < o.rows() && !placed; ++r) {
            if (airBlock(o, c, r, block)) {
                layer.setBlock(c, r, block);
                placed = true;
            }
        }
        // After a prop, 6 to 11 tiles stay free: a block 2 wide at column 4 with a roll of 3 leads
        // to 4 + 2 + 6 + 3 = 15.
        c += placed ? block.w + kDecorationSpacing + dice.below(kDecorationSpacing) : 1;
    }
    return layer;
}

// Sets up a map with the theme's sheet as its single tileset. Its first gid has to be the one
// TileLayer::set adds, or the tiles would be shifted.
eng::TmxMapInfo emptyMap(int cols, int rows, Theme theme) {
    eng::TmxMapInfo map;
    map.mapSize = {static_cast<float>(cols), static_cast<float>(rows)};
    map.tileSize = {kTile, kTile};
    eng::TmxTileset tiles;
    tiles.name = themeName(theme);
    tiles.firstGid = kFirstGid;
    tiles.tileSize = {kTile, kTile};
    tiles.imageSource = tilesetSource(theme);
    tiles.imagePath = tilesetPath(theme);
    tiles.imageSize = {static_cast<float>(kTilesetColumns * kTileSize),
                       static_cast<float>(kTilesetRows * kTileSize)};
    map.tilesets.push_back(tiles);
    return map;
}

ValueMap geometry(const Box& box, const std::string& name) {
    ValueMap object;
    object["x"] = Value(box.x);
    object["y"] = Value(box.y);
    object["width"] = Value(box.w);
    object["height"] = Value(box.h);
    if (!name.empty()) object["name"] = Value(name);
    return object;
}

const char* materialName(Material m) {
    switch (m) {
        case Material::Ground:
            return "ground";
        case Material::Platform:
            return "platform";
        case Material::Wall:
            return "wall";
    }
    return "";
}

eng::TmxObjectGroup rectGroup(const SectionLayout& s) {
    eng::TmxObjectGroup group;
    group.name = "pengzhuang";
    // The rectangles keep the layout's order, highest top first; sorting them differently would
    // change which one is hit first.
    for (const SolidRect& r : s.rects)
        group.objects.push_back(Value(geometry(r.box, materialName(r.material))));
    return group;
}

eng::TmxObjectGroup slopeGroup(const SectionLayout& s) {
    eng::TmxObjectGroup group;
    group.name = "zuobiao3";
    for (const Slope& slope : s.slopes) {
        ValueMap object = geometry(slope.box, slope.risesRight ? "slope up" : "slope down");
        object["poid"] = Value(slope.risesRight ? 0 : 1);
        group.objects.push_back(Value(object));
    }
    return group;
}

eng::TmxObjectGroup objectGroup(const SectionLayout& s) {
    eng::TmxObjectGroup group;
    group.name = "zuobiao1";
    for (const PlacedObject& o : s.objects) {
        ValueMap object = geometry(o.box, objectName(o.type));
        // The properties go in after the geometry, so one with the same key would replace the
        // worked-out value.
        for (const auto& [key, value] : o.properties) object[key] = value;
        group.objects.push_back(Value(object));
    }
    return group;
}

// Puts spawns and escort waves into one group, as points without size. They carry different keys,
// and their ids come from spawnId and waveId respectively.
eng::TmxObjectGroup spawnGroup(const SectionLayout& s) {
    eng::TmxObjectGroup group;
    group.name = "zuobiao2";
    for (const PlacedSpawn& p : s.spawns) {
        ValueMap object = geometry({p.x, p.y, 0, 0}, monsterName(p.kind));
        object["id"] = Value(spawnId(p.kind));
        object["time"] = Value(p.time);
        object["num"] = Value(p.num);
        object["z"] = Value(p.z);
        if (p.kind == 4) object["dist"] = Value(p.dist);
        // The range and the two time limits are written only for a spawn with a number set; with
        // num 0 the keys are absent rather than zero.
        if (p.num != 0) {
            object["range"] = Value(p.range);
            object["timemax"] = Value(p.timeMax);
            object["timmin"] = Value(p.timeMin);
        }
        group.objects.push_back(Value(object));
    }
    for (const PlacedWave& w : s.waves) {
        // A wave has no x of its own and enters at the map's right or left border.
        float x = w.fromRight ? static_cast<float>(s.width) : 0.f;
        ValueMap object = geometry({x, w.y, 0, 0}, monsterName(w.kind));
        object["id"] = Value(waveId(w.kind));
        object["wave"] = Value(w.wave);
        object["num"] = Value(w.count);
        object["toward"] = Value(w.fromRight ? 1 : 0);
        group.objects.push_back(Value(object));
    }
    return group;
}

}  // namespace

// These names are paired by position with the layers made in buildMainMap, so both lists must keep
// the same length and order.
std::vector<std::string> mainLayerNames(int level) {
    switch (mainLayerCount(level)) {
        case 8:
            return {"far", "back", "shade", "terrain", "cracks", "detail", "front", "vines"};
        case 3:
            return {"back", "terrain", "detail"};
        default:
            return {"back", "terrain", "detail", "front"};
    }
}

eng::TmxMapInfo buildMainMap(const SectionLayout& s) {
    Occupancy o(s);
    eng::TmxMapInfo map = emptyMap(o.cols(), o.rows(), s.theme);
    Dice dice(seedOf(s.level, s.section, 1));
    std::vector<std::string> names = mainLayerNames(s.level);
    std::vector<TileLayer> layers;
    if (names.size() == 8) {
        // The calls in a braced list run from left to right, which fixes the order in which the
        // layers draw from the dice. Plain function arguments would not give that guarantee, and
        // reordering the list changes the random layers.
        layers = {scenery(o, dice, true), propLayer(o, dice),  shadeLayer(o),
                  terrainLayer(o),        crackLayer(o, dice), detailLayer(o, dice, false, false),
                  frontLayer(o, dice),    vineLayer(o, dice)};
    } else if (names.size() == 3) {
        layers = {propLayer(o, dice), terrainLayer(o), detailLayer(o, dice, true, true)};
    } else {
        layers = {propLayer(o, dice), terrainLayer(o), detailLayer(o, dice, true, true),
                  frontLayer(o, dice)};
    }
    for (size_t i = 0; i < layers.size(); ++i) map.layers.push_back(layers[i].toLayer(names[i]));
    map.objectGroups = {rectGroup(s), slopeGroup(s), objectGroup(s), spawnGroup(s)};
    return map;
}

eng::TmxMapInfo buildDecorationMap(const SectionLayout& s) {
    Occupancy o(s);
    eng::TmxMapInfo map = emptyMap(o.cols(), o.rows(), s.theme);
    // Salt 2 sets this sequence apart from the main map's, and the far row is drawn first because
    // both rows share the dice.
    Dice dice(seedOf(s.level, s.section, 2));
    map.layers.push_back(scenery(o, dice, true).toLayer("far"));
    map.layers.push_back(scenery(o, dice, false).toLayer("near"));
    return map;
}

// Lists the eight maps "a1" to "d2" that backgroundMapPath can name; the letter selects the theme
// and the number the variant.
std::vector<BackgroundMap> backgroundMaps() {
    std::vector<BackgroundMap> maps;
    const Theme kThemes[] = {Theme::Grass, Theme::Desert, Theme::Swamp, Theme::Snow};
    for (int letter = 0; letter < 4; ++letter) {
        for (int variant = 1; variant <= 2; ++variant) {
            std::string name =
                std::string(1, static_cast<char>('a' + letter)) + std::to_string(variant);
            maps.push_back({"Tile/" + name + "levmg.tmx", kThemes[letter], variant});
        }
    }
    return maps;
}

namespace {

// A periodic ridge line: heights (in tiles) per column that wander between low and high and
// meet again after one period.
std::vector<int> ridge(Dice& dice, int low, int high) {
    std::vector<int> h(kBackgroundPeriod);
    int current = (low + high) / 2;
    for (int c = 0; c < kBackgroundPeriod; ++c) {
        int remaining = kBackgroundPeriod - c;
        int back = (low + high) / 2 - current;
        // Steps at random by -1, 0 or 1 while there is time, then heads for the middle height once
        // the distance uses up the columns left. At column 47, with 3 remaining and 2 to go, each
        // step is forced. The last column thus ends on the middle, at most one tile from the
        // first.
        int step = std::abs(back) >= remaining - 1 ? (back > 0) - (back < 0) : dice.below(3) - 1;
        current = std::clamp(current + step, low, high);
        h[static_cast<size_t>(c)] = current;
    }
    // No lone column sticks out or dips in: a slope tile can only rise or fall on one side.
    for (bool changed = true; changed;) {
        changed = false;
        for (int c = 0; c < kBackgroundPeriod; ++c) {
            int& here = h[static_cast<size_t>(c)];
            // Neighbours wrap round the period, and adding it before the modulo keeps the index of
            // column 0 from going negative: it becomes 49.
            int before = h[static_cast<size_t>((c + kBackgroundPeriod - 1) % kBackgroundPeriod)];
            int after = h[static_cast<size_t>((c + 1) % kBackgroundPeriod)];
            int level = here > before && here > after   ? std::max(before, after)
                        : here < before && here < after ? std::min(before, after)
                                                        : here;
            changed = changed || level != here;
            here = level;
        }
    }
    return h;
}

// Paints one ridge across the full width by reading the heights modulo the period. A height of 5
// in 15 rows puts the surface in row 10 and fill in rows 11 to 14.
void drawRidge(TileLayer& layer, const std::vector<int>& h, int rows, int top, int slope, int fill,
               TileBlock peak, Dice& dice) {
    for (int c = 0; c < kBackgroundColumns; ++c) {
        int p = c % kBackgroundPeriod;
        int here = h[static_cast<size_t>(p)];
        int before = h[static_cast<size_t>((p + kBackgroundPeriod - 1) % kBackgroundPeriod)];
        int after = h[static_cast<size_t>((p + 1) % kBackgroundPeriod)];
        int surface = rows - here;
        for (int r = surface + 1; r < rows; ++r) layer.set(c, r, fill);
        // The higher column of a step carries the slope, mirrored when the drop is on its right.
        // This relies on ridge() leaving no column above both its neighbours.
        if (here > before) {
            layer.set(c, surface, slope);
        } else if (here > after) {
            layer.set(c, surface, slope, true);
        } else {
            layer.set(c, surface, top);
        }
    }
    // Peaks on a few flat tops, at the same places in every period.
    for (int p = 0; p + 1 < kBackgroundPeriod; ++p) {
        bool flat = h[static_cast<size_t>(p)] == h[static_cast<size_t>(p + 1)];
        // The dice are rolled only for two neighbouring columns of equal height, and one such pair
        // in seven gets a peak.
        if (!flat || dice.below(7) != 0) continue;
        for (int c = p; c < kBackgroundColumns; c += kBackgroundPeriod) {
            layer.setBlock(c, rows - h[static_cast<size_t>(p)] - 1, peak);
        }
        // Skips the pair's second column, so the next peak cannot begin there.
        ++p;
    }
}

}  // namespace

eng::TmxMapInfo buildBackgroundMap(const BackgroundMap& bg) {
    int rows = kScreenHeight / kTileSize;
    eng::TmxMapInfo map = emptyMap(kBackgroundColumns, rows, bg.theme);
    // Ten times the theme plus the variant gives each of the eight maps a seed of its own.
    Dice dice(static_cast<uint32_t>(static_cast<int>(bg.theme) * 10 + bg.variant));
    TileLayer clouds(kBackgroundColumns, rows), far(kBackgroundColumns, rows),
        nearHills(kBackgroundColumns, rows);
    // Clouds start 9 to 14 columns apart. The bound keeps both tiles of a cloud inside the period,
    // so none is cut at the seam.
    for (int p = dice.below(6); p + 1 < kBackgroundPeriod; p += 9 + dice.below(6)) {
        int r = 1 + dice.below(4);
        // The copy one period on, such as column 60 for column 10, makes the picture match when
        // the layer jumps back.
        for (int c = p; c < kBackgroundColumns; c += kBackgroundPeriod) {
            clouds.setBlock(c, r, {kTileCloudLeft, 2, 1});
        }
    }
    bool tall = bg.variant == 2;
    // Variant 2 has higher hills: 6 to 10 tiles instead of 5 to 8 at the back, and up to 6 instead
    // of 5 in front.
    drawRidge(far, ridge(dice, tall ? 6 : 5, tall ? 10 : 8), rows, kTileFarTop, kTileFarSlope,
              kTileFarFill, kFarPeakBlock, dice);
    drawRidge(nearHills, ridge(dice, 2, tall ? 6 : 5), rows, kTileNearTop, kTileNearSlope,
              kTileNearFill, kNearPeakBlock, dice);
    // Layers are drawn in list order, so the near hills have to come last to cover the far ones.
    map.layers = {clouds.toLayer("clouds"), far.toLayer("far"), nearHills.toLayer("near")};
    return map;
}

}  // namespace content::maps
