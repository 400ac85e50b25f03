// Whole starts of the game on a save folder that is damaged or fails: the game reaches its title,
// says in the log what is wrong, keeps a damaged file aside as it was, and loses nothing of the
// record that could still be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "E2eSupport.h"

namespace {

namespace fs = std::filesystem;

// A returning player's start reaches the title with the whole record loaded by this frame.
constexpr int kTitleFrame = 700;
constexpr int kFirstRunMoney = 3000;
constexpr int kStoredMoney = 12345;
constexpr int kStoredStage = 5;
// The room a full folder has left, in ulimit -f's blocks (512 or 1024 bytes by shell): more
// than a state file takes, less than the record's padding of as many KiB.
constexpr int kFullFolderKiB = 400;

std::string SettingsText(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n" + entries + "</settings>\n";
}

std::string Entry(const std::string& key, const std::string& value) {
    return "    <entry key=\"" + key + "\" value=\"" + value + "\"/>\n";
}

// A returning player's record, in the stored order.
const std::string kStoredRecord =
    SettingsText(Entry("_id", "4242") + Entry("a", std::to_string(kStoredMoney)) +
                 Entry("f", std::to_string(kStoredStage)) + Entry("g1", "1") + Entry("h0", "3"));

struct Damage {
    const char* name;
    std::string bytes;
    int stage;  // the stage the start finds
    int money;  // the coins it loads
    const char* logged;
};

const Damage kDamages[] = {
    // Cut off after the stage: every entry before the cut is progress kept.
    {"a cut-off record", kStoredRecord.substr(0, kStoredRecord.find("g1")), kStoredStage,
     kStoredMoney, "is damaged"},
    {"binary garbage",
     std::string("\x7f"
                 "ELF\0\1\2\xff\xfe",
                 9) +
         std::string(300, '\xe9'),
     0, kFirstRunMoney, "contains NUL bytes"},
    // Past the coins' range, and past any int: brought into range, and read as 0.
    {"values far past any range",
     SettingsText(Entry("a", "2147483647") + Entry("f", std::to_string(kStoredStage)) +
                  Entry("h0", "99999999999999999999")),
     kStoredStage, INT_MAX / 2, "brought into range"},
};

class DamagedSaveRun : public ::testing::Test {
protected:
    std::string Save() const { return folder / "save"; }
    std::string SaveFile() const { return folder / "save/UserDefault.xml"; }

    // Starts the game and takes its state at the title; the program's command line goes between
    // `prefix` and `suffix` in the shell command that runs it.
    e2e::Result Start(const std::string& prefix = "", const std::string& suffix = "") {
        e2e::writeFile(folder / "script.txt",
                       "at " + std::to_string(kTitleFrame) + " state title\n");
        std::string command = prefix + e2e::shellQuoted(QB_PROGRAM);
        for (const std::string& arg :
             {std::string("--headless"), std::string("--script"), folder / "script.txt",
              std::string("--out"), folder / "out", std::string("--save-dir"), Save(),
              std::string("--assets"), std::string(QB_ASSETS_DIR)})
            command += " " + e2e::shellQuoted(arg);
        return e2e::runCommand(command + suffix, folder);
    }
    Json::Value Record() { return e2e::readJson(folder / "out/title.json")["record"]; }

    e2e::TempFolder folder;
};

TEST_F(DamagedSaveRun, ADamagedFileIsKeptAsideAndWhatCanBeReadIsLoaded) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        fs::remove_all(Save());
        fs::remove_all(folder / "out");
        fs::create_directories(Save());
        e2e::writeFile(SaveFile(), d.bytes);
        const e2e::Result r = Start();
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find(d.logged), std::string::npos) << r.err;
        EXPECT_EQ(Record()["s_FirstLogin"].asInt(), d.stage);
        EXPECT_EQ(Record()["s_Money"].asInt(), d.money);
        const bool keptAside = e2e::fileExists(SaveFile() + ".damaged-1");
        EXPECT_EQ(keptAside, d.stage == 0 || d.money == kStoredMoney);
        if (keptAside) {
            EXPECT_EQ(e2e::readFile(SaveFile() + ".damaged-1"), d.bytes);
        }
    }
}

TEST_F(DamagedSaveRun, AFolderInTheFilesPlaceIsKeptAsideWithWhatItHolds) {
    fs::create_directories(SaveFile());
    e2e::writeFile(SaveFile() + "/note.txt", "kept");
    const e2e::Result r = Start();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("it is not a regular file"), std::string::npos) << r.err;
    EXPECT_EQ(Record()["s_FirstLogin"].asInt(), 0);
    EXPECT_EQ(e2e::readFile(SaveFile() + ".damaged-1/note.txt"), "kept");
}

TEST_F(DamagedSaveRun, AFullFolderStartsOnTheStoredRecordAndKeepsIt) {
    // The record holds more than the room left; the state file the run writes does not.
    const std::string stored =
        SettingsText(Entry("_id", "4242") + Entry("a", std::to_string(kStoredMoney)) +
                     Entry("f", std::to_string(kStoredStage)) +
                     Entry("pad", std::string(kFullFolderKiB * 1024, 'x')));
    fs::create_directories(Save());
    e2e::writeFile(SaveFile(), stored);
    // A file size limit stands for the full disk; past it a write fails rather than ending the
    // program. The log leaves through a pipe, which the limit does not bound.
    const e2e::Result r = Start(
        "(trap '' XFSZ; ulimit -f " + std::to_string(kFullFolderKiB) + "; exec ", ") 2>&1 | cat");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("write failed: File too large"), std::string::npos) << r.out;
    EXPECT_EQ(Record()["s_FirstLogin"].asInt(), kStoredStage);
    EXPECT_EQ(Record()["s_Money"].asInt(), kStoredMoney);
    EXPECT_EQ(e2e::readFile(SaveFile()), stored);
    EXPECT_EQ(std::distance(fs::directory_iterator(Save()), fs::directory_iterator()), 1);
}

TEST_F(DamagedSaveRun, AReadOnlyFolderStartsOnTheStoredRecordAndKeepsIt) {
    fs::create_directories(Save());
    e2e::writeFile(SaveFile(), kStoredRecord);
    ASSERT_EQ(chmod(Save().c_str(), 0555), 0);
    ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
    // Root writes through any permission: the game then runs as nobody.
    const std::string prefix =
        geteuid() == 0 ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups " : "exec ";
    const e2e::Result r = Start(prefix);
    chmod(Save().c_str(), 0755);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("cannot create a temporary file"), std::string::npos) << r.err;
    EXPECT_EQ(Record()["s_FirstLogin"].asInt(), kStoredStage);
    EXPECT_EQ(Record()["s_Money"].asInt(), kStoredMoney);
    EXPECT_EQ(e2e::readFile(SaveFile()), kStoredRecord);
}

}  // namespace
