// The menus opened by the runner (--menu, --difficulty, --shop): the menu scene loads, then its
// figures follow what was asked.
#include <gtest/gtest.h>

#include <filesystem>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

// Opens the menus through the runner and compares the state files and a picture with the options
// given. Each test passes its menu options to run, which plays one fixed script in the fixture's
// folder and returns the exit status unjudged, so the same helper serves openings that work and
// options that are refused. The states are then read back by frame number, so run must come before
// state.
class MenuRun : public ::testing::Test {
protected:
    // Runs the menu options with states on frames 1-6, read back by frame.
    e2e::Result run(const std::vector<std::string>& menuArgs) {
        // A test may run several times in one folder; clearing the output keeps a later run from
        // reading an earlier one's states. The save folder is kept between those runs.
        std::filesystem::remove_all(folder / "out");
        e2e::writeFile(
            folder / "script.txt",
            "at 1 state f1\nat 3 shot f3\nat 4 state f4\nat 5 state f5\nat 6 state f6\n");
        std::vector<std::string> args = {"--headless",    "--script",     folder / "script.txt",
                                         "--out",         folder / "out", "--save-dir",
                                         folder / "save", "--assets",     QB_ASSETS_DIR};
        args.insert(args.end(), menuArgs.begin(), menuArgs.end());
        return e2e::run(args, folder);
    }
    // Only frames 1, 4, 5 and 6 have a state file; frame 3 leaves a picture instead.
    Json::Value state(int frame) {
        return e2e::readJson(std::string(folder / "out") + "/f" + std::to_string(frame) + ".json");
    }

    TempFolder folder;
};

TEST_F(MenuRun, OnlyTheDarkLayerShowsWhileTheMenusLoad) {
    e2e::Result r = run({"--menu", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    e2e::Picture shot(std::string(folder / "out") + "/f3.png");
    ASSERT_TRUE(shot.valid());
    const uint32_t dark = shot.pixel(0, 0);
    // Read byte by byte, the channels come in memory order whatever the machine's endianness.
    const uint8_t* rgba = reinterpret_cast<const uint8_t*>(&dark);
    EXPECT_EQ(rgba[0], 20);
    EXPECT_EQ(rgba[1], 20);
    EXPECT_EQ(rgba[2], 20);
    // Every eighth pixel each way is compared with the corner one; the assert stops at the first
    // difference instead of reporting each.
    for (int y = 0; y < shot.height(); y += 8)
        for (int x = 0; x < shot.width(); x += 8)
            ASSERT_EQ(shot.pixel(x, y), dark) << x << "," << y;
}

// One set of options and the figures the opened menu must show; shop is also expected while
// loading.
struct Opening {
    std::vector<std::string> args;
    int status, difficulty;
    bool shop;
};

TEST_F(MenuRun, TheMenusOpenOnWhatTheOptionsAsk) {
    // The asked number is not always the one shown: --menu -1 opens on status 0, while
    // --difficulty -1 stays -1. Without --difficulty the figure is 0.
    const Opening openings[] = {
        {{"--menu", "-1"}, 0, 0, false},
        {{"--menu", "2", "--difficulty", "1"}, 2, 1, false},
        {{"--menu", "0", "--difficulty", "-1", "--shop"}, 0, -1, true},
    };
    for (const Opening& o : openings) {
        std::string line;
        for (const std::string& a : o.args) line += a + " ";
        SCOPED_TRACE(line);
        e2e::Result r = run(o.args);
        ASSERT_EQ(r.status, 0) << r.err;
        // The scene changes on frame 1 and loads over frames 2-5.
        for (int frame : {1, 4}) {
            SCOPED_TRACE(frame);
            Json::Value loading = state(frame);
            EXPECT_EQ(loading["scene"].asString(), "MenuLoading");
            // The status is still -1 here even when a menu was asked for, though the shop flag is
            // already set.
            EXPECT_EQ(loading["menu"]["m_iStatus"].asInt(), -1);
            EXPECT_EQ(loading["menu"]["m_bIsShop"].asBool(), o.shop);
        }
        for (int frame : {5, 6}) {
            SCOPED_TRACE(frame);
            Json::Value open = state(frame);
            EXPECT_EQ(open["scene"].asString(), "MainMenu");
            EXPECT_EQ(open["menu"]["m_iStatus"].asInt(), o.status);
            EXPECT_EQ(open["menu"]["m_iDifficult"].asInt(), o.difficulty);
            EXPECT_EQ(open["menu"]["m_bIsShop"].asBool(), o.shop);
            // The shop says it is up as it installs its keys on opening.
            EXPECT_EQ(open["menu"]["m_bShop"].asBool(), o.shop);
        }
    }
}

TEST_F(MenuRun, BadMenuOptionsAreUsageErrors) {
    // The values sit just past accepted ones: -2 where -1 opens a menu, difficulty 2 where 1 does.
    // Others are bad as a combination, such as --shop without --menu, or --menu together with
    // --level.
    const std::vector<std::string> bad[] = {
        {"--menu", "11"},
        {"--menu", "-2"},
        {"--menu", "two"},
        {"--menu", "1", "--difficulty", "2"},
        {"--shop"},
        {"--menu", "1", "--level", "3"},
        {"--difficulty", "-2"},
    };
    for (const auto& args : bad) {
        // --shop stands alone in its row, so the second word is read only if there is one.
        SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
        e2e::Result r = run(args);
        EXPECT_EQ(r.status, 2) << r.err;
    }
}

}  // namespace
