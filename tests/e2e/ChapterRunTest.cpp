// The chapter screen played by keys alone on a returning player's record (chapters 1-2 open, some
// stars, level 5 won): the page, its level panel opened and closed twice, the boss gallery, a
// level started from the panel and from the gallery, and the menu opened on a page or the shop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

// Sound on ("d"), so the menu's music plays.
const char* const kRecord =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"5\"/>\n"
    "<entry key=\"d\" value=\"1\"/>\n"
    "<entry key=\"g0\" value=\"2\"/>\n<entry key=\"g1\" value=\"2\"/>\n"
    "<entry key=\"g2\" value=\"2\"/>\n<entry key=\"g3\" value=\"2\"/>\n"
    "<entry key=\"g4\" value=\"2\"/>\n<entry key=\"g5\" value=\"2\"/>\n"
    "<entry key=\"g6\" value=\"1\"/>\n<entry key=\"g7\" value=\"1\"/>\n"
    "<entry key=\"h0\" value=\"3\"/>\n<entry key=\"h1\" value=\"2\"/>\n"
    "<entry key=\"h6\" value=\"2\"/>\n</settings>\n";

class ChapterRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "save");
        e2e::writeFile(folder / "save/UserDefault.xml", kRecord);
    }
    // Plays the script on the menu the options open (the chapter view when they name no page).
    void Play(const std::string& script, std::vector<std::string> options = {"--menu", "-1"}) {
        std::vector<std::string> args = {"--headless",
                                         "--script",
                                         std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/" + script,
                                         "--out",
                                         folder / "out",
                                         "--save-dir",
                                         folder / "save",
                                         "--assets",
                                         QB_ASSETS_DIR};
        args.insert(args.end(), options.begin(), options.end());
        e2e::Result r = e2e::run(args, folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Json::Value state(const std::string& name) {
        return e2e::readJson(std::string(folder / "out") + "/" + name + ".json");
    }
    static Json::Value focus(const Json::Value& s) { return s["keys"][0]["focus"]; }

    TempFolder folder;
};

struct Step {
    const char* state;
    int status, chapter, gallery;
    int row, column;
};

TEST_F(ChapterRun, KeysWalkThePagesThePanelAndTheGallery) {
    Play("chapters.txt");
    const Step steps[] = {
        {"start", 0, 0, 0, 2, 0},  {"right", 0, 1, 0, 1, 0},   {"panel", 2, 1, 0, 1, 1},
        {"moved", 2, 1, 0, 2, 2},  {"locked", 2, 1, 0, 2, 2},  {"closed", 0, 1, 0, 1, 0},
        {"panel2", 2, 1, 0, 1, 1}, {"closed2", 0, 1, 0, 1, 0}, {"gallery", 0, 1, 1, 0, 0},
        {"view", 0, 1, 0, 2, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.state);
        Json::Value v = state(s.state);
        EXPECT_EQ(v["scene"].asString(), "MainMenu");
        EXPECT_EQ(v["menu"]["m_iStatus"].asInt(), s.status);
        EXPECT_EQ(v["menu"]["m_iDifficult"].asInt(), 0);
        EXPECT_EQ(v["chapter"]["m_iChapter"].asInt(), s.chapter);
        EXPECT_EQ(v["chapter"]["m_iShowModeCCB"].asInt(), s.gallery);
        EXPECT_EQ(focus(v)[0].asInt(), s.row);
        EXPECT_EQ(focus(v)[1].asInt(), s.column);
        EXPECT_FALSE(v["chapter"]["m_bReturning"].asBool()) << "the chapter view is back";
    }
    EXPECT_EQ(state("gallery1")["chapter"]["m_iBoss"].asInt(), 1);
    EXPECT_EQ(state("start")["chapter"]["m_iStarSum"].asInt(), 5);
}

TEST_F(ChapterRun, OkOnABeatenBossInTheGalleryFightsItAgain) {
    Play("chapters_boss.txt");
    const Json::Value gallery = state("gallery");
    EXPECT_EQ(gallery["chapter"]["m_iShowModeCCB"].asInt(), 1);
    EXPECT_EQ(gallery["chapter"]["m_iBoss"].asInt(), 0);
    EXPECT_EQ(state("started")["scene"].asString(), "GameLoading");
    EXPECT_EQ(state("level")["controller"]["m_iLevel"].asInt(), 55);
}

TEST_F(ChapterRun, OkOnAnOpenSlotStartsItsLevel) {
    Play("chapters_level.txt");
    const Json::Value panel = state("panel");
    EXPECT_EQ(panel["menu"]["m_iStatus"].asInt(), 2);
    EXPECT_EQ(panel["levelMenu"]["chapter"].asInt(), 1);
    EXPECT_EQ(focus(panel)[0].asInt(), 1);
    EXPECT_EQ(focus(panel)[1].asInt(), 1);
    EXPECT_EQ(state("started")["scene"].asString(), "GameLoading");
    EXPECT_EQ(state("level")["controller"]["m_iLevel"].asInt(), 7);
}

// The menu opened on a page, as leaving a level does, or on the shop after a special level (no
// shop in this build: what the menu itself shows).
TEST_F(ChapterRun, APageOrTheShopOpensTheMenuWhereItSays) {
    const struct {
        const char* name;
        std::vector<std::string> options;
        int status, chapter, difficulty;
        const char* music;
    } cases[] = {
        {"--menu 2 --difficulty 1",
         {"--menu", "2", "--difficulty", "1"},
         2,
         2,
         1,
         "MS/Music/mainmenu/LevelChose.mp3"},
        {"--menu 9 --shop",
         {"--menu", "9", "--shop"},
         0,
         0,
         0,
         "MS/Music/mainmenu/ShopAchieve.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Play("chapters_open.txt", c.options);
        const Json::Value open = state("open");
        EXPECT_EQ(open["scene"].asString(), "MainMenu");
        EXPECT_EQ(open["menu"]["m_iStatus"].asInt(), c.status);
        EXPECT_EQ(open["menu"]["m_iDifficult"].asInt(), c.difficulty);
        EXPECT_EQ(open["menu"]["music"].asString(), c.music);
        EXPECT_EQ(open["chapter"]["m_iChapter"].asInt(), c.chapter);
        if (c.status == 2) {
            EXPECT_EQ(open["levelMenu"]["chapter"].asInt(), c.chapter);
        }
    }
}

}  // namespace
