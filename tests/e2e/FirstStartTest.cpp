// A new player's first start by the runner, as the device starts the game, driven by the remote's
// keys only: from an empty save folder the logo, the white screen and the comic lead into the
// tutorial level; from the record the tutorial's end stores (stage 2 with its rewards, written
// over the first run's record) hero selection's show-piece, the first-login scene, the title with
// the day's wheel, the shop tutorial, the chapter view, the level menu and level 0 follow, each
// stage stored on the way; a later start on that folder loads all of it through the first-login
// scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

const char* const kSeed = "20240501";
const char* const kClock = "2025-03-01 09:00";

// The settings text with the key's value set, the entry added when it holds none.
std::string WithEntry(std::string settings, const std::string& key, const std::string& value) {
    const std::string start = "key=\"" + key + "\" value=\"";
    const size_t at = settings.find(start);
    if (at == std::string::npos) {
        const size_t end = settings.rfind("</settings>");
        return settings.insert(end, "<entry " + start + value + "\"/>\n");
    }
    const size_t from = at + start.size();
    return settings.replace(from, settings.find('"', from) - from, value);
}

class FirstStart : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new TempFolder();
        std::filesystem::create_directories(*s_folder / "save");
        s_failures += play("first_start.txt", "start");
        if (!s_failures.empty()) return;
        // What the tutorial's end stores: the stage, grenades + 10, 140 rounds of gun 3 and the
        // third hero's first part.
        const std::string file = *s_folder / "save/UserDefault.xml";
        std::string record = e2e::readFile(file);
        for (const auto& [key, value] : {std::pair<std::string, std::string>{"f", "2"},
                                         {"c", "10"},
                                         {"i3", "140"},
                                         {"bb", "5"},
                                         {"bc0", "1"}})
            record = WithEntry(record, key, value);
        e2e::writeFile(file, record);
        s_failures += play("first_steps.txt", "steps");
        e2e::writeFile(*s_folder / "again.txt", "at 700 state title\n");
        s_failures += play(*s_folder / "again.txt", "again");
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_failures.empty()) << s_failures; }

    // Runs a script (a name under the e2e scripts, or a path) on the save folder; "" or why not.
    static std::string play(const std::string& script, const std::string& out) {
        const std::string path = script.find('/') == std::string::npos
                                     ? std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/" + script
                                     : script;
        e2e::Result r =
            e2e::run({"--headless", "--seed", kSeed, "--clock", kClock, "--script", path, "--out",
                      *s_folder / out, "--save-dir", *s_folder / "save", "--assets", QB_ASSETS_DIR},
                     *s_folder);
        return r.status == 0 ? "" : out + ": " + r.err + "\n";
    }
    static Json::Value state(const std::string& run, const std::string& name) {
        return e2e::readJson(*s_folder / (run + "/" + name + ".json"));
    }
    static void ExpectShot(const std::string& run, const std::string& name) {
        e2e::Picture shot(*s_folder / (run + "/" + name + ".png"));
        EXPECT_TRUE(shot.valid()) << name;
    }

    static TempFolder* s_folder;
    static std::string s_failures;
};
TempFolder* FirstStart::s_folder = nullptr;
std::string FirstStart::s_failures;

TEST_F(FirstStart, AnEmptyFolderGoesFromTheLogoThroughTheComicIntoTheTutorial) {
    struct Seen {
        const char* state;
        const char* scene;
    };
    for (const Seen& s :
         {Seen{"logo", "logo"}, Seen{"white", "WhiteScreen"}, Seen{"comic", "ComicLayer"},
          Seen{"comic_running", "ComicLayer"}, Seen{"tutorial", "CGameControler"}}) {
        SCOPED_TRACE(s.state);
        EXPECT_EQ(state("start", s.state)["scene"].asString(), s.scene);
        EXPECT_EQ(state("start", s.state)["record"]["s_FirstLogin"].asInt(), 0);
    }
    const Json::Value tutorial = state("start", "tutorial_running");
    EXPECT_EQ(tutorial["controller"]["m_iLevel"].asInt(), -2);
    EXPECT_GE(tutorial["controller"]["m_iGuideStage"].asInt(), 0);
    EXPECT_EQ(tutorial["record"]["s_Money"].asInt(), 3000);
    ExpectShot("start", "comic_fade");
    ExpectShot("start", "tutorial");
}

