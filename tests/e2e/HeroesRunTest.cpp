// Hero selection opened by the runner (--heroes) and played by keys alone: the machine hero built
// and the second hero unlocked with what each gives, a choice whose timeline ignores the keys and
// hands over to the menus; and, right after the tutorial, the guide with its dead buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

// Both later heroes locked, four of the machine hero's parts found, weapon 8 not owned.
const char* const kLockedRecord =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"4\"/>\n"
    "<entry key=\"a\" value=\"250\"/>\n<entry key=\"c\" value=\"95\"/>\n"
    "<entry key=\"e\" value=\"1\"/>\n<entry key=\"ba\" value=\"1\"/>\n"
    "<entry key=\"bb\" value=\"2\"/>\n<entry key=\"bc0\" value=\"1\"/>\n"
    "<entry key=\"bc1\" value=\"1\"/>\n<entry key=\"bc2\" value=\"1\"/>\n"
    "<entry key=\"bc3\" value=\"1\"/>\n</settings>\n";

// Just after the tutorial: its part of the machine hero found.
const char* const kTutorialWonRecord =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"2\"/>\n"
    "<entry key=\"ba\" value=\"1\"/>\n<entry key=\"bb\" value=\"5\"/>\n"
    "<entry key=\"bc0\" value=\"1\"/>\n</settings>\n";

