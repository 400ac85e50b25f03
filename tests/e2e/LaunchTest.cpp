// The game's own start through the headless runner: the launch sequence from an empty save
// folder, as a new player's first start.
#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

// Every test gets its own folder, and the save folder stays absent unless the test creates it,
// which is what makes a run a first start.
class Launch : public ::testing::Test {
protected:
    // The result is returned instead of asserted here, because ASSERT_EQ needs a function
    // returning void; each test checks the status itself and can also read the error text.
    e2e::Result runScript(const std::string& script) {
        e2e::writeFile(folder / "script.txt", script);
        return e2e::run({"--headless", "--script", folder / "script.txt", "--out", folder / "out",
                         "--save-dir", folder / "save"},
                        folder);
    }
    Json::Value state(const std::string& name) {
        return e2e::readJson(folder / ("out/" + name + ".json"));
    }
    e2e::TempFolder folder;
};

TEST_F(Launch, FirstStartShowsTheLogoThenTheWhiteScreen) {
    e2e::Result r = runScript(
        "at 0 state logo\n"
        "at 4 state white\n"
        "at 4 shot white\n");
    // Stops the test on a failed run, before it reads state files that may not have been written.
    ASSERT_EQ(r.status, 0) << r.err;
    Json::Value logo = state("logo");
    EXPECT_EQ(logo["scene"].asString(), "logo");
    EXPECT_EQ(logo["record"]["s_FirstLogin"].asInt(), 0);
    // A state has a "controller" part only when a level has been built, and the launch builds
    // none.
    EXPECT_FALSE(logo.isMember("controller"));
    Json::Value white = state("white");
    EXPECT_EQ(white["scene"].asString(), "WhiteScreen");
    e2e::Picture shot(folder / "out/white.png");
    // The pixels below can be read only from a picture that loaded.
    ASSERT_TRUE(shot.valid());
    // Two points near opposite corners, both opaque white, stand for the whole screen; the second
    // needs a picture at least 791 by 471.
    EXPECT_EQ(shot.pixel(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(shot.pixel(790, 470), 0xFFFFFFFFu);
}

TEST_F(Launch, EveryFileTheLaunchOpensIsInThePack) {
    // The script is written by hand since runScript() does not pass the two asset options this run
    // needs.
    e2e::writeFile(folder / "script.txt", "at 10 state white\n");
    e2e::Result r =
        e2e::run({"--headless", "--strict-assets", "--assets", QB_ASSETS_DIR, "--script",
                  folder / "script.txt", "--out", folder / "out", "--save-dir", folder / "save"},
                 folder);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("missing file"), std::string::npos) << r.err;
}

TEST_F(Launch, TheStoredStageIsReadAtLaunch) {
    // The folder must exist before the record can be written into it.
    std::filesystem::create_directories(folder / "save");
    e2e::writeFile(
        folder / "save/UserDefault.xml",
        "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"4\"/>\n</settings>\n");
    e2e::Result r = runScript("at 0 state start\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Stage 4 differs from the 0 of an empty save, so a record that was ignored would show.
    EXPECT_EQ(state("start")["record"]["s_FirstLogin"].asInt(), 4);
}

TEST_F(Launch, ADamagedSettingsFileIsKeptAsideAndTheGameStartsOnDefaults) {
    std::filesystem::create_directories(folder / "save");
    // The text breaks off inside an attribute name with its elements unclosed, so it cannot be
    // parsed as XML.
    const std::string damaged = "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" val";
    e2e::writeFile(folder / "save/UserDefault.xml", damaged);
    e2e::Result r = runScript("at 0 state start\nat 4 state white\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The same 0 as on a first start: nothing of the broken record is taken over.
    EXPECT_EQ(state("start")["record"]["s_FirstLogin"].asInt(), 0);
    EXPECT_EQ(state("white")["scene"].asString(), "WhiteScreen");
    // The copy set aside must equal the damaged text byte for byte.
    EXPECT_EQ(e2e::readFile(folder / "save/UserDefault.xml.damaged-1"), damaged);
    // The run succeeds with status 0, yet the error output still has to name the file.
    EXPECT_NE(r.err.find("UserDefault.xml"), std::string::npos) << r.err;
}

}  // namespace
