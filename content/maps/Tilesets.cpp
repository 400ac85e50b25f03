/*
 * Draws the tile sheet of one theme as a single image, from flat shapes in code. The public entry
 * point looks up the theme's colours once and hands the sheet to one drawing function after
 * another. Single tiles are painted on a small canvas that is copied into the sheet when its scope
 * ends, while props wider or taller than a tile are painted on a larger canvas and copied as a
 * block. Tile indices run row by row across the sheet. Many coordinates are plain numbers laid out
 * for a 32-pixel tile, so they do not follow a change of kTileSize.
 */
#include "content/maps/Tilesets.h"

#include <array>

#include "content/Palette.h"
#include "content/maps/LevelRules.h"

namespace content::maps {

namespace {

namespace pal = palette;
using eng::Color4B;
using eng::Vec2;

constexpr float T = static_cast<float>(kTileSize);
// Height of the surface band. Flat ground, slopes and the tiles under slopes share it, so the band
// keeps its vertical thickness where they meet.
constexpr float kTopBand = 9.f;
constexpr float kEdge = 3.f;

// Colours of one theme. Every tile of the sheet is drawn from these.
struct ThemeColors {
    // colorsOf fills these fields by position, so reordering them or inserting one shifts the
    // colours of every theme without a compile error where the types match.
    Color4B top, fill, deep, accentTop;  // ground surface, earth, deep earth, surface highlight
    // Water is partly transparent in every theme, and it also colours the glowing crack in deep
    // earth when embers is set.
    Color4B platform, block, water;
    // Leaf does more than foliage: drawTree and drawPillar also use it for the factory's chimney
    // and pipes.
    Color4B leaf, trunk, rock, flower;
    Color4B far, nearHill, cloud;
    // Both flags come last and default to false, so a theme that needs neither leaves them out of
    // its list.
    bool stripes = false;  // factory floors carry hazard stripes
    bool embers = false;   // volcanic earth glows
};

ThemeColors colorsOf(Theme theme) {
    switch (theme) {
        case Theme::Grass:
            return {pal::kGrass,          pal::kEarth,         pal::shade(pal::kEarth, -0.3f),
                    pal::kLeaf,           {168, 116, 64, 255}, pal::kStone,
                    {64, 136, 214, 210},  pal::kMoss,          {112, 76, 46, 255},
                    pal::kStone,          pal::kGold,          {150, 204, 158, 255},
                    {104, 166, 110, 255}, pal::kWhite};
        case Theme::Desert:
            return {{236, 202, 122, 255}, {206, 148, 84, 255}, {160, 102, 58, 255},
                    {250, 226, 160, 255}, {150, 100, 60, 255}, {204, 164, 104, 255},
                    {56, 170, 170, 210},  {92, 152, 80, 255},  {124, 92, 60, 255},
                    {182, 132, 92, 255},  pal::kEnemyRed,      {242, 214, 164, 255},
                    {222, 174, 112, 255}, {255, 248, 232, 255}};
        case Theme::Swamp:
            return {{78, 124, 66, 255},   {72, 64, 48, 255},   {44, 40, 34, 255},
                    {110, 160, 84, 255},  {104, 82, 52, 255},  {92, 112, 92, 255},
                    {70, 112, 84, 220},   {48, 108, 70, 255},  {82, 62, 42, 255},
                    {104, 112, 104, 255}, pal::kViolet,        {92, 132, 124, 255},
                    {60, 100, 92, 255},   {214, 226, 222, 255}};
        case Theme::Snow:
            return {{240, 246, 252, 255}, {150, 170, 204, 255}, {108, 124, 164, 255},
                    pal::kWhite,          {182, 214, 242, 255}, {170, 200, 232, 255},
                    {120, 182, 232, 210}, {60, 112, 92, 255},   {102, 82, 62, 255},
                    {142, 152, 172, 255}, pal::kEnemyRed,       {212, 226, 246, 255},
                    {172, 192, 224, 255}, pal::kWhite};
        case Theme::Factory:
            return {{150, 152, 162, 255},
                    {90, 92, 104, 255},
                    {60, 62, 72, 255},
                    {196, 198, 206, 255},
                    {122, 126, 138, 255},
                    {118, 104, 90, 255},
                    {124, 204, 64, 210},
                    {132, 134, 146, 255},
                    {92, 92, 104, 255},
                    {104, 104, 114, 255},
                    pal::kEmber,
                    {124, 124, 144, 255},
                    {84, 84, 104, 255},
                    {206, 210, 220, 255},
                    true,
                    false};
        case Theme::Volcano:
            return {{78, 54, 54, 255},
                    {62, 46, 46, 255},
                    {40, 28, 30, 255},
                    {210, 70, 44, 255},
                    {94, 72, 66, 255},
                    {52, 42, 52, 255},
                    {244, 112, 32, 230},
                    {94, 72, 62, 255},
                    {72, 52, 42, 255},
                    {94, 72, 72, 255},
                    pal::kEmber,
                    {156, 74, 62, 255},
                    {112, 52, 46, 255},
                    {188, 160, 156, 255},
                    false,
                    true};
    }
    // Reached only when the value matches none of the cases above; such a theme gets the grass
    // colours.
    return colorsOf(Theme::Grass);
}

// Draws one tile on a canvas of its own, so that nothing spills into the neighbours, and puts
// it into the sheet when done. Coordinates are relative to the tile's top-left corner.
class Cell {
public:
    // The index is split into column and row: index kTilesetColumns + 2 lands at x = 2 *
    // kTileSize, y = kTileSize. The sheet is held by reference and must outlive the cell.
    Cell(Canvas& sheet, int index)
        : m_sheet(sheet),
          m_tile(kTileSize, kTileSize),
          m_x(index % kTilesetColumns * kTileSize),
          m_y(index / kTilesetColumns * kTileSize) {}
    // The tile reaches the sheet only here, so the end of the enclosing scope decides when it is
    // written. That is why the drawing functions put each cell in its own braces or loop body.
    ~Cell() { m_sheet.blit(m_tile, m_x, m_y); }
    // A copy would write its tile to the sheet a second time when destroyed.
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;

