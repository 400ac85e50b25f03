// Random remote keys and taps poured into the game through the headless runner, on a level, on
// the menus and through the start-up: no run may crash, and once every key is up again no key
// gate may be left shut (the one-key latch, a key blocker, a button of the level held).
// When the flood itself quits the game (Back, then OK on the exit question) the program is
// started again on the same save folder until the flood's frames are used up.
//
//   QB_FLOOD_FRAMES   frames of game time per flood (scripts/flood: ten minutes, 42,000)
//   QB_FLOOD_SEED     the random seed of the keys and taps
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

constexpr int kDefaultFrames = 7000;  // 100 s of game time
constexpr unsigned kDefaultSeed = 2301;
// Frames between two inputs on average: about twelve a second, faster than any thumb.
constexpr double kMeanGap = 6.0;
// Frames the game runs after the last key came up, before its state is read.
constexpr int kSettleFrames = 35;
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 480;
// The controller's key-state entry of the attack.
constexpr Json::ArrayIndex kAttackEntry = 2;

// The remote's keys, digits, and host codes the game knows nothing of.
const char* const kKeys[] = {"UP", "DOWN", "LEFT", "RIGHT", "OK", "BACK", "L1", "L2", "R1",
                             "R2", "0",    "5",    "9",     "23", "66",   "-1", "255"};

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

// One run's script: random input up to `frames`, then every key still down comes up and the
// state is taken once the game has settled.
std::string FloodScript(std::mt19937& random, int frames) {
    std::geometric_distribution<int> gap(1.0 / kMeanGap);
    std::uniform_int_distribution<size_t> anyKey(0, std::size(kKeys) - 1);
    std::uniform_int_distribution<int> percent(0, 99), x(0, kDesignWidth - 1),
        y(0, kDesignHeight - 1);
    std::set<std::string> down;
    std::string script;
    auto line = [&script](int frame, const std::string& what) {
        script += "at " + std::to_string(frame) + " " + what + "\n";
    };
    for (int frame = gap(random); frame < frames; frame += 1 + gap(random)) {
        const int roll = percent(random);
        if (!down.empty() && roll < 55) {
            // Mostly one key at a time, as a thumb on a remote.
            auto key = std::next(down.begin(), long(random() % down.size()));
            line(frame, "release " + *key);
            down.erase(key);
        } else if (roll < 60) {
            // A release the game never saw the press of (focus changes do that).
            line(frame, std::string("release ") + kKeys[anyKey(random)]);
        } else if (roll < 85) {
            // A key already down repeats, as the host's auto-repeat does.
            const std::string key = kKeys[anyKey(random)];
            line(frame, "press " + key);
            down.insert(key);
        } else {
            line(frame, "tap " + std::to_string(x(random)) + " " + std::to_string(y(random)));
        }
    }
    for (const std::string& key : down) line(frames, "release " + key);
    line(frames + kSettleFrames, "state end");
    return script;
}

// The script's input lines that ran: those before the frame the game ended at (0: all).
int InputsRun(const std::string& script, int endedAt) {
    int inputs = 0;
    std::istringstream lines(script);
    std::string at, what;
    int frame = 0;
    while (lines >> at >> frame >> what) {
        lines.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        inputs += what != "state" && (endedAt == 0 || frame < endedAt);
    }
    return inputs;
}

struct FloodStart {
    const char* name;
    std::vector<std::string> args;
};

const FloodStart kStarts[] = {
    {"StartUp", {}},
    {"Menus", {"--menu", "-1"}},
    {"Level", {"--level", "7", "--hero", "0"}},
};

void PrintTo(const FloodStart& start, std::ostream* os) {
    *os << start.name;
}

class Flood : public ::testing::TestWithParam<FloodStart> {
protected:
    // Runs one script; the frame the game ended itself at, or 0 if it ran the whole script.
    int RunOnce(const std::string& script, int run) {
        const std::string name = "flood" + std::to_string(run) + ".txt";
        e2e::writeFile(folder / name, script);
        std::vector<std::string> args = {"--headless",    "--script",     folder / name,
                                         "--out",         folder / "out", "--save-dir",
                                         folder / "save", "--assets",     QB_ASSETS_DIR};
        args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
        const e2e::Result r = e2e::run(args, folder);
        EXPECT_EQ(r.status, 0) << "run " << run << " (" << name << "):\n"
                               << r.err.substr(r.err.size() > 4000 ? r.err.size() - 4000 : 0);
        static const std::string kEnded = "the game ended at frame ";
        const size_t at = r.err.find(kEnded);
        return at == std::string::npos ? 0 : std::atoi(r.err.c_str() + at + kEnded.size());
    }

    void ExpectNoGateShut(const Json::Value& end) {
        SCOPED_TRACE(end.toStyledString().substr(0, 2000));
        const Json::Value& gates = end["keyGates"];
        ASSERT_TRUE(gates.isObject());
        EXPECT_FALSE(gates["keyHeld"].asBool());
        EXPECT_EQ(gates["blockers"].asInt(), 0);
        if (!end.isMember("controller")) return;
        // Every button a key presses is up; the attack entry is the automatic targeting's, held
        // while a monster is in reach.
        const Json::Value& keys = end["controller"]["m_iKeyState"];
        ASSERT_TRUE(keys.isArray());
        for (Json::ArrayIndex button = 0; button < keys.size(); ++button) {
            if (button != kAttackEntry) {
                EXPECT_EQ(keys[button].asInt(), 0) << "button " << button;
            }
        }
    }

    void TearDown() override {
        if (!HasFailure()) return;
        // A failing flood's scripts, states and save folder stay for replaying it.
        const auto kept =
            std::filesystem::current_path() / (std::string("Flood-") + GetParam().name);
        std::filesystem::remove_all(kept);
        std::filesystem::copy(folder.path(), kept, std::filesystem::copy_options::recursive);
        std::printf("flood %s: its files are kept in %s\n", GetParam().name, kept.c_str());
    }

    e2e::TempFolder folder;
};

TEST_P(Flood, NoCrashAndNoKeyGateLeftShut) {
    const int frames = EnvNumber("QB_FLOOD_FRAMES", kDefaultFrames);
    const unsigned seed = unsigned(EnvNumber("QB_FLOOD_SEED", kDefaultSeed));
    // Each start its own keys.
    std::mt19937 random(seed + unsigned(std::hash<std::string>()(GetParam().name)));
    int remaining = frames, runs = 0, inputs = 0;
    std::string last = "none";  // where the flood left the game
    while (remaining > 0 && !HasFailure()) {
        const std::string script = FloodScript(random, remaining);
        const int endedAt = RunOnce(script, ++runs);
        inputs += InputsRun(script, endedAt);
        if (endedAt == 0) {
            const Json::Value end = e2e::readJson(folder / "out/end.json");
            ExpectNoGateShut(end);
            last = end["scene"].asString() + " at frame " + end["frame"].asString();
            break;
        }
        remaining -= endedAt;
    }
    std::printf(
        "flood %s: %d frames, seed %u, %d inputs, %d runs (%d quit by the flood), "
        "gates checked in the last run's end state: %s\n",
        GetParam().name, frames, seed, inputs, runs, runs - 1, last.c_str());
}

INSTANTIATE_TEST_SUITE_P(Game, Flood, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
