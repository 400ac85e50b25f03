// The frame loop in level 5's reward phase: from the boss's death until all 16 crates have been
// dropped (one every 10 frames) and are falling or landing, the reward box coming at countdown
// 330. Each run of the phase starts on a fresh level, outside the timing. The frame budget at 70
// frames per second is 14.3 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "LevelBench.h"
#include "support/SettingsFolder.h"

namespace {

constexpr int kBossLevel = 5;
constexpr int kLastCrateDropped = 450 - 16 * 10;

std::unique_ptr<LevelBench> RewardPhase() {
    auto level = std::make_unique<LevelBench>(kBossLevel);
    CGameControler* game = level->game();
    game->GameLoadingSecond();
    game->GameStart();
    const float width = float(game->m_iMapScreens) * eng::kDesignWidth;
    game->m_fHeroX = width - 500.f;
    game->m_fHeroScreenX = 300.f;
    game->m_fHeroY = 200.f;
    game->BossBoxStart(width - 300.f, 100.f);
    return level;
}

void BM_TimerBossBoxCratesFalling(benchmark::State& state) {
    testsupport::SettingsFolder folder;  // the win at the phase's end would save
    std::unique_ptr<LevelBench> level = RewardPhase();
    size_t falling = 0, frames = 0;
    for (auto _ : state) {
        CGameControler* game = level->game();
        game->Timer(eng::kFrameInterval);
        falling += game->m_vecBoxDown.size();
        ++frames;
        if (game->m_iWinCountdown <= kLastCrateDropped) {
            state.PauseTiming();
            level.reset();
            level = RewardPhase();
            state.ResumeTiming();
        }
    }
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
    state.counters["crates_falling"] = double(falling) / double(frames);
}
BENCHMARK(BM_TimerBossBoxCratesFalling)->Unit(benchmark::kMicrosecond);

}  // namespace
