// The headless simulation speed: the program runs a whole level headless with the autoplay bot
// playing it, from the level's loading to its result screen, on a fresh save folder each time.
// "game_s_per_wall_s" is the game time played (1/70 s a frame) per second of wall time; the goal
// is at least 500. Levels: 0 (three sections of monsters), 5 (the first boss), 35 (the largest
// boss level of the chapters) and 55 (a special level's boss).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "host/Program.h"
#include "support/RecordSnapshot.h"
#include "support/TempFolder.h"

namespace {

constexpr double kFramesPerSecond = 70.0;

// One whole run of the program; the frames the bot played, or -1 if the level was not finished.
int PlayLevel(int level, const testsupport::TempFolder& folder) {
    std::vector<std::string> args = {
        "quillborn",    "--headless",          "--autoplay",    "--seed",   "20240501",
        "--level",      std::to_string(level), "--hero",        "0",        "--out",
        folder / "out", "--save-dir",          folder / "save", "--assets", QB_ASSETS_DIR};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (host::runProgram(int(args.size()), argv.data()) != host::kExitOk) return -1;
    std::string report = testsupport::readFile(folder / "out/autoplay.json");
    const std::string key = "\"framesToLeave\" : ";
    size_t at = report.find(key);
    return at == std::string::npos ? -1 : std::stoi(report.substr(at + key.size()));
}

void AutoplayLevel(benchmark::State& state) {
    const int level = int(state.range(0));
    testsupport::RecordSnapshot record;
    eng::setLogEnabled(false);
    double frames = 0, wall = 0;
    for (auto _ : state) {
        testsupport::TempFolder folder;
        auto start = std::chrono::steady_clock::now();
        int played = PlayLevel(level, folder);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (played < 0) {
            state.SkipWithError("the bot did not finish the level");
            break;
        }
        frames += played;
    }
    eng::setLogEnabled(true);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_wall_s"] = wall > 0 ? frames / kFramesPerSecond / wall : 0;
}

BENCHMARK(AutoplayLevel)
    ->ArgName("level")
    ->Arg(0)
    ->Arg(5)
    ->Arg(35)
    ->Arg(55)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
