// Strict runs of a level on a copy of the pack with one file damaged: the run fails, and lists
// the file with what is wrong with it, as it does for a missing file.
#include <gtest/gtest.h>

#include <functional>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

const char* const kMap = "Tile/0_0.tmx";       // level 0's first section
const char* const kArmature = "zhujiao.json";  // the first hero's figure

std::string original(const std::string& file) {
    return e2e::readFile(std::string(QB_ASSETS_DIR) + "/" + file);
}

// The text with its first `from` replaced by `to`.
std::string replacedOnce(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct Damage {
    const char* what;
    const char* file;
    std::function<std::string()> bytes;
    const char* reason;  // part of what the list says about the file
};

const Damage kDamages[] = {
    {"a truncated map", kMap, [] { return original(kMap).substr(0, 3000); }, "not well-formed XML"},
    {"an empty map", kMap, [] { return std::string(); }, "not well-formed XML"},
    {"a map of garbage", kMap, [] { return std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11); },
     "not well-formed XML"},
    {"a map too large", kMap,
     [] { return replacedOnce(original(kMap), "width=\"100\"", "width=\"100000000\""); },
     "the map is too large"},
    {"a map of zero tile width", kMap,
     [] { return replacedOnce(original(kMap), "tilewidth=\"32\"", "tilewidth=\"0\""); },
     "tilewidth is missing or not positive"},
    {"a map layer of bad base64", kMap,
     [] {
         return replacedOnce(original(kMap), "<data encoding=\"csv\">",
                             "<data encoding=\"base64\">");
     },
     "is not valid base64"},
    {"a truncated armature", kArmature, [] { return original(kArmature).substr(0, 500); },
     "is not valid JSON"},
    {"an armature nested past the parser's limit", kArmature,
     [] { return std::string(100000, '['); }, "is not valid JSON"},
    {"an armature file without armatures", kArmature, [] { return std::string("{}"); },
     "has no \"armatures\" list"},
};

class StrictAssets : public ::testing::Test {
protected:
    // The pack as links to its files, so that one of them can be replaced.
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path source = QB_ASSETS_DIR;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
            fs::path copy = fs::path(pack()) / fs::relative(entry.path(), source);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                fs::create_directories(copy.parent_path());
                fs::create_symlink(entry.path(), copy);
            }
        }
    }
    void replace(const std::string& file, const std::string& bytes) {
        std::filesystem::remove(pack() + "/" + file);
        e2e::writeFile(pack() + "/" + file, bytes);
    }
    e2e::Result runLevelZero() {
        e2e::writeFile(folder / "script.txt", "at 10 state started\n");
        return e2e::run({"--headless", "--strict-assets", "--assets", pack(), "--level", "0",
                         "--hero", "0", "--script", folder / "script.txt", "--out", folder / "out",
                         "--save-dir", folder / "save"},
                        folder);
    }
    std::string pack() const { return folder / "pack"; }

    TempFolder folder;
};

TEST_F(StrictAssets, TheLinkedCopyOfThePackPasses) {
    e2e::Result r = runLevelZero();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("--strict-assets"), std::string::npos) << r.err;
}

TEST_F(StrictAssets, ADamagedFileFailsTheRunWithItsReason) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        replace(d.file, d.bytes());
        e2e::Result r = runLevelZero();
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("--strict-assets: 1 file(s)"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(std::string("\n  ") + d.file + ": damaged: "), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(d.reason), std::string::npos) << r.err;
        // The level still ran, on an empty section or a stand-in figure.
        EXPECT_TRUE(e2e::fileExists(folder / "out/started.json")) << r.err;
        replace(d.file, original(d.file));
        std::filesystem::remove_all(folder / "out");
    }
}

}  // namespace
