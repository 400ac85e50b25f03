#include "app/LevelTables.h"

#include <cstdio>

#include "app/GameTables.h"

namespace {

constexpr int kSectionTableSize = 61;
// Levels 0-60 in order.
constexpr int kSectionCount[kSectionTableSize] = {
    3, 3, 1, 3, 4, 4, 3, 1, 3, 1, 4, 4, 3, 1, 3, 1, 4, 4, 3, 1, 3, 1, 4, 4,  // 0-23
    0, 0, 0, 0, 0, 0,                                                        // 24-29
    1,                                                                       // 30
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                    // 31-48
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};                                     // 49-60

constexpr int kLevelsPerChapter = 6;
constexpr int kLastChapterLevel = 48;
constexpr int kLastSpecialLevel = 54;
constexpr int kBossLevel30 = 30;
constexpr unsigned kSpawnIdBase = 100;
constexpr unsigned kSpawnKindOffset = 26;
constexpr unsigned kSpawnKindsPerHundred = 25;

std::string musicPath(int folder, int track) {
    char path[64];
    std::snprintf(path, sizeof path, "MS/Music/level%d/%d.mp3", folder, track);
    return path;
}

}  // namespace

int LevelKind(int level) {
    if (level > kLastSpecialLevel) return kKindSpecial2;
    if (level < 0) return kKindTutorial;
    if (level > kLastChapterLevel) return kKindSpecial;
    if (level == 7 || level == 13) return kKindSurvival;
    if (level == 2 || level == 15 || level == 19) return kKindEscort;
    if (level == 9 || level == 21) return kKindDistance;
    if (level % kLevelsPerChapter == kLevelsPerChapter - 1 || level == kBossLevel30)
        return kKindBoss;
    return kKindPlain;
}

int LevelSectionCount(int level) {
    if (level < 0 || level >= kSectionTableSize) return 1;
    return kSectionCount[level];
}

std::string LevelMusic(int level) {
    if (level < 0) return musicPath(2, 1);
    if (level == kBossLevel30 || level == 60) return musicPath(1, 1);
    if (level <= kLastChapterLevel)
        return musicPath(level / kLevelsPerChapter + 1, (level % kLevelsPerChapter) % 2 + 1);
    if (level <= kLastSpecialLevel) return musicPath(level - kLastChapterLevel, 1);
    return musicPath(level - kLastSpecialLevel, 1);
}

std::string LevelMapPath(int level, int section) {
    char path[64];
    std::snprintf(path, sizeof path, "Tile/%d_%d.tmx", level, section);
    return path;
}

std::string LevelDecorPath(int level, int section) {
    char path[64];
    std::snprintf(path, sizeof path, "Tile/%d_%djg.tmx", level, section);
    return path;
}

int SpawnKind(unsigned id) {
    return int(id % kSpawnIdBase - kSpawnKindOffset + (id / kSpawnIdBase) * kSpawnKindsPerHundred);
}
