// Every file name the game's code spells out must be in the generated pack: literal paths as
// they stand (or as sprite-sheet frames), and printf-style patterns ("MS/Music/level%d/%d.mp3")
// by at least one file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/formats/PlistReader.h"

namespace {

namespace fs = std::filesystem;

// Files that are not content: the settings file lives in the player's data folder.
const std::set<std::string> kNotContent = {"UserDefault.xml"};

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Quoted names with a content file ending, from every source file of the game; a quoted end
// appended to a name built in code ("prefix" + "1.png") is not a name of its own.
std::set<std::string> namesInGameCode() {
    const fs::path root = fs::path(QB_TEST_DATA_DIR).parent_path();
    const std::regex literal(R"re((\+\s*)?"([\w./%-]+\.(png|plist|json|tmx|mp3|ccbi|xml))")re");
    std::set<std::string> names;
    for (const char* folder : {"Classes", "jni"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::string text = readWhole(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
                if ((*it)[1].matched || kNotContent.count((*it)[2])) continue;
                names.insert((*it)[2]);
            }
        }
    }
    return names;
}

// The frame names of every sprite sheet in the pack: the game names frames like files.
std::set<std::string> sheetFrames(const std::vector<std::string>& files) {
    std::set<std::string> frames;
    for (const std::string& file : files) {
        if (fs::path(file).extension() != ".plist") continue;
        eng::ValueMap plist = eng::readPlistText(readWhole(fs::path(QB_ASSETS_DIR) / file), file);
        for (const auto& [name, frame] : eng::valueAt(plist, "frames").asValueMap()) {
            frames.insert(name);
        }
    }
    return frames;
}

// Every file of the pack by its path under the pack's root.
std::vector<std::string> packFiles() {
    std::vector<std::string> files;
    const fs::path root(QB_ASSETS_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root).string());
    }
    return files;
}

// "%d", "%.2d", "%s" and the like become "one or more of anything but a slash".
std::regex patternOf(const std::string& name) {
    static const std::regex conversion(R"(%[-+ 0#.\d]*[dus])");
    std::string escaped;
    size_t last = 0;
    for (std::sregex_iterator it(name.begin(), name.end(), conversion), end; it != end; ++it) {
        std::string plain = name.substr(last, size_t(it->position()) - last);
        escaped += std::regex_replace(plain, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
        escaped += "[^/]+";
        last = size_t(it->position() + it->length());
    }
    escaped +=
        std::regex_replace(name.substr(last), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    return std::regex(escaped);
}

TEST(ContentCheck, EveryFileTheGameNamesIsInThePack) {
    std::vector<std::string> files = packFiles();
    std::set<std::string> present(files.begin(), files.end());
    std::set<std::string> frames = sheetFrames(files);
    std::vector<std::string> missing;
    for (const std::string& name : namesInGameCode()) {
        if (name.find('%') == std::string::npos) {
            bool held = present.count(name) || frames.count(name);
            if (!held) missing.push_back(name);
            continue;
        }
        std::regex pattern = patternOf(name);
        bool any = false;
        for (const std::string& file : files) any = any || std::regex_match(file, pattern);
        if (!any) missing.push_back(name + " (pattern)");
    }
    std::string list;
    for (const std::string& name : missing) list += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << missing.size() << " names the pack does not hold:" << list;
}

TEST(ContentCheck, PatternsMatchOnlyTheirOwnShape) {
    std::regex music = patternOf("MS/Music/level%d/%d.mp3");
    EXPECT_TRUE(std::regex_match("MS/Music/level3/2.mp3", music));
    EXPECT_FALSE(std::regex_match("MS/Music/level3/sub/2.mp3", music));
    EXPECT_FALSE(std::regex_match("MS/Music/level3/2.mp3x", music));
    EXPECT_TRUE(std::regex_match("Tile/0_1.plist", patternOf("Tile/%d_1.plist")));
    EXPECT_TRUE(std::regex_match("tu10/05.png", patternOf("tu10/%.2d.png")));
}

}  // namespace