    void rect(float x, float y, float w, float h, Color4B col) { m_tile.fillRect(x, y, w, h, col); }
    void ellipse(float cx, float cy, float rx, float ry, Color4B col) {
        m_tile.fillEllipse(cx, cy, rx, ry, col);
    }
    void line(float x0, float y0, float x1, float y1, float t, Color4B col) {
        m_tile.line({x0, y0}, {x1, y1}, t, col);
    }
    void polygon(const std::vector<Vec2>& points, Color4B col) { m_tile.fillPolygon(points, col); }

private:
    Canvas& m_sheet;
    Canvas m_tile;
    int m_x, m_y;
};

// A few fixed specks so that earth does not look flat.
void specks(Cell& cell, Color4B col) {
    // The specks span x 4 to 29 and y 5 to 29, so none touches a tile border and no cut speck
    // shows where tiles repeat.
    constexpr std::array<Vec2, 5> kSpots = {{{6, 8}, {20, 5}, {13, 19}, {26, 24}, {4, 27}}};
    for (const Vec2& p : kSpots) cell.rect(p.x, p.y, 3, 2, col);
}

// Call this after the fill and the specks. The band has to cover the speck at y 5 and the upper
// part of the one at y 8.
void surfaceBand(Cell& cell, const ThemeColors& k) {
    cell.rect(0, 0, T, kTopBand, k.top);
    cell.rect(0, 0, T, 2, k.accentTop);
    if (k.stripes) {
        // Each stripe is a slanted patch just below the band, from y 9 to 13. The step of 16 gives
        // two per tile, at x 0 and 16, and the second ends at x 28, so the pattern carries on
        // evenly into the next tile.
        for (float x = 0; x < T; x += 16)
            cell.polygon(
                {{x, kTopBand}, {x + 8, kTopBand}, {x + 12, kTopBand + 4}, {x + 4, kTopBand + 4}},
                pal::kGold);
    }
    if (k.embers) cell.rect(0, kTopBand, T, 2, k.accentTop);
}

void drawGround(Canvas& c, const ThemeColors& k) {
    Color4B speck = pal::shade(k.fill, -0.18f);
    Color4B rim = pal::shade(k.fill, -0.45f);
    {
        Cell t(c, kTileFill);
        t.rect(0, 0, T, T, k.fill);
        specks(t, speck);
    }
    {
        Cell t(c, kTileDeep);
        t.rect(0, 0, T, T, k.fill);
        t.rect(0, 0, T, T, pal::withAlpha(k.deep, 150));
        specks(t, pal::shade(k.deep, -0.2f));
        if (k.embers) t.line(4, 26, 22, 14, 2, k.water);
    }
    {
        Cell t(c, kTileTop);
        t.rect(0, 0, T, T, k.fill);
        specks(t, speck);
        surfaceBand(t, k);
    }
    {
        Cell t(c, kTileSideEdge);
        t.rect(kEdge, 0, T - kEdge, T, k.fill);
        specks(t, speck);
        t.rect(0, 0, kEdge, T, rim);
    }
    {
        Cell t(c, kTileTopEdge);
        // The upper left corner is cut off between (6, 0) and (0, 6). The band below repeats the
        // same cut, and the rim starts at y 6, where the cut ends; otherwise the corner would be
        // filled again.
        t.polygon({{6, 0}, {T, 0}, {T, T}, {0, T}, {0, 6}}, k.fill);
        specks(t, speck);
        t.polygon({{6, 0}, {T, 0}, {T, kTopBand}, {0, kTopBand}, {0, 6}}, k.top);
        t.rect(0, 6, kEdge, T - 6, rim);
    }
}

// A slope cell: earth under the line from (0, y0) to (T, y1), the surface band along it.
void slopeCell(Canvas& c, int index, float y0, float y1, const ThemeColors& k) {
    Cell t(c, index);
    // y grows downwards, so y0 > y1 gives a slope that rises to the right. With y0 = T the left
    // part of the band falls below the cell and is lost here; underSlopeCell draws that remainder.
    t.polygon({{0, y0}, {T, y1}, {T, T}, {0, T}}, k.fill);
    t.polygon({{0, y0}, {T, y1}, {T, y1 + kTopBand}, {0, y0 + kTopBand}}, k.top);
    t.line(0, y0, T, y1, 2, k.accentTop);
}

// The band of a slope cell whose line reaches the cell's bottom runs on into the cell below.
void underSlopeCell(Canvas& c, int index, float bandEnd, const ThemeColors& k) {
    Cell t(c, index);
    t.rect(0, 0, T, T, k.fill);
    specks(t, pal::shade(k.fill, -0.18f));
    // bandEnd is the x at which the lower border of the band leaves the slope cell above. For the
    // 45 degree slope that border runs from y 41 to y 9 across 32 pixels and crosses y 32 at x 9,
    // which is kTopBand. At half the steepness it crosses at x 18, hence 2 * kTopBand.
    t.polygon({{0, 0}, {bandEnd, 0}, {0, kTopBand}}, k.top);
}

void drawSlopes(Canvas& c, const ThemeColors& k) {
    slopeCell(c, kTileSlope45, T, 0, k);
    // The low and high cells form one gentle slope over two tiles and must meet at T / 2. Only the
    // low one needs a tile beneath: the band of the high one starts at T / 2 and ends at y 25,
    // still inside its cell.
    slopeCell(c, kTileSlopeLow, T, T / 2, k);
    slopeCell(c, kTileSlopeHigh, T / 2, 0, k);
    underSlopeCell(c, kTileUnderSlope45, kTopBand, k);
    underSlopeCell(c, kTileUnderSlopeLow, 2 * kTopBand, k);
}

void drawPlatforms(Canvas& c, const ThemeColors& k) {
    Color4B dark = pal::shade(k.platform, -0.35f);
    Color4B light = pal::shade(k.platform, 0.25f);
    for (int index : {kTilePlatformLeft, kTilePlatformMid, kTilePlatformRight}) {
        Cell t(c, index);
        // The end pieces are inset by 3 pixels on their outer side, and the dark cap drawn last
        // fills that gap. The middle piece keeps the full width so that it joins its neighbours.
        float x0 = index == kTilePlatformLeft ? 3.f : 0.f;
        float x1 = index == kTilePlatformRight ? T - 3.f : T;
        t.rect(x0, 0, x1 - x0, 22, k.platform);
        t.rect(x0, 0, x1 - x0, 3, light);
        t.rect(x0, 19, x1 - x0, 3, dark);
        t.line(x0 + 10, 4, x0 + 10, 18, 1.5f, dark);
        if (index != kTilePlatformMid)
            t.rect(index == kTilePlatformLeft ? 0 : T - 3, 0, 3, 22, dark);
    }
}

void drawBlocks(Canvas& c, const ThemeColors& k) {
    Color4B mortar = pal::shade(k.block, -0.4f);
    for (int index : {kTileBlockTop, kTileBlock}) {
        Cell t(c, index);
        // The whole tile starts as mortar, and the bricks laid on it leave the joints visible.
        t.rect(0, 0, T, T, mortar);
        for (int row = 0; row < 2; ++row) {
            // The second row is shifted by half a brick. Its first brick has x = -8, so its left
            // side is clamped to 0 and its width cut from 14 to 6; its last starts at 25 and is
            // cut by the tile's right border.
            float off = row % 2 == 0 ? 0.f : -8.f;
            for (float x = off; x < T; x += 16) {
                t.rect(std::max(0.f, x + 1), row * 16.f + 1, 14.f + std::min(0.f, x), 14, k.block);
            }
        }
        // Comes last because it has to cover the mortar line and the upper edge of the first row
        // of bricks.
        if (index == kTileBlockTop) t.rect(0, 0, T, 4, pal::shade(k.block, 0.3f));
    }
}

void drawWater(Canvas& c, const ThemeColors& k) {
    {
        Cell t(c, kTileWater);
        t.rect(0, 0, T, T, k.water);
    }
    // This cell lives until the function returns, so its tile is written after the shade tile
    // below.
    Cell t(c, kTileWaterTop);
    t.rect(0, 8, T, T - 8, k.water);
    // Two wave crests per tile, centred at x 8 and 24 and rising to y 4. The spacing of 16
    // continues across tile borders.
    for (float x = 0; x < T; x += 16) t.ellipse(x + 8, 8, 8, 4, k.water);
    t.line(2, 7, 12, 7, 2, pal::withAlpha(pal::kWhite, 160));
    {
        Cell s(c, kTileShade);
        s.rect(0, 0, T, T, pal::withAlpha(pal::kInk, 70));
    }
}

// These tiles get no background fill. Plants, pebbles and the sign stand on the bottom edge of the
// cell, while the vine starts at y 0 and hangs down.
void drawDetails(Canvas& c, const ThemeColors& k) {
    Color4B blade = pal::shade(k.top, -0.15f);
    {
        Cell t(c, kTileTuft);
        // The lean depends on the distance from x 14: the blades at 8, 14 and 20 shift by -3, 0
        // and 3 at the tip, so the tuft fans out.
        for (float x : {8.f, 14.f, 20.f}) t.line(x, T, x + (x - 14) / 2, 20, 2, blade);
    }
    {
        Cell t(c, kTileTuft2);
        for (float x : {4.f, 10.f, 22.f, 27.f}) t.line(x, T, x + 2, 22, 2, blade);
    }
    {
        Cell t(c, kTileFlower);
        t.line(16, T, 16, 18, 2, k.leaf);
        t.ellipse(16, 16, 5, 5, k.flower);
        t.ellipse(16, 16, 2, 2, pal::kPaper);
    }
    {
        Cell t(c, kTilePebble);
        t.ellipse(10, 29, 5, 3, k.rock);
        t.ellipse(21, 30, 4, 2, pal::shade(k.rock, -0.2f));
    }
    {
        Cell t(c, kTileFrontGrass);
        // These blades are 20 pixels tall, against 12 and 10 for the tufts, and slightly
        // transparent.
        for (float x : {3.f, 9.f, 15.f, 21.f, 27.f})
            t.line(x, T, x + 3, 12, 2.5f, pal::withAlpha(blade, 220));
    }
    {
        Cell t(c, kTileVine);
        t.line(12, 0, 10, 26, 2, k.leaf);
        t.ellipse(10, 14, 3, 2, k.leaf);
        t.ellipse(11, 24, 3, 2, k.leaf);
        t.line(22, 0, 23, 14, 2, k.leaf);
    }
    {
        Cell t(c, kTileCrack);
        Color4B dark = pal::withAlpha(pal::shade(k.fill, -0.6f), 200);
        t.line(6, 4, 12, 14, 1.5f, dark);
        t.line(12, 14, 9, 24, 1.5f, dark);
        t.line(12, 14, 20, 18, 1.5f, dark);
    }
    {
        Cell t(c, kTileSign);
        t.rect(14, 12, 4, 20, k.trunk);
        // The board goes over the post, which would otherwise show through its middle.
        t.rect(5, 6, 22, 11, k.platform);
        t.line(9, 11, 22, 11, 1.5f, pal::shade(k.platform, -0.4f));
    }
}

// Only block.first is read, as the upper left tile; the area covered comes from the canvas. The
// canvas must therefore be as many tiles wide and high as the block, or it leaves cells empty or
// paints over neighbouring ones.
void blitBlock(Canvas& sheet, const Canvas& prop, TileBlock block) {
    sheet.blit(prop, static_cast<int>((block.first % kTilesetColumns) * T),
               static_cast<int>((block.first / kTilesetColumns) * T));
}

void drawSmallProps(Canvas& c, const ThemeColors& k) {
    {
        Canvas bush(static_cast<int>(2 * T), static_cast<int>(T));
        bush.fillEllipse(20, 24, 18, 12, k.leaf);
        bush.fillEllipse(40, 20, 20, 14, pal::shade(k.leaf, 0.1f));
        bush.fillEllipse(30, 14, 12, 9, pal::shade(k.leaf, 0.2f));
        blitBlock(c, bush, {kTileBushLeft, 2, 1});
    }
    {
        Canvas rock(static_cast<int>(2 * T), static_cast<int>(T));
        rock.fillPolygon({{4, 32}, {12, 12}, {30, 6}, {50, 12}, {60, 32}}, k.rock);
        rock.fillPolygon({{14, 14}, {30, 8}, {40, 12}, {24, 18}}, pal::shade(k.rock, 0.25f));
        blitBlock(c, rock, {kTileRockLeft, 2, 1});
    }
    {
        Cell t(c, kTileFence);
        t.rect(4, 8, 5, 24, k.trunk);
        t.rect(23, 8, 5, 24, k.trunk);
        // The rails span the full tile width, so fence tiles placed side by side form one unbroken
        // fence.
        t.rect(0, 13, T, 4, k.platform);
        t.rect(0, 23, T, 4, k.platform);
    }
    {
        Cell t(c, kTilePost);
        t.rect(14, 6, 4, 26, k.trunk);
        t.ellipse(16, 6, 6, 6, k.flower);
    }
    {
        Cell t(c, kTileSprout);
        t.line(16, T, 16, 16, 2, k.leaf);
        t.ellipse(11, 18, 5, 3, k.leaf);
        t.ellipse(21, 20, 5, 3, k.leaf);
    }
    {
        Cell t(c, kTileStump);
        t.rect(8, 18, 16, 14, k.trunk);
        t.ellipse(16, 18, 8, 3, pal::shade(k.trunk, 0.3f));
    }
}

// The tall prop of the theme: a tree, a cactus, a pine, a chimney or a dead tree.
void drawTree(Canvas& sheet, Theme theme, const ThemeColors& k) {
    // Two tiles wide and three high, 64 by 96 pixels. Every shape below stands on y 96, the bottom
    // of the block, except the pine's crown, which rests on its trunk.
    Canvas p(static_cast<int>(2 * T), static_cast<int>(3 * T));
    switch (theme) {
        case Theme::Desert:
            p.fillRoundRect(24, 16, 16, 80, 8, k.leaf);
            p.fillRoundRect(6, 36, 12, 30, 6, k.leaf);
            // A short bar that joins the left arm to the stem; the bar at x 38 does the same for
            // the right arm.
            p.fillRect(12, 58, 14, 8, k.leaf);
            p.fillRoundRect(46, 28, 12, 28, 6, k.leaf);
            p.fillRect(38, 48, 12, 8, k.leaf);
            break;
        case Theme::Snow:
            p.fillRect(28, 72, 8, 24, k.trunk);
            p.fillPolygon({{32, 2}, {62, 76}, {2, 76}}, k.leaf);
            p.fillPolygon({{32, 2}, {44, 30}, {20, 30}}, pal::kWhite);
            break;
        case Theme::Factory:
            p.fillRect(18, 8, 28, 88, k.leaf);
            p.fillRect(14, 4, 36, 8, pal::shade(k.leaf, -0.3f));
            // Gives four bands, at y 24, 44, 64 and 84.
            for (float y = 24; y < 90; y += 20) p.fillRect(18, y, 28, 3, pal::kGold);
            break;
        case Theme::Volcano:
            p.line({32, 96}, {32, 30}, 7, k.trunk);
            p.line({32, 50}, {12, 24}, 4, k.trunk);
            p.line({32, 40}, {54, 18}, 4, k.trunk);
            // This twig grows from the middle of the left branch, which passes through about (22,
            // 37).
            p.line({22, 36}, {16, 10}, 3, k.trunk);
            break;
        // Grass and swamp share this round tree and differ only in their colours.
        default:
            p.fillRect(26, 56, 12, 40, k.trunk);
            p.fillCircle(32, 34, 26, k.leaf);
            p.fillCircle(20, 40, 16, pal::shade(k.leaf, 0.1f));
            p.fillCircle(40, 24, 14, pal::shade(k.leaf, 0.2f));
            break;
    }
    blitBlock(sheet, p, kTreeBlock);
}

// A broken column, or for the factory a stack of pipes.
void drawPillar(Canvas& sheet, Theme theme, const ThemeColors& k) {
    Canvas p(static_cast<int>(2 * T), static_cast<int>(3 * T));
    Color4B body = theme == Theme::Factory ? k.leaf : k.rock;
    p.fillRect(16, 20, 32, 76, body);
    p.fillRect(10, 86, 44, 10, pal::shade(body, -0.25f));
    // The jagged top sits directly on the shaft, whose upper edge is at y 20, with peaks at y 10
    // and 12.
    p.fillPolygon({{16, 20}, {28, 10}, {36, 18}, {48, 12}, {48, 20}}, body);
    p.fillRect(22, 24, 4, 60, pal::shade(body, 0.25f));
    p.fillRect(38, 24, 4, 60, pal::shade(body, -0.2f));
    blitBlock(sheet, p, kPillarBlock);
}

void drawBoulder(Canvas& sheet, const ThemeColors& k) {
    Canvas p(static_cast<int>(4 * T), static_cast<int>(2 * T));
    p.fillPolygon({{4, 64}, {18, 22}, {52, 6}, {96, 10}, {120, 36}, {126, 64}}, k.rock);
    // The lighter facet at the upper left and the darker one at the right make the light seem to
    // come from the left, as on the pillar.
    p.fillPolygon({{24, 24}, {52, 10}, {80, 14}, {50, 26}}, pal::shade(k.rock, 0.25f));
    p.fillPolygon({{90, 30}, {118, 40}, {122, 62}, {100, 62}}, pal::shade(k.rock, -0.2f));
    blitBlock(sheet, p, kBoulderBlock);
}

void drawBackground(Canvas& c, const ThemeColors& k) {
    struct Band {
        int top, slope, fill;
        Color4B color;
    };
    // Far and near hills share the same three shapes and differ only in tile indices and colour.
    for (const Band& b : {Band{kTileFarTop, kTileFarSlope, kTileFarFill, k.far},
                          Band{kTileNearTop, kTileNearSlope, kTileNearFill, k.nearHill}}) {
        {
            Cell t(c, b.fill);
            t.rect(0, 0, T, T, b.color);
        }
        {
            Cell t(c, b.top);
            t.rect(0, 8, T, T - 8, b.color);
            // The ellipse is wider than the tile, from x -2 to 34. At the tile borders it is still
            // at about y 7, just above the fill that starts at 8, so neighbouring hilltops join
            // without a notch.
            t.ellipse(16, 10, 18, 6, b.color);
        }
        {
            Cell t(c, b.slope);
            t.polygon({{0, T}, {T, 0}, {T, T}}, b.color);
        }
    }
    Canvas cloud(static_cast<int>(2 * T), static_cast<int>(T));
    cloud.fillEllipse(18, 20, 16, 9, k.cloud);
    cloud.fillEllipse(34, 14, 16, 11, k.cloud);
    cloud.fillEllipse(48, 21, 14, 8, k.cloud);
    blitBlock(c, cloud, {kTileCloudLeft, 2, 1});
    for (auto [block, color] :
         {std::pair{kFarPeakBlock, k.far}, std::pair{kNearPeakBlock, k.nearHill}}) {
        Canvas peak(static_cast<int>(2 * T), static_cast<int>(T));
        peak.fillPolygon({{0, T}, {T, 2}, {2 * T, T}}, color);
        // The white tip is 16 pixels wide at y 10, where the peak itself is about 17 wide, so it
        // stays within the outline.
        peak.fillPolygon({{T - 8, 10}, {T, 2}, {T + 8, 10}}, pal::withAlpha(pal::kWhite, 200));
        blitBlock(c, peak, block);
    }
}

}  // namespace

std::string tilesetSource(Theme theme) {
    // This path lacks the Tile/ folder that tilesetPath puts in front. Because tilesetPath builds
    // on this function, both always name the same image.
    return std::string("tiles/") + themeName(theme) + ".png";
}

std::string tilesetPath(Theme theme) {
    return "Tile/" + tilesetSource(theme);
}

Canvas drawTileset(Theme theme) {
    Canvas sheet(kTilesetColumns * kTileSize, kTilesetRows * kTileSize);
    // The colours are looked up once for the whole sheet. Only the tree and the pillar also take
    // the theme itself, since their shape or choice of colour depends on it.
    ThemeColors k = colorsOf(theme);
    drawGround(sheet, k);
    drawSlopes(sheet, k);
    drawPlatforms(sheet, k);
    drawBlocks(sheet, k);
    drawWater(sheet, k);
    drawDetails(sheet, k);
    drawSmallProps(sheet, k);
    drawTree(sheet, theme, k);
    drawPillar(sheet, theme, k);
    drawBoulder(sheet, k);
    drawBackground(sheet, k);
    return sheet;
}

}  // namespace content::maps
