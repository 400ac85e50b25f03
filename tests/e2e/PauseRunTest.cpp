// The pause menu driven by the remote alone on level 0: pausing, the grid a second later, the
// sound switch kept in the record and the settings file, resuming, and the way back to the menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

// Plays one scripted pause session and lets each test check a different stretch of it. The run
// happens once, before the first test, and its folder, status and error text are held in statics
// because every test gets a fresh fixture object. The tests only read the files it left, so they
// don't depend on each other's order.
class PauseRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new TempFolder();
        e2e::Result r = e2e::run(
            {"--headless", "--seed", "20240501", "--level", "0", "--hero", "0", "--script",
             std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/level0_pause.txt", "--out",
             *s_folder / "out", "--save-dir", *s_folder / "save", "--assets", QB_ASSETS_DIR},
            *s_folder);
        // The outcome is kept rather than asserted here, so that SetUp can fail each test with the
        // run's error text.
        s_status = r.status;
        s_err = r.err;
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    void SetUp() override { ASSERT_EQ(s_status, 0) << s_err; }
    static Json::Value state(const std::string& name) {
        return e2e::readJson(*s_folder / ("out/" + name + ".json"));
    }
    // For moments in play only: the scene check fails on a state taken in the menus, which must be
    // read with state.
    static Json::Value controller(const std::string& name) {
        Json::Value value = state(name);
        EXPECT_EQ(value["scene"].asString(), "CGameControler") << name;
        return value["controller"];
    }

    static TempFolder* s_folder;
    static int s_status;
    static std::string s_err;
};

TempFolder* PauseRun::s_folder = nullptr;
// Starts as a failure, so no test passes its SetUp unless a run has stored 0.
int PauseRun::s_status = -1;
std::string PauseRun::s_err;

TEST_F(PauseRun, BackPausesAndTheGridComesASecondLater) {
    Json::Value playing = state("playing");
    EXPECT_FALSE(playing["controller"]["m_bStopped"].asBool());
    EXPECT_FALSE(playing["pause"]["active"].asBool());
    EXPECT_FALSE(playing["pause"]["hasFocus"].asBool());

    Json::Value paused = state("paused");
    EXPECT_TRUE(paused["controller"]["m_bStopped"].asBool());
    EXPECT_TRUE(paused["pause"]["active"].asBool());
    EXPECT_TRUE(paused["pause"]["hasFocus"].asBool());
    // The keys stay on play until the menu is in.
    EXPECT_EQ(controller("gridwait")["m_iKeySetUp"].asInt(), 101);
    Json::Value grid = controller("grid");
    EXPECT_EQ(grid["m_iKeySetUp"].asInt(), 102);
    // The focus opens on index 0; the later states find it on 2 at the sound switch and on 3 at
    // the way back.
    EXPECT_EQ(grid["keyFocus"][0].asInt(), 0);
    EXPECT_TRUE(std::filesystem::exists(*s_folder / "out/pause-sound-on.png"));
}

TEST_F(PauseRun, TheSwitchTurnsTheSoundOffAndTheSettingIsStoredAtOnce) {
    Json::Value off = state("soundoff");
    EXPECT_EQ(off["record"]["s_VoiceOpen"].asInt(), 0);
    EXPECT_TRUE(off["pause"]["active"].asBool()) << "the menu stays open";
    EXPECT_EQ(off["controller"]["keyFocus"][0].asInt(), 2);
    // The states are snapshots by name, but this file is read as the finished run left it.
    std::string settings = e2e::readFile(*s_folder / "save/UserDefault.xml");
    EXPECT_NE(settings.find("key=\"d\" value=\"0\""), std::string::npos) << settings;
    EXPECT_TRUE(std::filesystem::exists(*s_folder / "out/pause-sound-off.png"));
}

TEST_F(PauseRun, UpUpOkResumesAndPlayRunsAgainAfterTheSlideOut) {
    Json::Value resuming = state("resuming");
    EXPECT_FALSE(resuming["pause"]["active"].asBool());
    EXPECT_FALSE(resuming["pause"]["hasFocus"].asBool());
    // The menu has already given up the focus while play is still stopped; only the later state
    // finds it running.
    EXPECT_TRUE(resuming["controller"]["m_bStopped"].asBool());
    Json::Value resumed = controller("resumed");
    EXPECT_FALSE(resumed["m_bStopped"].asBool());
    EXPECT_EQ(resumed["m_iKeySetUp"].asInt(), 101);
    // The record lies beside the controller in the state, not inside it, so the whole state is
    // read.
    EXPECT_EQ(state("resumed")["record"]["s_VoiceOpen"].asInt(), 0) << "still off";
}

TEST_F(PauseRun, BackThenDownThreeTimesAndOkReturnsToTheMenus) {
    EXPECT_TRUE(controller("pausedagain")["m_bStopped"].asBool());
    EXPECT_EQ(controller("onreturn")["keyFocus"][0].asInt(), 3);
    EXPECT_EQ(state("leaving")["scene"].asString(), "MenuLoading");
    Json::Value menus = state("menus");
    EXPECT_EQ(menus["scene"].asString(), "MainMenu");
    // Asks for the member itself, since reading a missing one would give null, which also counts
    // as false. Indexing it first would add it and make this check fail.
    EXPECT_FALSE(menus.isMember("pause"));
    EXPECT_EQ(menus["record"]["s_VoiceOpen"].asInt(), 0);
}

}  // namespace
