// What the game's level code asks of a level's maps: its kind, how many sections it has, its
// boss, where the hero starts and where crates of the boss reward land. The maps are built and
// checked against these rules, so they are the only place these numbers live in the generator.
#pragma once

#include <string>

#include "engine/base/Types.h"

namespace content::maps {

constexpr int kTutorialLevel = -2;
constexpr int kLastLevel = 60;
constexpr int kScreenWidth = static_cast<int>(eng::kDesignWidth);
constexpr int kScreenHeight = static_cast<int>(eng::kDesignHeight);
constexpr int kTileSize = 32;
constexpr int kStandardGround = 96;  // ground top near every start, entry and exit
constexpr int kMonsterKinds = 18;
constexpr int kObjectTypes = 20;

enum class LevelKind { Normal, Survival, Escort, Distance, Special, Boss, Tutorial, Gallery };

// Every level the game can be started on: the tutorial, then 0 to 60.
bool isLevelNumber(int level);
LevelKind levelKind(int level);
// Number of map files of the level (a count of 0 in the game's table still means one map).
int sectionCount(int level);
// The monster kind whose death ends the level, or -1 for a level without a boss.
int bossKind(int level);
bool isBossKind(int kind);
// Map height in pixels: the vertical tower of level 30 and the descents of 49 to 54 are tall.
int mapHeight(int level);
// Ground height the hero stands on when a level of 49 to 54 starts (the view floor).
constexpr int kDescentFloor = 1440;

// The background tile map of a level ("Tile/a1levmg.tmx" ...), as the game looks it up.
std::string backgroundMapPath(int level);
// "Tile/0_1.tmx", "Tile/0_1jg.tmx"; the tutorial's "Tile/yindao.tmx", "Tile/yindaojg.tmx".
std::string mainMapPath(int level, int section);
std::string decorationMapPath(int level, int section);

// Where the hero first stands in section 0: x, and the y it is placed at (it then falls onto the
// ground). Levels 0 to 29 drop the hero in from the plane, modelled as a fall from the top.
struct StartPoint {
    float x;
    float y;
};
StartPoint startPoint(int level, int mapWidth, int mapHeightPx);
// Later sections put the hero at this x, at the height it left the previous section.
constexpr float kSectionEntryX = 50.f;

// Height of the arena floor of a boss level: the y at which the reward crates come to rest.
int arenaFloor(int level);

// Tile layers of a main map: levels up to 48 and the tutorial draw the fourth in front of the
// hero, 49 to 54 sort eight layers into four depths, 55 and above keep the map's order.
int mainLayerCount(int level);

// Escort levels read spawns as waves; the game counts the waves to three to win.
constexpr int kEscortWaves = 3;

}  // namespace content::maps
