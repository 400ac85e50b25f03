// The whole tutorial played by the remote's keys alone, from --level -2 to hero selection: the
// guide's stage, next step, talk page, buttons, freeze and camera limit at every step, the pause
// menu's refill, the trial weapons, the boss's drops and the part, and the record the end stores.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

// The guide's figures in one state file.
struct Step {
    const char* state;
    int stage;
    int next;
    int page;
    int buttons;
    bool paused;  // a hint has frozen the game
    bool hint;    // a hint overlay is up
    int limit;    // the camera's right limit
};

// In play order. Hint 3 (pages 6 and 7) lets the game run; page 7 replaces page 6's overlay.
const Step kSteps[] = {
    {"talk", 1, 1, 1, 0, false, false, 5600},
    {"walkhint", 1, 1, 3, 1, true, true, 5600},
    {"walking", 1, 2, 3, 1, false, false, 1700},
    {"jumphint", 2, 2, 4, 2, true, true, 1700},
    {"jumped", 2, 3, 4, 2, false, false, 1800},
    {"jumphint2", 3, 3, 5, 2, true, true, 1800},
    {"jumped2", 3, 4, 5, 2, false, false, 2000},
    {"attackhint", 4, 4, 6, 3, false, true, 2000},
    {"fighting", 5, 5, 6, 3, false, false, 2600},
    {"attackagain", 5, 6, 7, 3, false, false, 2600},
    {"cleared", 6, 7, 7, 3, false, false, 3300},
    {"part", 7, 8, 8, 3, false, false, 3800},
    {"parthint", 7, 8, 8, 4, true, true, 3800},
    {"talk9", 7, 8, 9, 4, false, false, 3800},
    {"grenadehint", 8, 8, 10, 5, true, true, 3800},
    {"thrown", 8, 9, 10, 5, false, false, 3800},
    {"gauge", 9, 10, 10, 5, false, false, 4800},
    {"skillhint", 11, 12, 11, 6, true, true, 4800},
    {"skill", 11, 12, 11, 6, false, false, 5600},
    {"bosstalk", 12, 12, 12, 6, false, false, 5600},
    {"pausehint", 12, 12, 12, 7, true, true, 5600},
    {"paused", 12, 13, 12, 7, false, false, 5600},
    {"pausegrid", 12, 13, 12, 7, false, false, 5600},
    {"refilled", 12, 13, 12, 7, false, false, 5600},
    {"resumed", 12, 14, 12, 7, false, false, 5600},
    {"supplytalk", 13, 14, 13, 7, false, false, 5600},
    {"title", 13, 14, 13, 7, true, false, 5600},
    {"trial", 13, 14, 13, 7, false, false, 5600},
    {"fallen", 14, 14, 13, 7, false, false, 5600},
    {"dropped", 20, 14, 13, 7, false, false, 5600},
};

constexpr int kPartItem = 20;
constexpr int kRewardGun = 3;

class TutorialRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> args = {
            "--headless",   "--seed",     "20240501",      "--level",  "-2",
            "--hero",       "1",          "--script",      script(),   "--out",
            folder / "out", "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR};
        e2e::Result r = e2e::run(args, folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    static std::string script() {
        return std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/tutorial_full.txt";
    }
    Json::Value state(const std::string& name) {
        return e2e::readJson(std::string(folder / "out") + "/" + name + ".json");
    }
    Json::Value controller(const std::string& name) {
        Json::Value value = state(name);
        EXPECT_EQ(value["scene"].asString(), "CGameControler") << name;
        return value["controller"];
    }
    static int items(const Json::Value& c, int kind) {
        int n = 0;
        for (const Json::Value& item : c["itemList"]) n += item["kind"].asInt() == kind;
        return n;
    }

    TempFolder folder;
};

TEST_F(TutorialRun, EveryStepIsPassedByKeys) {
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.state);
        Json::Value c = controller(s.state);
        EXPECT_EQ(c["m_iLevelKind"].asInt(), 6);
        EXPECT_EQ(c["m_iGuideStage"].asInt(), s.stage);
        EXPECT_EQ(c["m_iGuideNext"].asInt(), s.next);
        EXPECT_EQ(c["m_iGuidePage"].asInt(), s.page);
        EXPECT_EQ(c["m_iGuideButtons"].asInt(), s.buttons);
        EXPECT_EQ(c["m_bGuidePaused"].asBool(), s.paused);
        EXPECT_EQ(c["guideHintShown"].asBool(), s.hint);
        EXPECT_EQ(c["m_iScrollLimitX"].asInt(), s.limit);
        EXPECT_FALSE(c["m_bHeroDead"].asBool());
    }
}

TEST_F(TutorialRun, TheStepsBetweenTheHintsHappenInPlay) {
    // Walked up to the first jump, then over the ledges.
    EXPECT_GE(controller("jumphint")["m_fHeroX"].asFloat(), 920.f);
    EXPECT_GE(controller("jumphint2")["m_fHeroX"].asFloat(), 1080.f);
    // The fights: the map's monsters fell to the automatic attack.
    EXPECT_GT(controller("cleared")["m_iKillCount"].asInt(),
              controller("fighting")["m_iKillCount"].asInt());
    EXPECT_TRUE(controller("part")["m_bGuideWeaponTaken"].asBool());
    EXPECT_FALSE(controller("cleared")["m_bGuideWeaponTaken"].asBool());
    // The map's grenade lies before the weapon part: the player carries it when the part is
    // taken, so the guide's grenade of page 10 is the only one given.
    EXPECT_EQ(controller("part")["m_iGrenadeNum"].asInt(),
              controller("cleared")["m_iGrenadeNum"].asInt() + 1);
    EXPECT_EQ(controller("grenadehint")["m_iGrenadeNum"].asInt(),
              controller("part")["m_iGrenadeNum"].asInt() + 1);
    // The grenade the guide hands over is thrown with OK.
    EXPECT_EQ(controller("thrown")["m_iGrenadeNum"].asInt(),
              controller("grenadehint")["m_iGrenadeNum"].asInt() - 1);
    // The skill hint waits for a full gauge, and Down spends it.
    EXPECT_EQ(controller("skillhint")["m_iSkillEnergy"].asInt(), 100);
    EXPECT_EQ(controller("skill")["m_iSkillEnergy"].asInt(), 0);
}

