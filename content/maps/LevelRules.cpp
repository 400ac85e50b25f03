/*
 * Derives the facts about a level from its number, without keeping any state. Ranges and short
 * lists sort the levels into kinds, and the kind then steers the choice of boss and starting
 * point, while section counts and late backgrounds come from tables. Negative numbers are dealt
 * with before a table is read. The tables end at level 60 and are indexed unchecked, so callers
 * must not pass a higher number.
 */
#include "content/maps/LevelRules.h"

#include <array>

namespace content::maps {

namespace {

constexpr int kTowerLevel = 30;
constexpr int kTowerHeight = 3840;
constexpr int kDescentHeight = 1920;
constexpr int kFirstSpecial = 49;
constexpr int kLastDescent = 54;
constexpr int kFirstGallery = 55;
constexpr int kLastPlaneLevel = 29;
constexpr int kStartX = 80;
constexpr int kGalleryStartX = 200;
constexpr int kGalleryStartY = 105;
constexpr int kStandStartLift = 110;  // levels 30 to 54 place the hero this far above the floor

// Map sections per level 0 to 60, as the game's table lists them (0 means one).
constexpr std::array<int, kLastLevel + 1> kSections = {
    3, 3, 1, 3, 4, 4, 3, 1, 3, 1, 4, 4, 3, 1, 3, 1, 4, 4, 3, 1, 3, 1, 4, 4, 0, 0, 0, 0, 0, 0, 1,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Background maps of levels 24 to 60 ("a1" ...); 0 to 23 follow the chapter.
constexpr std::array<const char*, kLastLevel - 23> kLateBackgrounds = {
    "a1", "a2", "a1", "a2", "a1", "a2", "a1", "a2", "a1", "a2", "a1", "a2", "a1",  // 24-36
    "a2", "a1", "a2", "a1", "a2", "a1", "b1", "c1", "a1", "a1", "a1", "a1",        // 37-48
    "a2", "b2", "c2", "c2", "c2", "c2", "a2", "b2", "c2", "d2", "a2", "a2"};       // 49-60

// Bosses: chapter c's sixth level meets boss kind kChapterBosses[c]; the special sets replay
// them in the same order.
constexpr std::array<int, 6> kChapterBosses = {5, 8, 12, 13, 14, 17};
constexpr int kTowerBoss = 17;
constexpr int kTutorialBoss = 5;

constexpr int kArenaFloor = kStandardGround;
constexpr int kRaisedArenaFloor = 160;  // levels 23 and 58 drop their crates 50 px higher
constexpr int kTowerArenaFloor = 3456;

}  // namespace

bool isLevelNumber(int level) {
    return level == kTutorialLevel || (level >= 0 && level <= kLastLevel);
}

// The order of the tests matters: 53 and 59 also leave a remainder of 5 when divided by 6, so the
// special and gallery ranges must return before the chapter rule sees them. That rule then catches
// 5, 11, 17 and so on up to 47, with level 30 added by name.
LevelKind levelKind(int level) {
    if (level > kLastDescent) return LevelKind::Gallery;
    if (level < 0) return LevelKind::Tutorial;
    if (level >= kFirstSpecial) return LevelKind::Special;
    if (level == 7 || level == 13) return LevelKind::Survival;
    if (level == 2 || level == 15 || level == 19) return LevelKind::Escort;
    if (level == 9 || level == 21) return LevelKind::Distance;
    if (level % 6 == 5 || level == kTowerLevel) return LevelKind::Boss;
    return LevelKind::Normal;
}

int sectionCount(int level) {
    if (level < 0) return 1;
    int count = kSections[static_cast<size_t>(level)];
    return count < 1 ? 1 : count;
}

int bossKind(int level) {
    if (level < 0) return kTutorialBoss;
    if (level == kTowerLevel) return kTowerBoss;
    switch (levelKind(level)) {
        case LevelKind::Boss:
            // Level 23 lies in chapter 3 and gets kind 13. The modulo wraps the later chapters
            // round: 41 / 6 is 6, which becomes 0, so level 41 meets kind 5 again.
            return kChapterBosses[static_cast<size_t>(level / 6) % kChapterBosses.size()];
        case LevelKind::Special:
            // Levels 49 to 54 map onto the six entries one to one; level 51 reads index 2, kind
            // 12.
            return kChapterBosses[static_cast<size_t>(level - kFirstSpecial)];
        case LevelKind::Gallery:
            return kChapterBosses[static_cast<size_t>(level - kFirstGallery)];
        default:
            return -1;
    }
}

// The tower's 17 and the tutorial's 5 are in this table as well, so scanning it covers each boss
// that bossKind can return.
bool isBossKind(int kind) {
    for (int boss : kChapterBosses) {
        if (boss == kind) return true;
    }
    return false;
}

// Heights must be whole tiles, since the map builder divides by 32: 120 rows, 60 rows or 15.
int mapHeight(int level) {
    if (level == kTowerLevel) return kTowerHeight;
    if (level >= kFirstSpecial && level <= kLastDescent) return kDescentHeight;
    return kScreenHeight;
}

std::string backgroundMapPath(int level) {
    std::string name;
    if (level < 0) {
        name = "b1";
    } else if (level < 24) {
        // Six levels share a letter and odd levels take the second variant: 13 / 6 is 2, so level
        // 13 uses "c2".
        name = std::string(1, static_cast<char>('a' + level / 6)) + (level % 2 == 0 ? "1" : "2");
    } else {
        name = kLateBackgrounds[static_cast<size_t>(level - 24)];
    }
    return "Tile/" + name + "levmg.tmx";
}

std::string mainMapPath(int level, int section) {
    if (level < 0) return "Tile/yindao.tmx";
    return "Tile/" + std::to_string(level) + "_" + std::to_string(section) + ".tmx";
}

std::string decorationMapPath(int level, int section) {
    if (level < 0) return "Tile/yindaojg.tmx";
    return "Tile/" + std::to_string(level) + "_" + std::to_string(section) + "jg.tmx";
}

StartPoint startPoint(int level, int mapWidth, int mapHeightPx) {
    LevelKind kind = levelKind(level);
    if (kind == LevelKind::Gallery || kind == LevelKind::Tutorial) {
        return {static_cast<float>(kGalleryStartX), static_cast<float>(kGalleryStartY)};
    }
    float x = kind == LevelKind::Escort ? mapWidth / 2.f : static_cast<float>(kStartX);
    // Placed at the map's top edge, the hero falls the whole height. Later levels start only 110
    // px over their floor: y 110 for levels 30 to 48, and 1440 + 110 = 1550 for 49 to 54.
    if (level <= kLastPlaneLevel) return {x, static_cast<float>(mapHeightPx)};
    float floor = level >= kFirstSpecial ? static_cast<float>(kDescentFloor) : 0.f;
    return {x, floor + kStandStartLift};
}

int arenaFloor(int level) {
    if (level == kTowerLevel) return kTowerArenaFloor;
    if (level == 23 || level == 58) return kRaisedArenaFloor;
    return kArenaFloor;
}

// The count selects the list in mainLayerNames and the set of layers in buildMainMap; a new count
// needs a matching case in both.
int mainLayerCount(int level) {
    if (level >= kFirstGallery) return 3;
    if (level >= kFirstSpecial) return 8;
    return 4;
}

}  // namespace content::maps
