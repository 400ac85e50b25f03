// The autoplay bot finishes every level through the remote's keys: each level (one CTest entry
// each, so that they run in parallel) is won and left through its result screen (the tutorial:
// into hero selection), with the heroes taking turns over the levels; the late levels from the
// record a player who came that far would hold. scripts/autoplay plays
// every level with every hero.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

struct LevelRun {
    int level;
    int hero;
};

void PrintTo(const LevelRun& r, std::ostream* os) {
    *os << "level " << r.level << ", hero " << r.hero;
}

constexpr int kHeroTypes = 3;

// The tower and every level after it start from a player's record, as in scripts/autoplay: their
// bosses outlast the first run's weapons.
constexpr int kTowerLevel = 30;
bool IsLateLevel(int level) {
    return level >= kTowerLevel;
}

std::vector<LevelRun> EveryLevel() {
    std::vector<int> levels = {-2};
    for (int level = 0; level <= 35; ++level) levels.push_back(level);
    for (int level = 49; level <= 60; ++level) levels.push_back(level);
    std::vector<LevelRun> runs;
    for (size_t i = 0; i < levels.size(); ++i)
        runs.push_back({levels[i], int((i + 1) % kHeroTypes)});
    return runs;
}

std::string RunName(const ::testing::TestParamInfo<LevelRun>& info) {
    const LevelRun& r = info.param;
    return (r.level < 0 ? "Tutorial" : "Level" + std::to_string(r.level)) + "Hero" +
           std::to_string(r.hero);
}

// The bot's own log lines, which say how each level went.
std::string BotLines(const std::string& log) {
    std::istringstream in(log);
    std::string line, lines;
    while (std::getline(in, line)) {
        if (line.find("autoplay") != std::string::npos) lines += line + "\n";
    }
    return lines;
}

class AutoplayRun : public ::testing::TestWithParam<LevelRun> {
protected:
    TempFolder folder;
};

TEST_P(AutoplayRun, FinishesTheLevelThroughItsResultScreen) {
    const LevelRun& r = GetParam();
    std::vector<std::string> args = {"--headless", "--autoplay",
                                     "--seed",     "20240501",
                                     "--level",    std::to_string(r.level),
                                     "--hero",     std::to_string(r.hero),
                                     "--out",      folder / "out",
                                     "--save-dir", folder / "save",
                                     "--assets",   QB_ASSETS_DIR};
    if (IsLateLevel(r.level)) args.push_back("--player-record");
    e2e::Result result = e2e::run(args, folder);
    EXPECT_EQ(result.status, 0) << BotLines(result.err);
    Json::Value report = e2e::readJson(std::string(folder / "out") + "/autoplay.json");
    ASSERT_EQ(report["levels"].size(), 1u);
    const Json::Value& play = report["levels"][0];
    EXPECT_EQ(play["level"].asInt(), r.level);
    EXPECT_EQ(play["hero"].asInt(), r.hero);
    EXPECT_TRUE(play["won"].asBool()) << play["why"].asString();
    EXPECT_TRUE(play["left"].asBool()) << play["why"].asString();
    EXPECT_GT(play["framesToWin"].asInt(), 0);
    EXPECT_GE(play["framesToLeave"].asInt(), play["framesToWin"].asInt());
    EXPECT_TRUE(report["allFinished"].asBool());
    EXPECT_TRUE(e2e::fileExists(std::string(folder / "out") + "/autoplay.md"));
}

// With a frame count the bot plays on: Next on level 0's result row starts level 1, and the
// level the run ends in is not reported.
TEST(AutoplayPlaysOn, TakesNextUntilItsFramesAreUsedUp) {
    TempFolder folder;
    e2e::writeFile(folder / "end.txt", "at 6000 state end\n");
    e2e::Result result =
        e2e::run({"--headless", "--autoplay", "--seed", "20240501", "--level", "0", "--hero", "0",
                  "--frames", "6000", "--script", folder / "end.txt", "--out", folder / "out",
                  "--save-dir", folder / "save", "--assets", QB_ASSETS_DIR},
                 folder);
    EXPECT_EQ(result.status, 0) << BotLines(result.err);
    Json::Value report = e2e::readJson(std::string(folder / "out") + "/autoplay.json");
    ASSERT_EQ(report["levels"].size(), 1u);
    EXPECT_EQ(report["levels"][0]["level"].asInt(), 0);
    EXPECT_TRUE(report["levels"][0]["finished"].asBool());
    EXPECT_GT(report["levels"][0]["rssKb"].asInt(), 0);
    Json::Value end = e2e::readJson(std::string(folder / "out") + "/end.json");
    EXPECT_EQ(end["controller"]["m_iLevel"].asInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AutoplayRun, ::testing::ValuesIn(EveryLevel()), RunName);

}  // namespace
