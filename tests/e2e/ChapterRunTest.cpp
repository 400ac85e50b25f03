// The chapter screen played by keys alone on a returning player's record (chapters 1-2 open, some
// stars, level 5 won): the page, its level panel opened and closed twice, and the boss gallery.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

const char* const kRecord =
    "<?xml version=\"1.0\"?>\n<settings>\n<entry key=\"f\" value=\"5\"/>\n"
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
        e2e::Result r =
            e2e::run({"--headless", "--menu", "-1", "--script",
                      std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/chapters.txt", "--out",
                      folder / "out", "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
                     folder);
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

}  // namespace
