// Shared helpers of the level-map tests: the shipped levels, maps read back from the built pack,
// and small levels laid out from description text.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/maps/LevelLayout.h"
#include "content/maps/LevelMaps.h"
#include "engine/formats/TmxReader.h"

namespace maptest {

// The shipped descriptions, laid out and checked once for the whole test program.
inline const std::vector<content::maps::LevelLayout>& shippedLevels() {
    static const std::vector<content::maps::LevelLayout> levels =
        content::maps::loadLevels(content::maps::levelsFolder());
    return levels;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string packPath(const std::string& assetPath) {
    return std::string(QB_ASSETS_DIR) + "/" + assetPath;
}

// A map of the built pack, read the way the game reads it; null when missing or unreadable.
inline std::unique_ptr<eng::TmxMapInfo> readPackMap(const std::string& assetPath) {
    std::string text = readFile(packPath(assetPath));
    if (text.empty()) return nullptr;
    return eng::readTmxText(text, "Tile", assetPath);
}

// Lays out a description given as text (a level number with its section count is needed).
inline content::maps::LevelLayout layOut(const std::string& text) {
    return content::maps::layOutLevel(content::maps::parseLevel(text, "fixture"));
}

inline const eng::ValueMap& objectAt(const eng::TmxObjectGroup& group, size_t i) {
    return group.objects.at(i).asValueMap();
}

inline int intOf(const eng::ValueMap& object, const std::string& key) {
    return eng::valueAt(object, key).asInt();
}

inline bool has(const eng::ValueMap& object, const std::string& key) {
    return !eng::valueAt(object, key).isNull();
}

}  // namespace maptest
