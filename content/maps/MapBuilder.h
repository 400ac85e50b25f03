// Turns a laid-out section into the tile maps the game loads: the main map (tile layers drawn
// from the collision shapes, and the four object groups the game reads), the decoration map
// behind it, and the parallax background maps.
#pragma once

#include <string>
#include <vector>

#include "content/maps/LevelLayout.h"
#include "engine/formats/TmxMapInfo.h"

namespace content::maps {

// Names of the main map's tile layers, back to front.
std::vector<std::string> mainLayerNames(int level);

eng::TmxMapInfo buildMainMap(const SectionLayout& section);
eng::TmxMapInfo buildDecorationMap(const SectionLayout& section);

// The eight background maps "Tile/{a1,a2,b1,b2,c1,c2,d1,d2}levmg.tmx": letter a-d picks the
// theme, the digit the variant. Each repeats every 1600 px, as the game scrolls it.
struct BackgroundMap {
    std::string path;
    Theme theme;
    int variant;
};
std::vector<BackgroundMap> backgroundMaps();
eng::TmxMapInfo buildBackgroundMap(const BackgroundMap& map);

// Monster spawn ids of the maps: kind k is written as 26 + k, in escort waves as k + 1.
constexpr int spawnId(int kind) {
    return 26 + kind;
}
constexpr int waveId(int kind) {
    return kind + 1;
}

}  // namespace content::maps
