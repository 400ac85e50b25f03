// The rules a laid-out level must keep so that the game can play it to its end: starts, section
// ends and boss arenas on level ground, gates whose quota the spawns behind them can meet, a boss
// in the last screen of a boss level, escort waves, keys before doors, an oil can before every
// blast wall, and moving platforms that never stand in the hero's way. Whether the hero can
// jump from the start to the end is checked by HeroReach.
#pragma once

#include <string>
#include <vector>

#include "content/maps/LevelLayout.h"

namespace content::maps {

// Every broken rule as "file line N: what"; empty when the level keeps them all.
std::vector<std::string> checkLevel(const LevelLayout& level);

// How many monsters the spawns tagged z surely bring for a gate to count (bombers, which the
// automatic fire never aims at, and ambushers, whose rock may take them away, left out); -1 when
// one of them never runs out.
int spawnCapacity(const SectionLayout& section, int z);

}  // namespace content::maps
