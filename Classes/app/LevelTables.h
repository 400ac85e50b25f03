// Per-level rules fixed by the level number: its kind, its number of map sections, its music,
// and the formula that turns a map's spawn id into a monster kind.
#pragma once

#include <string>

// Level kinds.
constexpr int kKindPlain = 0;
constexpr int kKindSurvival = 1;  // won when its time runs out
constexpr int kKindEscort = 2;    // won when the escort waves are over
constexpr int kKindDistance = 3;  // a board counts down the distance to the section's end
constexpr int kKindSpecial = 4;   // levels 49-54
constexpr int kKindBoss = 5;
constexpr int kKindTutorial = 6;
constexpr int kKindSpecial2 = 7;  // levels 55-60

constexpr int kTutorialLevel = -2;

int LevelKind(int level);
// Map sections of a level; 0 and 1 both mean one section.
int LevelSectionCount(int level);
// Background music of a level, as an asset path.
std::string LevelMusic(int level);
// Main map and decoration map of a section.
std::string LevelMapPath(int level, int section);
std::string LevelDecorPath(int level, int section);

// Monster kind of a map spawn id: id % 100 - 26 + (id / 100) * 25 in unsigned arithmetic, so a
// bad id gives a kind far outside the table (the caller checks IsMonsterKind).
int SpawnKind(unsigned id);
