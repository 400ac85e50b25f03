// The level-map generator of the content pack: reads every level description of
// content/levels, lays it out, checks it, and writes the main and decoration map of every
// section, the background maps and the tile sheets.
#pragma once

#include <string>
#include <vector>

#include "content/ContentPack.h"
#include "content/maps/LevelLayout.h"

namespace content::maps {

// The descriptions shipped with the generator.
std::string levelsFolder();

// Every level of the folder ("tutorial.txt", "00.txt" ... "60.txt"), laid out and checked, the
// tutorial first. Throws DescriptionError listing every problem found.
std::vector<LevelLayout> loadLevels(const std::string& folder);

void writeLevelMaps(ContentWriter& writer, const std::vector<LevelLayout>& levels);

}  // namespace content::maps
