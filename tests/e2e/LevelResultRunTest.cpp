// Level 0 played to its end by the runner with remote keys only: won through its three
// sections, and lost after a revival; the state files follow the sections, the choice, the
// record and the replay.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

class LevelResultRun : public ::testing::Test {
protected:
    void run(const std::string& script) {
        runFile(std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/" + script);
    }
    void runFile(const std::string& script) {
        std::vector<std::string> args = {
            "--headless",   "--seed",     "20240501",      "--level",  "0",
            "--hero",       "0",          "--script",      script,     "--out",
            folder / "out", "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR};
        e2e::Result r = e2e::run(args, folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Json::Value state(const std::string& name) {
        return e2e::readJson(std::string(folder / "out") + "/" + name + ".json");
    }
    Json::Value controller(const std::string& name) { return state(name)["controller"]; }

    TempFolder folder;
};

TEST_F(LevelResultRun, LevelZeroIsWonThroughItsThreeSections) {
    run("level0_win.txt");
    Json::Value before = state("start")["record"];
    // The section each walk-out starts in, in order, from the states taken every 5 frames (a
    // walk-out lasts about 23).
    std::vector<int> walkOuts;
    bool walking = false;
    for (int frame = 380; frame < 2500; frame += 5) {
        Json::Value c = controller("s" + std::to_string(frame));
        bool now = c["m_bWalkOut"].asBool();
        if (now && !walking) walkOuts.push_back(c["m_iSectionIndex"].asInt());
        walking = now;
        EXPECT_FALSE(c["m_bChoiceOpen"].asBool()) << frame;
    }
    EXPECT_EQ(walkOuts, (std::vector<int>{0, 1, 2}));

    Json::Value won = controller("won");
    EXPECT_TRUE(won["m_bWon"].asBool());
    EXPECT_TRUE(won["m_bStopped"].asBool());
    EXPECT_TRUE(won["result"]["won"].asBool());
    Json::Value record = state("won")["record"];
    EXPECT_EQ(record["s_LevelOpen"][0].asInt(), 2);
    EXPECT_EQ(record["s_LevelOpen"][1].asInt(), 1);
    EXPECT_GE(record["s_LevelStar"][0].asInt(), 1);  // the finish task at least
    EXPECT_EQ(record["s_LevelStar"][0].asInt(), won["m_iStars"].asInt());
    // The coins collected, and the combo bonus on top.
    EXPECT_GE(record["s_Money"].asInt(), before["s_Money"].asInt() + won["m_iLevelMoney"].asInt());
    if (won["m_iBestCombo"].asInt() == 0) {
        EXPECT_EQ(record["s_Money"].asInt(),
                  before["s_Money"].asInt() + won["m_iLevelMoney"].asInt());
    }
    EXPECT_EQ(record["s_KillMonster"].asInt(),
              before["s_KillMonster"].asInt() + won["m_iKillCount"].asInt());

    // The post-battle panel over the result holds the keys until BACK closes it.
    Json::Value panel = state("panel");
    EXPECT_TRUE(panel["itemPanel"]["active"].asBool());
    EXPECT_EQ(panel["itemPanel"]["form"].asString(), "postBattle");
    EXPECT_TRUE(panel["controller"]["m_bPostBattleOpen"].asBool());
    EXPECT_FALSE(state("row")["itemPanel"]["active"].asBool());
    EXPECT_FALSE(controller("row")["m_bPostBattleOpen"].asBool());
    // The result row: RIGHT, then OK on it plays the level again with a fresh controller.
    EXPECT_EQ(controller("row")["m_iKeySetUp"].asInt(), 104);
    EXPECT_EQ(controller("chosen")["keyFocus"][1].asInt(), 1);
    Json::Value replay = controller("replaying");
    EXPECT_EQ(replay["m_iLevel"].asInt(), 0);
    EXPECT_EQ(replay["m_iSectionIndex"].asInt(), 0);
    EXPECT_FALSE(replay["m_bWon"].asBool());
    EXPECT_EQ(replay["m_iKeySetUp"].asInt(), 101);
}

TEST_F(LevelResultRun, OkOnNextAfterTheWinStartsLevelOne) {
    // The win script again, without its RIGHT on the result row: OK lands on the first
    // button, "Next".
    std::istringstream kept(
        e2e::readFile(std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/level0_win.txt"));
    std::string script, line;
    bool onRow = false;
    while (std::getline(kept, line)) {
        onRow = onRow || line == "at 3580 state row";
        if (onRow && line.find("RIGHT") != std::string::npos) continue;
        script += line + "\n";
    }
    ASSERT_TRUE(onRow) << "the win script no longer names its result row";
    e2e::writeFile(folder / "next.txt", script);
    runFile(folder / "next.txt");

    EXPECT_TRUE(controller("won")["m_bWon"].asBool());
    EXPECT_EQ(controller("chosen")["keyFocus"][1].asInt(), 0);
    Json::Value next = controller("replaying");
    EXPECT_EQ(next["m_iLevel"].asInt(), 1);
    EXPECT_EQ(next["m_iSectionIndex"].asInt(), 0);
    EXPECT_FALSE(next["m_bWon"].asBool());
    EXPECT_EQ(next["m_iKeySetUp"].asInt(), 101);
    // The record opened level 1 before it was entered.
    EXPECT_GE(state("replaying")["record"]["s_LevelOpen"][1].asInt(), 1);
}

TEST_F(LevelResultRun, LevelZeroIsLostAfterARevival) {
    run("level0_lose.txt");
    Json::Value fallen = controller("fallen");
    EXPECT_TRUE(fallen["m_bChoiceOpen"].asBool());
    EXPECT_EQ(fallen["m_iKeySetUp"].asInt(), 106);
    EXPECT_FALSE(fallen["m_bHeroDead"].asBool());
    EXPECT_EQ(controller("choice")["keyFocus"][1].asInt(), 1);

    Json::Value revived = controller("revived");
    EXPECT_FALSE(revived["m_bChoiceOpen"].asBool());
    EXPECT_EQ(revived["m_iKeySetUp"].asInt(), 101);
    EXPECT_EQ(revived["m_iHealth"].asInt(), 100);
    EXPECT_EQ(revived["m_iHealBoxes"].asInt(), 3);
    EXPECT_EQ(revived["m_iGrenadeNum"].asInt(), 10);
    EXPECT_FLOAT_EQ(revived["m_fHeroX"].asFloat(), fallen["m_fSafeX"].asFloat());
    EXPECT_FLOAT_EQ(revived["m_fHeroY"].asFloat(), fallen["m_fSafeY"].asFloat());
    EXPECT_LT(revived["m_fHeroX"].asFloat(), 1024.f);

    EXPECT_TRUE(controller("fallen2")["m_bChoiceOpen"].asBool());
    Json::Value lost = controller("lost");
    EXPECT_TRUE(lost["m_bHeroDead"].asBool());
    EXPECT_FALSE(lost["m_bChoiceOpen"].asBool());
    EXPECT_FALSE(lost["m_bWon"].asBool());
    EXPECT_FALSE(lost["result"]["won"].asBool());
    // The post-battle panel comes first; BACK closes it and the loss form's keys work (105).
    Json::Value panel = controller("lostpanel");
    EXPECT_TRUE(panel["m_bPostBattleOpen"].asBool());
    EXPECT_EQ(panel["m_iKeySetUp"].asInt(), 109);
    EXPECT_FALSE(lost["m_bPostBattleOpen"].asBool());
    EXPECT_EQ(lost["m_iKeySetUp"].asInt(), 105);
    // A dead hero falls no further: the level stands still under the loss form.
    EXPECT_FLOAT_EQ(lost["m_fHeroY"].asFloat(), controller("gaveup")["m_fHeroY"].asFloat());

    Json::Value replay = controller("replaying");
    EXPECT_EQ(replay["m_iLevel"].asInt(), 0);
    EXPECT_FALSE(replay["m_bHeroDead"].asBool());
    EXPECT_EQ(replay["m_iKeySetUp"].asInt(), 101);
}

}  // namespace
