// The tutorial's exit question, opened by the Back key through the engine's back-key
// notification and answered with the remote: its state and its shots, kept in the test's
// output folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "E2eSupport.h"

namespace {

struct Area {
    int x, y, width, height;  // design units, y up, centred on (x, y)
};

// The answers' buttons; the highlight's brackets stand just outside them.
constexpr Area kYes{310, 156, 122, 56};
constexpr Area kNo{488, 156, 122, 56};
constexpr int kBracketReach = 12;

// Pixels of the colour within the area grown by the brackets' reach.
int countAround(const e2e::Picture& shot, const Area& area, uint32_t colour) {
    int count = 0;
    int halfW = area.width / 2 + kBracketReach, halfH = area.height / 2 + kBracketReach;
    for (int y = area.y - halfH; y <= area.y + halfH; ++y) {
        for (int x = area.x - halfW; x <= area.x + halfW; ++x)
            count += shot.pixel(x, shot.height() - 1 - y) == colour;
    }
    return count;
}

class ExitQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        out = (std::filesystem::current_path() / "ExitQuestion").string();
        std::filesystem::remove_all(out);
        std::vector<std::string> args = {
            "--headless",
            "--level",
            "-2",
            "--hero",
            "0",
            "--script",
            std::string(QB_TEST_DATA_DIR) + "/e2e/scripts/tutorial_exit.txt",
            "--out",
            out,
            "--save-dir",
            save / "save",
            "--assets",
            QB_ASSETS_DIR};
        e2e::Result r = e2e::run(args, save);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Json::Value state(const std::string& name) { return e2e::readJson(out + "/" + name + ".json"); }

    std::string out;  // kept after the test, so that its shots can be looked at
    e2e::TempFolder save;
};

TEST_F(ExitQuestion, BackAsksAndRightMovesTheHighlightOntoNo) {
    Json::Value play = state("play");
    EXPECT_FALSE(play["controller"]["m_bExitAsked"].asBool());
    ASSERT_EQ(play["keys"].size(), 1u);
    EXPECT_EQ(play["keys"][0]["class"].asString(), "CGameControler");
    EXPECT_EQ(play["keys"][0]["rows"].size(), 0u);

    for (const char* name : {"yes", "no"}) {
        SCOPED_TRACE(name);
        Json::Value asked = state(name);
        EXPECT_TRUE(asked["controller"]["m_bExitAsked"].asBool());
        const Json::Value& keys = asked["keys"][0];
        ASSERT_EQ(keys["rows"].size(), 1u);
        EXPECT_EQ(keys["rows"][0].asInt(), 2);
        int column = std::string(name) == "no" ? 1 : 0;
        EXPECT_EQ(keys["focus"][1].asInt(), column);
        EXPECT_EQ(keys["highlight"]["kind"].asString(), "box");
        EXPECT_TRUE(keys["highlight"]["visible"].asBool());
        const Area& answer = column ? kNo : kYes;
        EXPECT_EQ(keys["highlight"]["position"][0].asFloat(), float(answer.x));
        EXPECT_EQ(keys["highlight"]["position"][1].asFloat(), float(answer.y));
    }

    // The brackets are drawn in the gold of the corner picture.
    e2e::Picture corner(std::string(QB_ASSETS_DIR) + "/ChosenBox.png");
    ASSERT_TRUE(corner.valid());
    uint32_t gold = corner.pixel(3, 3);
    e2e::Picture yes(out + "/yes.png"), no(out + "/no.png");
    ASSERT_TRUE(yes.valid());
    ASSERT_TRUE(no.valid());
    EXPECT_GT(countAround(yes, kYes, gold), 100);
    EXPECT_EQ(countAround(yes, kNo, gold), 0);
    EXPECT_GT(countAround(no, kNo, gold), 100);
    EXPECT_EQ(countAround(no, kYes, gold), 0);
}

}  // namespace