class HeroesRun : public ::testing::Test {
protected:
    void run(const std::string& script, const char* record) {
        std::filesystem::create_directories(folder / "save");
        e2e::writeFile(folder / "save/UserDefault.xml", record);
        e2e::Result r =
            e2e::run({"--headless", "--heroes", "--script",
                      std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/" + script, "--out",
                      folder / "out", "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
                     folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Json::Value state(const std::string& name) {
        return e2e::readJson(std::string(folder / "out") + "/" + name + ".json");
    }
    static Json::Value heroKeys(const Json::Value& s) {
        for (const Json::Value& layer : s["keys"])
            if (layer["class"].asString() == "ccbChoseHero") return layer;
        return Json::Value();
    }
    static std::string focus(const Json::Value& s) {
        const Json::Value f = heroKeys(s)["focus"];
        return std::to_string(f[0].asInt()) + "," + std::to_string(f[1].asInt());
    }
    static std::string buttons(const Json::Value& s) {
        std::string text;
        for (const Json::Value& b : s["heroes"]["buttons"]) text += b.asString() + " ";
        return text;
    }

    TempFolder folder;
};

TEST_F(HeroesRun, BuildingUnlockingAndChoosingByKeys) {
    run("heroes.txt", kLockedRecord);

    // Before "start" there is no focus to move.
    Json::Value started = state("started");
    EXPECT_EQ(started["scene"].asString(), "ccbChoseHero");
    EXPECT_EQ(focus(started), "0,0");
    EXPECT_EQ(heroKeys(started)["rows"][0].asInt(), 3);

    Json::Value locked = state("locked");
    EXPECT_EQ(buttons(locked), "select unlock unlock ");
    EXPECT_TRUE(locked["heroes"]["m_bBodyShown"].asBool());
    EXPECT_TRUE(heroKeys(locked)["highlight"]["visible"].asBool());
    EXPECT_EQ(focus(state("on_machine")), "0,1");

    // The machine hero built at once, with its equipment, and the focus on the first hero.
    Json::Value built = state("built");
    const Json::Value& r = built["record"];
    EXPECT_EQ(r["s_Hero3"].asInt(), 0);
    EXPECT_EQ(r["s_WeaponOwn"][15].asInt(), 1);
    EXPECT_EQ(r["s_WeaponOwn"][8].asInt(), 1);
    EXPECT_EQ(r["s_BulletNum"][8].asInt(), 999);
    EXPECT_EQ(r["s_Healbox"].asInt(), 3);
    EXPECT_EQ(r["s_GrenadeNum"].asInt(), 105);
    EXPECT_EQ(r["s_Money"].asInt(), 1250);
    EXPECT_EQ(r["s_Hero3Array"][0].asInt(), 1);
    EXPECT_EQ(focus(built), "0,0");
    EXPECT_EQ(buttons(state("machine_shown")), "select unlock select ");

    Json::Value second = state("second_unlocked");
    EXPECT_EQ(buttons(second), "select select select ");
    EXPECT_EQ(second["record"]["s_Hero2"].asInt(), 0);
    EXPECT_EQ(second["record"]["s_LevelOpen"][30].asInt(), 1);
    EXPECT_EQ(second["record"]["s_BulletNum"][17].asInt(), 999);
    EXPECT_EQ(second["record"]["s_Money"].asInt(), 1250);
    EXPECT_EQ(focus(second), "0,0");

    // The second hero chosen: its timeline plays with the keys cleared, and keys change nothing.
    for (const char* name : {"chosen", "choosing"}) {
        SCOPED_TRACE(name);
        Json::Value s = state(name);
        EXPECT_TRUE(s["heroes"]["m_bChosen"].asBool());
        EXPECT_EQ(s["heroes"]["timeline"].asString(), "Default Timeline2");
        EXPECT_EQ(s["record"]["s_HeroType"].asInt(), 1);
        EXPECT_EQ(heroKeys(s)["rows"].size(), 0u);
        EXPECT_FALSE(heroKeys(s)["highlight"]["visible"].asBool());
    }

    // "over1" hands over to the menus, on the chapter view.
    Json::Value menus = state("menus");
    EXPECT_EQ(menus["scene"].asString(), "MainMenu");
    EXPECT_EQ(menus["menu"]["m_iStatus"].asInt(), 0);
    // The chapter view coming back with its bottom bar sets the menu difficulty to 0.
    EXPECT_EQ(menus["menu"]["m_iDifficult"].asInt(), 0);
    EXPECT_FALSE(menus.isMember("heroes"));
    EXPECT_EQ(menus["record"]["s_HeroType"].asInt(), 1);
    EXPECT_EQ(menus["record"]["s_Money"].asInt(), 1250);
    for (const char* shot : {"locked", "unlocked", "choosing"})
        EXPECT_TRUE(e2e::fileExists(std::string(folder / "out") + "/" + shot + ".png")) << shot;
}

TEST_F(HeroesRun, TheTutorialsGuideShowsTwoPagesAndTakesNoChoice) {
    run("heroes_guide.txt", kTutorialWonRecord);
    for (const char* name : {"page1", "pressed", "page2"}) {
        SCOPED_TRACE(name);
        Json::Value s = state(name);
        EXPECT_EQ(s["scene"].asString(), "ccbChoseHero");
        EXPECT_TRUE(s["heroes"]["m_bGuide"].asBool());
        EXPECT_FALSE(s["heroes"]["m_bChosen"].asBool());
        EXPECT_EQ(heroKeys(s)["rows"].size(), 0u);
        EXPECT_EQ(buttons(s), "select unlock unlock ");
        // The tutorial's part is taken back in memory.
        EXPECT_EQ(s["record"]["s_Hero3"].asInt(), 6);
        EXPECT_EQ(s["record"]["s_Hero3Array"][0].asInt(), 0);
        EXPECT_EQ(s["record"]["s_HeroType"].asInt(), 0);
    }
    // The guide's end fades into the first-login scene, the record as stored.
    Json::Value over = state("guide_over");
    EXPECT_EQ(over["scene"].asString(), "FirstLogin");
    EXPECT_EQ(over["record"]["s_FirstLogin"].asInt(), 2);
    EXPECT_TRUE(e2e::fileExists(std::string(folder / "out") + "/guide_page1.png"));
    EXPECT_TRUE(e2e::fileExists(std::string(folder / "out") + "/guide_page2.png"));
}

}  // namespace
