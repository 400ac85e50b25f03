/*
 * Derives a level's section count, music and map paths and its monster kinds from numbers alone,
 * keeping no state. Paths are formatted into local buffers and returned as strings, while the
 * spawn formulas do no range check of their own.
 */
#include "app/LevelTables.h"

#include <cstdio>

namespace {

// Levels 0-60 in order.
constexpr int kSectionCount[kLevelTableSize] = {
    3, 3, 1, 3, 4, 4, 3, 1, 3, 1, 4, 4, 3, 1, 3, 1, 4, 4, 3, 1, 3, 1, 4, 4,  // 0-23
    0, 0, 0, 0, 0, 0,                                                        // 24-29
    1,                                                                       // 30
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                    // 31-48
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};                                     // 49-60

constexpr unsigned kSpawnIdBase = 100;
constexpr unsigned kSpawnKindOffset = 26;
constexpr unsigned kSpawnKindsPerHundred = 25;
constexpr int kEscortIdBase = 100;

std::string musicPath(int folder, int track) {
    char path[64];
    std::snprintf(path, sizeof path, "MS/Music/level%d/%d.mp3", folder, track);
    return path;
}

}  // namespace

int LevelSectionCount(int level) {
    // Negative tutorial levels and numbers above 60 count as one section instead of indexing
    // outside the table.
    if (level < 0 || level >= kLevelTableSize) return 1;
    return kSectionCount[level];
}

std::string LevelMusic(int level) {
    if (IsTutorialLevel(level)) return musicPath(2, 1);
    // Tested before the ordinary range, which also holds level 30 and would give it folder 6.
    if (level == kBoss6Level || level == kLastLevel) return musicPath(1, 1);
    // Level 9 is in chapter 1 with remainder 3, so it plays folder 2, track 2.
    if (IsOrdinaryLevel(level))
        return musicPath(LevelChapter(level) + 1, (level % kLevelsPerChapter) % 2 + 1);
    if (IsDescentLevel(level)) return musicPath(level - kLastOrdinaryLevel, 1);
    return musicPath(level - kLastSpecial1Level, 1);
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
    // For id 101, 1 - 26 wraps below zero and adding 25 wraps it back to kind 0; id 30 gives kind
    // 4.
    return int(id % kSpawnIdBase - kSpawnKindOffset + (id / kSpawnIdBase) * kSpawnKindsPerHundred);
}

int EscortKind(int id) {
    return id % kEscortIdBase - 1;
}
