/*
 * Turns a folder of level descriptions into map files in two stages. Loading reads, parses, lays
 * out and checks one text per level and gathers the problems of the whole run, so writing starts
 * only when there are none. Writing then emits two maps per section and a fixed set of
 * backgrounds, noting each theme it meets so that the tile sheets can follow last.
 */
#include "content/maps/LevelMaps.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/generators/Generators.h"
#include "content/maps/LevelCheck.h"
#include "content/maps/MapBuilder.h"
#include "content/maps/Tilesets.h"
#include "engine/formats/TmxWriter.h"

namespace content::maps {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTutorialFile = "tutorial.txt";

// Level 7 gives "07.txt" and level 12 gives "12.txt"; a negative number has no digits to pad and
// takes the tutorial's name.
std::string fileNameOf(int level) {
    if (level < 0) return kTutorialFile;
    std::string number = std::to_string(level);
    return (number.size() < 2 ? "0" : "") + number + ".txt";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DescriptionError("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string levelsFolder() {
    return std::string(QB_CONTENT_DIR) + "/levels";
}

std::vector<LevelLayout> loadLevels(const std::string& folder) {
    std::vector<LevelLayout> levels;
    std::string problems;
    for (int level = kTutorialLevel; level <= kLastLevel; ++level) {
        // The loop starts at -2, so -1 comes up too and is skipped here.
        if (!isLevelNumber(level)) continue;
        std::string name = fileNameOf(level);
        try {
            LevelDesc desc = parseLevel(readFile(fs::path(folder) / name), name);
            if (desc.level != level)
                throw DescriptionError(name + ": describes level " + std::to_string(desc.level));
            LevelLayout layout = layOutLevel(desc);
            // The check has to come before the move below, which gives the layout away.
            for (const std::string& problem : checkLevel(layout)) problems += problem + "\n";
            levels.push_back(std::move(layout));
        } catch (const DescriptionError& e) {
            // A failed level is noted and the loop goes on, so one run reports on all
            // descriptions; an unreadable file lands here as well.
            problems += std::string(e.what()) + "\n";
        }
    }
    if (!problems.empty()) throw DescriptionError("level descriptions:\n" + problems);
    return levels;
}

void writeLevelMaps(ContentWriter& writer, const std::vector<LevelLayout>& levels) {
    // Many sections share a theme; the set makes each sheet get drawn once.
    std::set<Theme> themes;
    for (const LevelLayout& level : levels) {
        for (const SectionLayout& s : level.sections) {
            writer.writeText(mainMapPath(s.level, s.section), eng::writeTmx(buildMainMap(s)));
            writer.writeText(decorationMapPath(s.level, s.section),
                             eng::writeTmx(buildDecorationMap(s)));
            themes.insert(s.theme);
        }
    }
    for (const BackgroundMap& bg : backgroundMaps()) {
        writer.writeText(bg.path, eng::writeTmx(buildBackgroundMap(bg)));
        themes.insert(bg.theme);
    }
    for (Theme theme : themes) writer.writePng(tilesetPath(theme), drawTileset(theme));
}

}  // namespace content::maps

namespace content {

void writeLevelMaps(ContentWriter& writer) {
    maps::writeLevelMaps(writer, maps::loadLevels(maps::levelsFolder()));
}

}  // namespace content
