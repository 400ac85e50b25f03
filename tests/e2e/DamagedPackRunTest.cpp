// Level 0 played on a copy of the pack with one of its files damaged (cut in half, replaced by
// garbage, or replaced by a folder): the run plays on without crashing, and a strict run names
// the file, so a damaged file is never passed over in silence.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "E2eSupport.h"

namespace {

namespace fs = std::filesystem;

// One file of each kind level 0 reads while it loads and plays.
const char* const kFiles[] = {
    "Tile/0_0.tmx",      // its first map section
    "6.ccbi",            // a layout
    "Tile/xiangzi.png",  // a picture
    "zhujiao.json",      // the hero's figure
};
// Sounds are left out: a headless run is silent and decodes none.

enum class Kind { CutInHalf, Garbage, Folder };
const Kind kKinds[] = {Kind::CutInHalf, Kind::Garbage, Kind::Folder};

const char* Name(Kind kind) {
    switch (kind) {
        case Kind::CutInHalf:
            return "cut in half";
        case Kind::Garbage:
            return "garbage";
        case Kind::Folder:
            return "a folder";
    }
    return "";
}

// Loads the level, then walks, jumps and throws a grenade once the plane has gone.
const char* const kScript =
    "at 10 state started\n"
    "at 420 press OK\n"
    "at 425 release OK\n"
    "at 430 press RIGHT\n"
    "at 500 press UP\n"
    "at 505 release UP\n"
    "at 560 release RIGHT\n"
    "at 600 state played\n";

// What a sanitizer writes when it finds a fault (its exit status is the strict run's 1 too).
const char* const kSanitizerReports[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                         "runtime error:"};

class DamagedPackRun : public ::testing::Test {
protected:
    // The pack as links to its files, so that one of them can be replaced.
    void SetUp() override {
        const fs::path source = QB_ASSETS_DIR;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
            const fs::path copy = fs::path(Pack()) / fs::relative(entry.path(), source);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                fs::create_directories(copy.parent_path());
                fs::create_symlink(entry.path(), copy);
            }
        }
        e2e::writeFile(folder / "script.txt", kScript);
    }

    void Damage(const std::string& file, Kind kind) {
        const std::string path = Pack() + "/" + file;
        const std::string original = e2e::readFile(path);
        fs::remove(path);
        switch (kind) {
            case Kind::CutInHalf:
                e2e::writeFile(path, original.substr(0, original.size() / 2));
                break;
            case Kind::Garbage:
                e2e::writeFile(path, std::string("\0\xff\x13garbage\x80", 11) + original.substr(7));
                break;
            case Kind::Folder:
                fs::create_directories(path + "/inside");
                break;
        }
    }

    void Restore(const std::string& file) {
        const std::string path = Pack() + "/" + file;
        fs::remove_all(path);
        fs::create_symlink(std::string(QB_ASSETS_DIR) + "/" + file, path);
        fs::remove_all(folder / "out");
        fs::remove_all(folder / "save");
    }

    e2e::Result PlayLevelZero() {
        return e2e::run({"--headless", "--strict-assets", "--assets", Pack(), "--level", "0",
                         "--hero", "0", "--script", folder / "script.txt", "--out", folder / "out",
                         "--save-dir", folder / "save"},
                        folder);
    }
    std::string Pack() const { return folder / "pack"; }

    e2e::TempFolder folder;
};

TEST_F(DamagedPackRun, ADamagedFileIsNamedAndTheLevelPlaysOn) {
    for (const char* file : kFiles) {
        for (Kind kind : kKinds) {
            SCOPED_TRACE(std::string(file) + " " + Name(kind));
            Damage(file, kind);
            const e2e::Result r = PlayLevelZero();
            EXPECT_EQ(r.status, 1) << r.err;
            for (const char* report : kSanitizerReports)
                EXPECT_EQ(r.err.find(report), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(std::string("\n  ") + file + ": "), std::string::npos) << r.err;
            EXPECT_TRUE(e2e::fileExists(folder / "out/played.json")) << r.err;
            Restore(file);
        }
    }
}

}  // namespace