TEST_F(TutorialRun, ThePauseRefillsAndTheSupplyBoxGivesTheTrialWeapons) {
    Json::Value paused = controller("paused");
    EXPECT_TRUE(paused["m_bStopped"].asBool());
    // The tutorial's pause grid holds only the supply button.
    Json::Value grid = controller("pausegrid");
    EXPECT_EQ(grid["m_iKeySetUp"].asInt(), 102);
    Json::Value refilled = controller("refilled");
    EXPECT_EQ(refilled["m_iHealth"].asInt(), 100);
    EXPECT_GT(refilled["m_iGrenadeNum"].asInt(), grid["m_iGrenadeNum"].asInt());
    EXPECT_FALSE(controller("resumed")["m_bStopped"].asBool());
    // Page 13 comes once a heal box is spent.
    EXPECT_LE(controller("supplytalk")["m_iHealBoxes"].asInt(), 2);
    Json::Value title = controller("title");
    EXPECT_TRUE(title["guideTitleShown"].asBool());
    EXPECT_EQ(title["m_iKeySetUp"].asInt(), 112);
    Json::Value trial = controller("trial");
    EXPECT_FALSE(trial["guideTitleShown"].asBool());
    EXPECT_EQ(trial["m_iKeySetUp"].asInt(), 101);
    EXPECT_EQ(trial["m_iSlotWeapon"][0].asInt(), 6);
    EXPECT_EQ(trial["m_iSlotWeapon"][1].asInt(), 9);
}

TEST_F(TutorialRun, TheBossFallsAndADropBecomesTheHeroPart) {
    Json::Value fallen = controller("fallen");
    EXPECT_EQ(fallen["m_iTutorialDrops"].asInt(), 12);
    EXPECT_TRUE(fallen["m_bBossBoxPhase"].asBool());
    Json::Value dropped = controller("dropped");
    EXPECT_LT(dropped["m_iTutorialDrops"].asInt(), 1);
    EXPECT_EQ(items(dropped, kPartItem), 1);
    EXPECT_EQ(items(controller("picked"), kPartItem), 0);
}

TEST_F(TutorialRun, TheEndOpensHeroSelectionInGuideModeWithTheRewardsStored) {
    Json::Value end = state("heroes");
    EXPECT_EQ(end["scene"].asString(), "ccbChoseHero");
    EXPECT_TRUE(end["heroes"]["m_bGuide"].asBool());
    Json::Value before = state("picked")["record"];
    Json::Value record = end["record"];
    EXPECT_EQ(record["s_FirstLogin"].asInt(), 2);
    EXPECT_EQ(record["s_GrenadeNum"].asInt(), before["s_GrenadeNum"].asInt() + 10);
    EXPECT_EQ(record["s_BulletNum"][kRewardGun].asInt(), 140);
    EXPECT_EQ(record["s_Hero3Array"][0].asInt(), 1);
    EXPECT_EQ(record["s_Hero3"].asInt(), state("loaded")["record"]["s_Hero3"].asInt() - 1);
    // And on storage.
    std::string saved = testsupport::readFile(folder / "save/UserDefault.xml");
    for (std::string entry :
         {"key=\"f\" value=\"2\"", "key=\"i3\" value=\"140\"", "key=\"bc0\" value=\"1\""}) {
        EXPECT_NE(saved.find(entry), std::string::npos) << entry;
    }
    EXPECT_NE(saved.find("key=\"c\" value=\"" + record["s_GrenadeNum"].asString() + "\""),
              std::string::npos);
}

// The HUD's artwork is what the player sees of the controls: none before the first hint, then
// each hint's buttons joining the earlier ones.
TEST_F(TutorialRun, TheHudShowsOnlyTheControlsTheGuideHasShown) {
    struct Shown {
        const char* state;
        std::vector<int> controls;
    };
    const Shown kShown[] = {
        {"loaded", {}},
        {"talk", {}},
        {"walkhint", {0, 1}},
        {"jumphint", {0, 1, 3}},
        {"attackhint", {0, 1, 2, 3}},
        {"parthint", {0, 1, 2, 3, 4}},
        {"pausehint", {0, 1, 2, 3, 4, 7}},
    };
    for (const Shown& s : kShown) {
        SCOPED_TRACE(s.state);
        Json::Value c = controller(s.state);
        std::vector<int> controls;
        for (const Json::Value& b : c["hudControls"]) controls.push_back(b.asInt());
        EXPECT_EQ(controls, s.controls);
    }
}

TEST_F(TutorialRun, ItsShotsAreDrawn) {
    for (const char* shot : {"walkhint", "pausehint", "title", "picked"}) {
        e2e::Picture picture(std::string(folder / "out") + "/" + shot + ".png");
        EXPECT_TRUE(picture.valid()) << shot;
        EXPECT_EQ(picture.width(), 800) << shot;
    }
}

}  // namespace