TEST_F(FirstStart, TheFirstStepsAfterTheTutorialStoreEachStageOnTheWayToLevelZero) {
    struct Seen {
        const char* state;
        const char* scene;
        int stage;
    };
    for (const Seen& s : {Seen{"show_piece", "ccbChoseHero", 2}, Seen{"splash", "FirstLogin", 2},
                          Seen{"title", "FirstLogin", 2}, Seen{"shop_opened", "MainMenu", 3},
                          Seen{"shop_list", "MainMenu", 4}, Seen{"level_menu", "MainMenu", 4},
                          Seen{"level0", "CGameControler", 5}}) {
        SCOPED_TRACE(s.state);
        const Json::Value seen = state("steps", s.state);
        EXPECT_EQ(seen["scene"].asString(), s.scene);
        EXPECT_EQ(seen["record"]["s_FirstLogin"].asInt(), s.stage);
        // The tutorial's rewards were loaded by the comic and are kept all the way.
        EXPECT_EQ(seen["record"]["s_GrenadeNum"].asInt(), 10);
        EXPECT_EQ(seen["record"]["s_BulletNum"][3].asInt(), 140);
    }
    // The show-piece takes the part back in memory only; the first-login scene loads it again.
    EXPECT_EQ(state("steps", "splash")["record"]["s_Hero3"].asInt(), 6);
    EXPECT_EQ(state("steps", "title")["record"]["s_Hero3"].asInt(), 5);
    const Json::Value splash = state("steps", "splash");
    EXPECT_FALSE(splash["firstLogin"]["dataLoaded"].asBool());
    const Json::Value title = state("steps", "title");
    EXPECT_TRUE(title["firstLogin"]["dataLoaded"].asBool());
    EXPECT_TRUE(title["firstLogin"]["titleBuilt"].asBool());
    EXPECT_TRUE(title["wheel"]["visible"].asBool());
    EXPECT_TRUE(state("steps", "spinning")["wheel"]["m_bSpinning"].asBool());
    EXPECT_TRUE(state("steps", "shop_opened")["menu"]["m_bIsShop"].asBool());
    EXPECT_EQ(state("steps", "shop_left")["menu"]["m_iStatus"].asInt(), 0);
    EXPECT_EQ(state("steps", "level_menu")["menu"]["m_iStatus"].asInt(), 2);
    EXPECT_EQ(state("steps", "level0")["controller"]["m_iLevel"].asInt(), 0);
    for (const char* shot : {"show_piece", "splash", "title", "level_menu"})
        ExpectShot("steps", shot);
}

TEST_F(FirstStart, ALaterStartLoadsAllOfItThroughTheFirstLoginScene) {
    const Json::Value again = state("again", "title");
    EXPECT_EQ(again["scene"].asString(), "FirstLogin");
    EXPECT_TRUE(again["firstLogin"]["titleBuilt"].asBool());
    const Json::Value& record = again["record"];
    EXPECT_EQ(record["s_FirstLogin"].asInt(), 5);
    EXPECT_EQ(record["s_Money"].asInt(), 1250);
    EXPECT_EQ(record["s_GrenadeNum"].asInt(), 10);
    EXPECT_EQ(record["s_BulletNum"][3].asInt(), 140);
    EXPECT_EQ(record["s_Hero3"].asInt(), 5);
    EXPECT_EQ(record["s_Hero3Array"][0].asInt(), 1);
    EXPECT_EQ(record["s_WeaponOwn"][4].asInt(), 1);
}

}  // namespace
