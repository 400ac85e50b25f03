// Every level of the pack starts with strict assets: the runner loads its maps, pictures,
// armatures and sounds, runs a few frames and reports the level controller, and nothing it read
// was missing or unusable. The hero then walks a little way and meets the first monsters the
// level places, whose armatures load as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "E2eSupport.h"

namespace {

using e2e::TempFolder;

struct Start {
    int level;
    int hero;
};

// What one run left behind, checked on the test's own thread.
struct Outcome {
    e2e::Result result;
    Json::Value state;
    Json::Value met;
};

constexpr int kTutorialLevel = -2;
constexpr int kLastMainLevel = 35;
constexpr int kFirstExtraLevel = 49;
constexpr int kLastExtraLevel = 60;
constexpr unsigned kMaxRunners = 8;
// Levels up to 29 begin play when the start plane has flown out, at frame 369.
const char* const kScript =
    "at 10 state started\n"
    "at 380 press RIGHT\n"
    "at 460 release RIGHT\n"
    "at 650 state met\n";
// The boss of level 30 waits for the hero in its arena; the tutorial's monsters come with its
// guide.
constexpr int kBossArenaLevel = 30;
// What the program logs when a file is missing, damaged or lacks what the level takes from it.
const char* const kContentFaults[] = {"missing file", "cannot", "not available", "no registered"};

std::vector<Start> everyStart() {
    std::vector<Start> starts = {{kTutorialLevel, 0}};
    for (int level = 0; level <= kLastMainLevel; ++level) starts.push_back({level, 0});
    for (int level = kFirstExtraLevel; level <= kLastExtraLevel; ++level)
        starts.push_back({level, 0});
    // The other heroes bring their own armatures and pictures.
    for (int hero : {1, 2}) {
        starts.push_back({0, hero});
        starts.push_back({5, hero});
    }
    return starts;
}

Outcome runStart(const Start& start) {
    TempFolder folder;
    e2e::writeFile(folder / "script.txt", kScript);
    Outcome outcome;
    outcome.result =
        e2e::run({"--headless", "--strict-assets", "--assets", QB_ASSETS_DIR, "--level",
                  std::to_string(start.level), "--hero", std::to_string(start.hero), "--script",
                  folder / "script.txt", "--out", folder / "out", "--save-dir", folder / "save"},
                 folder);
    std::string statePath = folder / "out/started.json";
    if (e2e::fileExists(statePath)) outcome.state = e2e::readJson(statePath);
    std::string metPath = folder / "out/met.json";
    if (e2e::fileExists(metPath)) outcome.met = e2e::readJson(metPath);
    return outcome;
}

// Runs every start, several programs at once.
std::vector<Outcome> runAll(const std::vector<Start>& starts) {
    std::vector<Outcome> outcomes(starts.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < starts.size(); i = next++) outcomes[i] = runStart(starts[i]);
    };
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxRunners);
    std::vector<std::thread> runners;
    for (unsigned i = 0; i < count; ++i) runners.emplace_back(worker);
    for (std::thread& runner : runners) runner.join();
    return outcomes;
}

TEST(EveryLevelStarts, WithEveryFileInThePack) {
    std::vector<Start> starts = everyStart();
    std::vector<Outcome> outcomes = runAll(starts);
    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(starts[i].level) + " hero " +
                     std::to_string(starts[i].hero));
        const Outcome& outcome = outcomes[i];
        EXPECT_EQ(outcome.result.status, 0) << outcome.result.err;
        for (const char* fault : kContentFaults)
            EXPECT_EQ(outcome.result.err.find(fault), std::string::npos) << outcome.result.err;
        EXPECT_EQ(outcome.state["scene"].asString(), "CGameControler");
        EXPECT_EQ(outcome.state["controller"]["m_iLevel"].asInt(), starts[i].level);
        if (starts[i].level == kTutorialLevel || starts[i].level == kBossArenaLevel) continue;
        const Json::Value& met = outcome.met["controller"];
        EXPECT_GT(met["m_iKillCount"].asInt() + int(met["monsterList"].size()), 0);
    }
}

}  // namespace
