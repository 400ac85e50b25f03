// Per-level rules fixed by the level number: its number of map sections, its music, its maps,
// and the formulas that turn a map's spawn id into a monster kind.
#pragma once

#include <string>

#include "app/LevelRanges.h"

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
// Monster kind of an escort level's spawn id: id % 100 - 1 (the caller checks IsMonsterKind).
int EscortKind(int id);
