// The headless simulation speed: the program runs a level headless with the autoplay bot
// playing it, on a fresh save folder each time. "game_s_per_wall_s" is the figure: the game time
// (1/70 s a frame) of the level itself, from its loading to its result screen, per second of wall
// time; the goal is at least 500. It comes from a second run that ends on the result screen
// (--frames: as many frames as the first run took to leave the level), so the menu scene the
// result row leads to, whose build decodes its pictures, is not in it.
// "whole_run_game_s_per_wall_s" is the first run's: the whole program, that menu build included.
// Levels: 0 (three sections of monsters), 5 (the first boss), 35 (the largest boss level of the
// chapters) and 55 (a special level's boss).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "host/Program.h"
#include "support/RecordSnapshot.h"
#include "support/TempFolder.h"

namespace {

constexpr double kFramesPerSecond = 70.0;

// One run of the program; with `frames` > 0 it ends after that many frames (the bot playing on).
int RunLevel(int level, const testsupport::TempFolder& folder, int frames) {
    std::vector<std::string> args = {
        "quillborn",    "--headless",          "--autoplay",    "--seed",   "20240501",
        "--level",      std::to_string(level), "--hero",        "0",        "--out",
        folder / "out", "--save-dir",          folder / "save", "--assets", QB_ASSETS_DIR};
    if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return host::runProgram(int(args.size()), argv.data());
}

// The frames the bot took to leave the level through its result screen, or -1 if it did not.
int FramesToLeave(const testsupport::TempFolder& folder) {
    std::string report = testsupport::readFile(folder / "out/autoplay.json");
    const std::string key = "\"framesToLeave\" : ";
    size_t at = report.find(key);
    return at == std::string::npos ? -1 : std::stoi(report.substr(at + key.size()));
}

double SecondsOf(const std::function<void()>& run) {
    auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void AutoplayLevel(benchmark::State& state) {
    const int level = int(state.range(0));
    testsupport::RecordSnapshot record;
    eng::setLogEnabled(false);
    double frames = 0, levelWall = 0, wholeWall = 0;
    for (auto _ : state) {
        testsupport::TempFolder whole, toResult;
        int status = host::kExitOk, played = -1;
        wholeWall += SecondsOf([&] {
            status = RunLevel(level, whole, 0);
            played = FramesToLeave(whole);
        });
        if (status != host::kExitOk || played < 0) {
            state.SkipWithError("the bot did not finish the level");
            break;
        }
        // This run ends inside the level, which its bot then counts as not finished: its exit
        // status says nothing; the first run has shown the level is finished.
        levelWall += SecondsOf([&] { RunLevel(level, toResult, played); });
        frames += played;
    }
    eng::setLogEnabled(true);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_wall_s"] = levelWall > 0 ? frames / kFramesPerSecond / levelWall : 0;
    state.counters["whole_run_game_s_per_wall_s"] =
        wholeWall > 0 ? frames / kFramesPerSecond / wholeWall : 0;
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
