// A chapter's level menu opened by the runner (--menu 0) on a saved record, played by touch: the
// "levelMenu" state shows what the record asks, a locked slot does nothing, and an open one starts
// its level.
#include <gtest/gtest.h>

#include <filesystem>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

// Levels 0-1 won and 2 open; level 0 with three stars and won unhurt, level 1 with a damaged star
// count and won without firing.
const char* const kRecord =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"5\"/>\n"
    "<entry key=\"g0\" value=\"2\"/>\n<entry key=\"g1\" value=\"2\"/>\n"
    "<entry key=\"g2\" value=\"1\"/>\n<entry key=\"h0\" value=\"3\"/>\n"
    "<entry key=\"h1\" value=\"7\"/>\n<entry key=\"v0\" value=\"1\"/>\n"
    "<entry key=\"w1\" value=\"1\"/>\n</settings>\n";

// At rest after 0.7 s; a tap on the locked boss slot, then on level 1's slot.
const char* const kScript =
    "at 60 state rest\nat 62 tap 664 147\nat 64 state locked\nat 66 tap 404 283\n"
    "at 67 state started\nat 90 state level\n";

class LevelMenuRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "save");
        e2e::writeFile(folder / "save/UserDefault.xml", kRecord);
        e2e::writeFile(folder / "script.txt", kScript);
        e2e::Result r = e2e::run(
            {"--headless", "--script", folder / "script.txt", "--out", folder / "out", "--save-dir",
             folder / "save", "--assets", QB_ASSETS_DIR, "--menu", "0", "--difficulty", "1"},
            folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Json::Value state(const std::string& name) {
        return e2e::readJson(std::string(folder / "out") + "/" + name + ".json");
    }

    TempFolder folder;
};

TEST_F(LevelMenuRun, TheMenuShowsTheRecordAndStartsAnOpenLevelOnly) {
    const Json::Value rest = state("rest");
    EXPECT_EQ(rest["menu"]["m_iStatus"].asInt(), 2);
    const Json::Value& menu = rest["levelMenu"];
    EXPECT_EQ(menu["chapter"].asInt(), 0);
    EXPECT_EQ(menu["openCount"].asInt(), 3);
    EXPECT_EQ(menu["pressedSlot"].asInt(), -1);
    const struct {
        const char* background;
        int stars;
        bool perfect, unfire;
    } slots[] = {{"tu2/xiaoguankai.png", 3, true, false},  {"tu2/xiaoguankai.png", 3, false, true},
                 {"tu2/xiaoguankai.png", 0, false, false}, {"tu2/xiaoguan.png", 0, false, false},
                 {"tu2/xiaoguan.png", 0, false, false},    {"tu2/xiaoguan.png", 0, false, false}};
    ASSERT_EQ(menu["slots"].size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const Json::Value& slot = menu["slots"][i];
        EXPECT_EQ(slot["level"].asInt(), i);
        EXPECT_EQ(slot["background"].asString(), slots[i].background);
        EXPECT_EQ(slot["stars"].asInt(), slots[i].stars);
        EXPECT_EQ(slot["perfect"].asBool(), slots[i].perfect);
        EXPECT_EQ(slot["unfire"].asBool(), slots[i].unfire);
    }

    const Json::Value locked = state("locked");
    EXPECT_EQ(locked["scene"].asString(), "MainMenu");
    EXPECT_EQ(locked["menu"]["m_iStatus"].asInt(), 2);

    EXPECT_EQ(state("started")["scene"].asString(), "GameLoading");
    const Json::Value level = state("level");
    EXPECT_EQ(level["controller"]["m_iLevel"].asInt(), 1);
}

}  // namespace
