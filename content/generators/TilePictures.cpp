// Pictures of the level under "Tile/": the four skies, the map objects (sized by
// MapObjectPictures.h), the section wipe, the kill-quota and area-cleared badges, the quota digit
// strip, the task texts of levels 0-29 and the commander's hint and talk pages.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/Geometry.h"
#include "content/generators/ArtKit.h"
#include "content/generators/Effects.h"
#include "content/generators/Generators.h"
#include "content/generators/Icons.h"
#include "content/generators/MapObjectPictures.h"
#include "content/generators/Shapes.h"
#include "content/generators/TaskPictures.h"

namespace content {

namespace {

namespace pal = palette;
using art::Dice;
using art::h;
using art::kScreenH;
using art::kScreenW;
using art::seedOf;
using art::w;
using eng::Color4B;
using eng::Vec2;

// Pictures are written for 30 levels of three tasks, so they run from 0 to 89. Levels from 24 up
// share one set of texts and need no row in the task table.
constexpr int kTaskLevels = 30;
// Also the stride of the picture numbers: changing it renumbers every task picture after level 0.
constexpr int kTasksPerLevel = 3;
// With the text starting at 52 and 2 pixels kept free on the right, a talk line has 209 - 52 - 2 =
// 155 pixels.
constexpr int kTalkW = 209;
constexpr int kTalkH = 70;
// The commander's blinking hint sits over the left of a talk page; text starts right of it.
constexpr float kTalkTextLeft = 52.f;

// ---- Skies ----

void hills(Canvas& c, float baseY, float height, Color4B color, uint32_t seed) {
    // The ridge is drawn from the seed, so two ranges in one sky need different seeds or their
    // peaks line up.
    Dice dice(seed);
    // The outline starts in the bottom left corner and ends in the bottom right one, so the fill
    // reaches down to the canvas edge.
    std::vector<Vec2> ridge{{0, h(c)}};
    // Running 40 past the width puts the last peak beyond the right edge, so the closing side of
    // the polygon falls outside the picture.
    for (float x = 0; x <= w(c) + 40; x += 40) {
        // Peaks stand between 0.4 and 1.0 of the height above the base line: base 380 and height
        // 120 give y from 332 up to 260.
        ridge.emplace_back(x, baseY - height * (0.4f + 0.6f * dice.unit()));
    }
    ridge.emplace_back(w(c), h(c));
    art::fillPolygon(c, ridge, color);
}

void skyline(Canvas& c, float baseY, Color4B color, uint32_t seed) {
    Dice dice(seed);
    // The step is drawn apart from the building's width, so neighbours may overlap by up to 30
    // pixels or leave a gap of up to 50. The windows take from the same dice, so a change to them
    // moves all later buildings too.
    for (float x = 0; x < w(c); x += dice.range(40, 80)) {
        float bw = dice.range(30, 70), bh = dice.range(60, 200);
        // The height is measured to the canvas bottom, not to the base line: on a canvas 480 high,
        // base 360 and a building of 100 give a top at 260 and a height of 220.
        c.fillRect(x, baseY - bh, bw, h(c) - baseY + bh, color);
        for (float wy = baseY - bh + 10; wy < baseY - 10; wy += 18) {
            // One window per row, lit about four times in ten; it ends 12 pixels in, which fits
            // even the narrowest building of 30.
            if (dice.unit() < 0.4f) c.fillRect(x + 6, wy, 6, 8, pal::withAlpha(pal::kGold, 160));
        }
    }
}

void cloud(Canvas& c, float cx, float cy, float size, Color4B color) {
    // All parts scale with the size, which is the half width of the flat body: size 70 gives a
    // body 140 wide and 56 high, with two puffs rising off centre to the left and right.
    art::fillEllipse(c, cx, cy, size, size * 0.4f, color);
    art::fillCircle(c, cx - size * 0.35f, cy - size * 0.2f, size * 0.35f, color);
    art::fillCircle(c, cx + size * 0.2f, cy - size * 0.3f, size * 0.45f, color);
}

Canvas daySky() {
    Canvas c(kScreenW, kScreenH);
    // The gradient covers the whole canvas, so it has to come first; after it the sky is painted
    // from far to near, with the far hills before the near ones.
    c.verticalGradient(0, 0, kScreenW, kScreenH, pal::kSky, pal::kHorizon);
    art::glow(c, 640, 90, 110, pal::withAlpha(pal::kWhite, 200));
    art::fillCircle(c, 640, 90, 40, pal::kGold);
    cloud(c, 160, 110, 70, pal::withAlpha(pal::kWhite, 220));
    cloud(c, 420, 70, 50, pal::withAlpha(pal::kWhite, 200));
    hills(c, 380, 120, pal::shade(pal::kGrass, 0.2f), seedOf("day far"));
    hills(c, 430, 80, pal::kMoss, seedOf("day near"));
    return c;
}

Canvas duskSky() {
    Canvas c(kScreenW, kScreenH);
    c.verticalGradient(0, 0, kScreenW, kScreenH, pal::kViolet, pal::kEmber);
    // The glow goes under the disc, so that the sun keeps a sharp edge inside its halo.
    art::glow(c, 200, 330, 160, pal::withAlpha(pal::kGold, 220));
    art::fillCircle(c, 200, 330, 55, pal::shade(pal::kGold, 0.2f));
    // Painted after the sun, whose disc spans y 275 to 385, so that buildings standing in front of
    // it hide its lower part.
    skyline(c, 360, pal::shade(pal::kViolet, -0.5f), seedOf("dusk"));
    return c;
}

Canvas nightSky() {
    Canvas c(kScreenW, kScreenH);
    c.verticalGradient(0, 0, kScreenW, kScreenH, pal::kInk, pal::kNight);
    Dice dice(seedOf("stars"));
    for (int i = 0; i < 70; ++i) {
        // Stars stop at y 300, above the highest peak the hills can reach, 420 - 90 = 330.
        float x = dice.range(0, kScreenW), y = dice.range(0, 300);
        art::fillCircle(c, x, y, dice.range(0.8f, 2.f), pal::withAlpha(pal::kWhite, 220));
    }
    art::glow(c, 600, 100, 90, pal::withAlpha(pal::kMist, 160));
    art::fillCircle(c, 600, 100, 36, pal::kPaper);
    // A smaller disc in the sky's top colour, shifted right and up, bites the full moon into a
    // crescent that is thick on the lower left. It must follow the moon and match the sky there.
    art::fillCircle(c, 615, 92, 30, pal::kInk);
    hills(c, 420, 90, pal::kShadow, seedOf("night"));
    return c;
}

Canvas wastelandSky() {
    Canvas c(kScreenW, kScreenH);
    c.verticalGradient(0, 0, kScreenW, kScreenH, pal::shade(pal::kEnemyRed, -0.5f), pal::kEmber);
    for (int i = 0; i < 5; ++i) {
        // Five puffs 160 apart, alternating between y 160 and 200; adding the index to the seed
        // gives each its own shape.
        fx::smoke(c, 100.f + i * 160.f, 160.f + (i % 2) * 40.f, 120, 0.4f, seedOf("ash") + i,
                  pal::shade(pal::kEarth, -0.3f));
    }
    hills(c, 400, 140, pal::shade(pal::kEarth, -0.4f), seedOf("waste"));
    return c;
}

// ---- Map objects ----

// A platform slab: the top 24 px are its rim, the body is the hit box.
void slab(Canvas& c, Color4B body, Color4B rim) {
    // The outline starts 6 pixels above the margin line and the rim band ends 6 below it, so the
    // rim straddles the top of the body.
    float top = kMapPictureTopMargin - 6.f;
    art::fillRoundRect(c, 0, top, w(c), h(c) - top, 8, pal::kInk);
    art::fillRoundRect(c, 2, top + 2, w(c) - 4, h(c) - top - 4, 6, body);
    art::fillRoundRect(c, 2, top + 2, w(c) - 4, 10, 5, rim);
    // Rivets sit 36 apart and stop 10 short of the right edge: a slab 117 wide gets them at 18, 54
    // and 90.
    for (float x = 18; x < w(c) - 10; x += 36) {
        art::fillCircle(c, x, h(c) - 12, 3, pal::shade(body, -0.35f));
    }
}

void crate(Canvas& c) {
    // The crate fills the bottom 54 pixels of its picture whatever the height; anything above
    // stays unpainted.
    float top = h(c) - 50 - 4;
    art::fillRoundRect(c, 0, top, w(c), h(c) - top, 4, pal::kInk);
    art::fillRoundRect(c, 3, top + 3, w(c) - 6, h(c) - top - 6, 3, pal::kGoldDark);
    c.fillRect(3, top + 3, w(c) - 6, 7, pal::kEarth);
    c.fillRect(3, h(c) - 10, w(c) - 6, 7, pal::kEarth);
    // The two braces cross over the planks, and the question mark comes last so that they don't
    // strike it through.
    art::stroke(c, {8, top + 12}, {w(c) - 8, h(c) - 12}, 6, pal::kEarth);
    art::stroke(c, {w(c) - 8, top + 12}, {8, h(c) - 12}, 6, pal::kEarth);
    art::rimText(c, "?", 0, top, w(c), h(c) - top, art::textStyle(28, pal::kGold), 2);
}

void spikes(Canvas& c, bool raised) {
    float base = h(c) - 8;
    c.fillRect(0, base, w(c), 8, pal::kShadow);
    // Raised spikes reach to 4 pixels below the picture's top, lowered ones only 14 above their
    // base: a picture 60 high has its base at 52 and its tips at 4 or 38.
    float tip = raised ? 4.f : base - 14.f;
    for (float x = 0; x < w(c); x += 16) {
        art::fillPolygon(c, {{x, base}, {x + 8, tip}, {x + 16, base}}, pal::kInk);
        // The light triangle lies inside the dark one, which leaves an ink edge around each spike.
        art::fillPolygon(c, {{x + 2, base}, {x + 8, tip + 3}, {x + 14, base}}, pal::kMist);
    }
}

void crumble(Canvas& c) {
    slab(c, pal::kEarth, pal::kGrass);
    // The cracks use fixed pixels and do not scale with the picture: they reach x 70 and y 46, and
    // have to follow the slab that would cover them.
    art::strokePath(c, {{20, 26}, {34, 36}, {28, 46}}, 2, pal::kInk);
    art::strokePath(c, {{64, 24}, {56, 34}, {70, 44}}, 2, pal::kInk);
}

void brickWall(Canvas& c, Color4B brick) {
    art::fillRoundRect(c, 0, 0, w(c), h(c), 4, pal::kInk);
    // The row is counted as a float only because it shares the loop's declaration with y. Rows are
    // 20 apart and bricks 18 high, which leaves 2 pixels of ink as mortar.
    for (float y = 3, row = 0; y < h(c) - 3; y += 20, ++row) {
        // Odd rows shift by half a brick, so the joints don't line up from row to row.
        float offset = static_cast<int>(row) % 2 == 0 ? 0.f : 20.f;
        for (float x = 3 - offset; x < w(c) - 3; x += 40) {
            // Bricks are cut to the 3-pixel frame: in an odd row the first would run from -17 to
            // 21 and is drawn from 3 to 21. The last row is cut in height the same way.
            float x0 = std::max(3.f, x), x1 = std::min(w(c) - 3, x + 38);
            c.fillRect(x0, y, x1 - x0, std::min(18.f, h(c) - 3 - y), brick);
        }
    }
}

void blastWall(Canvas& c) {
    brickWall(c, pal::kStone);
    // Given as fractions of the picture, so the crack stretches with the wall, unlike the grenade
    // and the sign, which keep their size.
    art::strokePath(c,
                    {{w(c) * 0.2f, h(c) * 0.1f},
                     {w(c) * 0.45f, h(c) * 0.3f},
                     {w(c) * 0.35f, h(c) * 0.55f},
                     {w(c) * 0.6f, h(c) * 0.8f}},
                    8, pal::kInk);
    icons::grenade(c, w(c) / 2, h(c) / 2, 60, pal::kMoss);
    // The sign ends 140 below the centre and is 240 wide, so it needs a picture at least 280 high
    // and 240 wide to show whole.
    art::plate(c, w(c) / 2 - 120, h(c) / 2 + 80, 240, 60, pal::kEnemyRed, 14);
    art::rimText(c, "BLAST IT", w(c) / 2 - 120, h(c) / 2 + 80, 240, 60,
                 art::textStyle(34, pal::kGold), 2);
}

void sinkingPlatform(Canvas& c) {
    slab(c, pal::kSlate, pal::kTeal);
    for (int k = 0; k < 3; ++k) {
        // Arrows stand at 0.3, 0.5 and 0.7 of the width, symmetric about the middle; their y is
        // fixed, so the picture has to be at least 76 high.
        float x = w(c) * (0.3f + 0.2f * k);
        art::fillPolygon(c, {{x - 8, 60}, {x + 8, 60}, {x, 76}}, pal::kGold);
    }
}

void sinkingTrap(Canvas& c) {
    // A bog filling its 117 x 63 box: the hero sinks into the dark middle.
    art::fillEllipse(c, w(c) / 2, h(c) / 2, w(c) / 2, h(c) / 2, pal::kInk);
    // Three pixels smaller than the ink ellipse on every side, which leaves the outline.
    art::fillEllipse(c, w(c) / 2, h(c) / 2, w(c) / 2 - 3, h(c) / 2 - 3, pal::kMoss);
    art::fillEllipse(c, w(c) / 2, h(c) / 2 - 4, w(c) / 2 - 14, h(c) / 4,
                     pal::shade(pal::kMoss, -0.35f));
    // Bubbles at x 22, 46, 70 and 94 are placed for the 117-pixel width and do not follow a change
    // of it.
    for (int k = 0; k < 4; ++k) art::fillCircle(c, 22.f + k * 24, h(c) / 2 - 6, 5, pal::kLeaf);
}

void gate(Canvas& c, bool barrier) {
    if (barrier) {
        for (int k = 0; k < 3; ++k) {
            float x = w(c) * (0.25f + 0.25f * k);
            // Each bolt gets its own seed, otherwise the three would be copies of one another.
            fx::bolt(c, {x, 0}, {x, h(c)}, 3, seedOf("gate") + k, pal::kTeal);
        }
        // The energy barrier has neither posts nor bars, so it ends here.
        return;
    }
    art::fillRoundRect(c, 0, 0, 24, h(c), 6, pal::kInk);
    art::fillRoundRect(c, 3, 3, 18, h(c) - 6, 5, pal::kSlate);
    art::fillRoundRect(c, w(c) - 24, 0, 24, h(c), 6, pal::kInk);
    art::fillRoundRect(c, w(c) - 21, 3, 18, h(c) - 6, 5, pal::kSlate);
    // Striped bars span the space between the two 24-pixel posts, one every 80 pixels from y 40.
    // The first one reaches into the label's 60-pixel box, so the label is drawn after them.
    for (float y = 40; y < h(c); y += 80) {
        c.fillRect(24, y, w(c) - 48, 10, pal::kEnemyRed);
        c.fillRect(24, y + 10, w(c) - 48, 10, pal::kGold);
    }
    art::rimText(c, "STOP", 0, 0, w(c), 60, art::textStyle(26, pal::kGold), 2);
}

void door(Canvas& c, bool open) {
    art::fillRoundRect(c, 0, 0, w(c), h(c), 14, pal::kInk);
    if (open) {
        art::fillRoundRect(c, 4, 4, w(c) - 8, h(c) - 8, 12, pal::kShadow);
        // The opened leaf is a narrow slanted strip on the left, its outer edge shorter than the
        // hinge side to suggest depth.
        art::fillPolygon(c, {{4, 8}, {30, 24}, {30, h(c) - 10}, {4, h(c) - 4}}, pal::kEarth);
        // Leaving here keeps the planks, the lock and the key label off the open door.
        return;
    }
    art::fillRoundRect(c, 4, 4, w(c) - 8, h(c) - 8, 12, pal::kEarth);
    for (float x = 22; x < w(c) - 10; x += 28) c.fillRect(x, 12, 4, h(c) - 24, pal::kGoldDark);
    icons::lock(c, w(c) / 2, h(c) / 2, 40);
    art::rimText(c, "3 KEYS", 0, h(c) - 46, w(c), 30, art::textStyle(16, pal::kGold));
}

void writeMapObjects(ContentWriter& out) {
    // Painters are looked up by path and draw to whatever canvas they get; the size comes from the
    // picture table alone.
    const std::map<std::string, std::function<void(Canvas&)>> painters = {
        {"Tile/xiangzi.png", crate},
        {"Tile/a1.png", [](Canvas& c) { slab(c, pal::kEarth, pal::kGrass); }},
        {"Tile/a2.png", [](Canvas& c) { slab(c, pal::kStone, pal::kMist); }},
        {"Tile/b1.png", [](Canvas& c) { slab(c, pal::kSlate, pal::kGold); }},
        {"Tile/b2.png", [](Canvas& c) { slab(c, pal::kShadow, pal::kEmber); }},
        {"Tile/a3.png", crumble},
        {"Tile/a4.png", [](Canvas& c) { spikes(c, false); }},
        {"Tile/b4.png", [](Canvas& c) { spikes(c, true); }},
        {"Tile/a5.png", blastWall},
        {"Tile/a6.png", sinkingPlatform},
        {"Tile/a7.png", [](Canvas& c) { slab(c, pal::kHorizon, pal::kWhite); }},
        {"Tile/a8.png", [](Canvas& c) { brickWall(c, pal::kEnemyRed); }},
        {"Tile/b7.png", [](Canvas& c) { slab(c, pal::kGoldDark, pal::kEarth); }},
        {"Tile/c1.png", sinkingTrap},
        {"Tile/z0.png", [](Canvas& c) { gate(c, false); }},
        {"Tile/z1.png", [](Canvas& c) { gate(c, true); }},
        {"Tile/key.png",
         [](Canvas& c) { icons::key(c, w(c) / 2, h(c) / 2, w(c) * 0.95f, pal::kGold); }},
        {"Tile/men1.png", [](Canvas& c) { door(c, false); }},
        {"Tile/men2.png", [](Canvas& c) { door(c, true); }},
        {"Tile/xun.png", [](Canvas& c) { icons::chest(c, 2, 6, w(c) - 4, h(c) - 8); }},
    };
    for (const MapObjectPicture& picture : kMapObjectPictures) {
        Canvas c(picture.width, picture.height);
        // A listed picture without a painter makes at() throw std::out_of_range, while a painter
        // whose path is not listed never runs. A new object needs both entries.
        painters.at(picture.path)(c);
        out.writePng(picture.path, c);
    }
}

// ---- Badges and texts ----

Canvas sectionWipe() {
    // Slides over the screen between two sections; at rest its left half covers the right of
    // the screen, so the words sit there.
    Canvas c(kScreenW, kScreenH);
    // The left edge slants from x 60 at the top to 0 at the bottom, and the gold stripe follows
    // the same slant at a width of 30.
    art::fillPolygon(c, {{60, 0}, {w(c), 0}, {w(c), h(c)}, {0, h(c)}}, pal::kInk);
    art::fillPolygon(c, {{60, 0}, {90, 0}, {30, h(c)}, {0, h(c)}}, pal::kGold);
    art::rimText(c, "NEXT AREA", 60, 180, 330, 60, art::textStyle(40, pal::kGold), 2);
    for (int k = 0; k < 3; ++k) {
        // Three arrowheads at x 150, 200 and 250, below the words, which end at y 240.
        float x = 150.f + k * 50.f;
        art::fillPolygon(c, {{x, 260}, {x + 30, 290}, {x, 320}}, pal::kWhite);
    }
    return c;
}

Canvas quotaBadge() {
    // The quota number is drawn at x 108-122 by the game, right of the skull.
    Canvas c(180, 56);
    art::plate(c, 0, 0, w(c), h(c), pal::withAlpha(pal::kEnemyRed, 230), 14);
    icons::skull(c, 34, 28, 36);
    // The sign's box ends at x 80, which leaves the plate empty where the number goes.
    art::rimText(c, "x", 56, 4, 24, 48, art::textStyle(22, pal::kWhite));
    return c;
}

std::string taskText(int level, int slot) {
    // Each cell: the task id, its value and its parameter (the task table of levels 0-23).
    struct Task {
        int id, value, parameter;
    };
    // The row is the level. Rows of zeros, at levels 5, 11, 17 and 23, match no task id and so get
    // the boss texts. Level 7, slot 1 holds 3, 30, 8 and reads "Kill 30 dogs".
    static const Task kTasks[24][kTasksPerLevel] = {
        {{1, 60, 0}, {3, 10, 0}, {4, 1, 0}},   {{1, 70, 0}, {5, 100, 0}, {4, 1, 0}},
        {{6, 50, 0}, {5, 100, 0}, {4, 1, 0}},  {{1, 80, 0}, {7, 20, 0}, {4, 1, 0}},
        {{1, 110, 0}, {7, 30, 0}, {4, 1, 0}},  {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1, 90, 0}, {3, 25, 0}, {4, 1, 0}},   {{2, 2, 0}, {3, 30, 8}, {4, 1, 0}},
        {{1, 100, 0}, {5, 200, 0}, {4, 1, 0}}, {{1, 100, 0}, {2, 1, 0}, {4, 1, 0}},
        {{1, 110, 0}, {7, 45, 0}, {4, 1, 0}},  {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1, 80, 0}, {3, 25, 0}, {4, 1, 0}},   {{2, 2, 0}, {3, 50, 9}, {4, 1, 0}},
        {{1, 90, 0}, {7, 30, 0}, {4, 1, 0}},   {{6, 50, 0}, {5, 200, 0}, {4, 1, 0}},
        {{1, 100, 0}, {3, 60, 0}, {4, 1, 0}},  {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1, 70, 0}, {3, 25, 0}, {4, 1, 0}},   {{6, 50, 0}, {5, 200, 0}, {4, 1, 0}},
        {{1, 80, 0}, {7, 45, 0}, {4, 1, 0}},   {{1, 60, 0}, {2, 1, 0}, {4, 1, 0}},
        {{1, 90, 0}, {3, 60, 0}, {4, 1, 0}},   {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    static const char* const kBossTasks[kTasksPerLevel] = {"Defeat the boss", "Open the reward box",
                                                           "Finish the level"};
    static const char* const kFreeTasks[kTasksPerLevel] = {"Clear every area", "Collect the coins",
                                                           "Finish the level"};
    // This test has to come before the table is read, which has 24 rows; adding rows means
    // changing both numbers. Neither a negative level nor a slot beyond 2 is checked for.
    if (level >= 24) return kFreeTasks[slot];
    const Task& task = kTasks[level][slot];
    std::string value = std::to_string(task.value);
    switch (task.id) {
        case 1:
            return "Win within " + value + " seconds";
        case 2:
            // The value counts the heals allowed plus one.
            if (task.value == 1) return "Win without healing";
            // Value 2 means one heal allowed; a value of 4 would read "Heal at most 3 times".
            if (task.value == 2) return "Heal at most once";
            return "Heal at most " + std::to_string(task.value - 1) + " times";
        case 3:
            if (task.parameter == 8) return "Kill " + value + " dogs";
            return "Kill " + value + " enemies";
        case 4:
            return "Finish the level";
        case 5:
            return "Collect " + value + " coins";
        case 6:
            return "Her health above " + value;
        case 7:
            return "Kill " + value + " with the blade";
        default:
            // Id 0 ends up here, and the slot alone picks the text.
            return kBossTasks[slot];
    }
}

// The words in two lines of about equal length: the space beside a mark is narrow.
std::vector<std::string> twoLines(const std::string& text) {
    // Starting from the whole length, any space gives a shorter longest line, so a text with a
    // space is always split.
    size_t split = std::string::npos, longer = text.size();
    for (size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
        // The space belongs to neither line, hence the 1. "Win within 60 seconds" has spaces at 3,
        // 10 and 13, giving 17, 10 and 13, so it splits at 10 into "Win within" and "60 seconds".
        size_t lineLength = std::max(i, text.size() - i - 1);
        // The strict comparison keeps the first of two equally good spaces.
        if (lineLength < longer) {
            split = i;
            longer = lineLength;
        }
    }
    // A single word, or an empty text, comes back as one line.
    if (split == std::string::npos) return {text};
    return {text.substr(0, split), text.substr(split + 1)};
}

Canvas taskPicture(const std::string& text) {
    Canvas c(kTaskPictureWidth, kTaskPictureHeight);
    art::fillRoundRect(c, 0, 0, w(c), h(c), 7, pal::withAlpha(pal::kInk, 150));
    // The margins leave 92 by 30 pixels for the one or two lines.
    art::rimLines(c, twoLines(text), 5, 2, w(c) - 10, h(c) - 4,
                  art::textStyle(13, pal::kWhite, TextAlign::Left));
    return c;
}

Canvas talkPage(const std::vector<std::string>& lines) {
    Canvas c(kTalkW, kTalkH);
    // Lines are drawn as they are given, so callers must break them to fit the column. No plate is
    // painted behind them, and the dark letters go without a rim.
    art::rimLines(c, lines, kTalkTextLeft, 4, w(c) - kTalkTextLeft - 2, h(c) - 8,
                  art::textStyle(13, pal::kInk, TextAlign::Left, FontFace::Bold), 0);
    return c;
}

void writeTexts(ContentWriter& out) {
    out.writePng("Tile/xingde.png", sectionWipe());
    out.writePng("Tile/wuran.png", quotaBadge());
    out.writePng("Tile/suzi2.png", art::digitStrip(24, 28, pal::kGold));
    out.writePng("Tile/qingli.png", art::labelPlate(360, 80, "AREA CLEAR!", pal::kLeaf));
    out.writePng("Tile/keytip.png",
                 art::labelPlate(380, 70, "Find 3 keys to open the door", pal::kSlate, pal::kGold));
    for (int level = 0; level < kTaskLevels; ++level) {
        for (int slot = 0; slot < kTasksPerLevel; ++slot) {
            // Numbers run on across the levels: level 7, slot 1 is picture 22.
            int n = level * kTasksPerLevel + slot;
            out.writePng("Tile/QuestionInfo/" + std::to_string(n) + ".png",
                         taskPicture(taskText(level, slot)));
        }
    }
    // The blinking "more to read" arrow beside the commander's words.
    art::writeFrames(out, "Tile/tishi/", 4, 32, 32, [](Canvas& c, float, int i) {
        // The sine keeps x between 0 and 16, so the 16-pixel arrow never leaves its 32-pixel
        // frame.
        float x = 8 + 8 * std::sin(art::cycle(i, 4) * kPi);
        art::fillPolygon(c, {{x, 6}, {x + 16, 16}, {x, 26}}, pal::kInk);
        art::fillPolygon(c, {{x + 2, 10}, {x + 11, 16}, {x + 2, 22}}, pal::kGold);
    });
    const std::vector<std::vector<std::string>> survival = {
        {"Hold out until the", "timer runs down!"}, {"They keep coming.", "Stay alive, soldier!"}};
    const std::vector<std::vector<std::string>> escort = {
        {"Protect the woman", "we came to rescue!"},
        {"Enemies come in waves", "from both sides."},
        {"If her health runs out,", "the mission fails."}};
    const std::vector<std::vector<std::string>> distance = {
        {"Run to the far end", "of this area, fast!"},
        {"The board counts the", "distance still to go."}};
    // The position in this array decides the folder: survival is 1, escort 2 and distance 3.
    // Reordering it would put the talks under each other's numbers.
    const std::vector<std::vector<std::string>>* sets[] = {&survival, &escort, &distance};
    for (int set = 0; set < 3; ++set) {
        // The sets differ in length, so the page count is read from each one. Folders and pages
        // count from 1: "Tile/tishi/2/3.png" is the escort page about her health.
        for (size_t page = 0; page < sets[set]->size(); ++page) {
            out.writePng(
                "Tile/tishi/" + std::to_string(set + 1) + "/" + std::to_string(page + 1) + ".png",
                talkPage((*sets[set])[page]));
        }
    }
}

}  // namespace

// No step uses a picture made by another, and the random shapes take fixed seeds of their own, so
// the order of these calls does not change what is drawn.
void writeTilePictures(ContentWriter& writer) {
    writer.writePng("Tile/beijing1.png", daySky());
    writer.writePng("Tile/beijing2.png", duskSky());
    writer.writePng("Tile/beijing3.png", nightSky());
    writer.writePng("Tile/beijing4.png", wastelandSky());
    writeMapObjects(writer);
    writeTexts(writer);
}

}  // namespace content
