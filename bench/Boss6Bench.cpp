// The frame loop's step during boss 6's fight on its one-screen level with its shadows out and
// shooting and its shock waves running, the hero kept alive and not fighting back.
#include <benchmark/benchmark.h>

#include "CrowdedFight.h"
#include "play/MonsterTables.h"

namespace {

constexpr int kBoss6Level = 60;
constexpr int kShadowsCome = 1000;
constexpr int kWavesBegin = -60;
constexpr int kPutOff = 1000000;

class Boss6Fight {
public:
    Boss6Fight() {
        CGameControler* game = m_level.game();
        game->GameLoadingSecond();
        game->GameStart();
        game->m_bAutoFight = false;
        for (int i = 0; i < 600 && !m_boss; ++i) {
            step();
            for (MonsterInfomation* m : game->m_vecMonster)
                if (m->type == kBoss6 && m->appearDelay == 0) m_boss = m;
        }
        if (!m_boss) return;
        for (int i = 1; i < 4; ++i) m_boss->bossTimer[i] = kPutOff;  // no slam, heal or punch
        for (int i = 0; i < 100; ++i) step();                        // the shadows' shots fly
    }
    CGameControler* game() const { return m_level.game(); }
    bool ready() const { return m_boss != nullptr; }
    bool waveShown() const { return m_boss && m_boss->pExtra; }
    bool shadowsOut() const { return m_boss && m_boss->bossTimer[5] > 0; }
    // One frame, with the shadows kept out and the waves kept running.
    void step() {
        if (m_boss) {
            if (m_boss->bossTimer[5] <= 1) m_boss->bossTimer[5] = kShadowsCome;
            if (m_boss->bossTimer[0] > 0) m_boss->bossTimer[0] = kWavesBegin;
        }
        m_level.game()->m_iHealth = CGameControler::kFullHealth;
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    }

private:
    crowd::ArmedRecord m_record;
    crowd::FixedRandom m_random;
    LevelBench m_level{kBoss6Level};
    MonsterInfomation* m_boss = nullptr;
};

void BM_TimerBoss6ShadowsAndWaves(benchmark::State& state) {
    Boss6Fight fight;
    if (!fight.ready()) {
        state.SkipWithError("boss 6 never came on the map");
        return;
    }
    CGameControler* game = fight.game();
    size_t shots = 0, waves = 0, shadows = 0, frames = 0;
    for (auto _ : state) {
        fight.step();
        shots += game->m_vecChopper.size();
        waves += fight.waveShown();
        shadows += fight.shadowsOut();
        ++frames;
    }
    state.counters["waves"] = double(waves) / double(frames);
    state.counters["shadows"] = double(shadows) / double(frames);
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
    state.counters["shots"] = double(shots) / double(frames);
}
BENCHMARK(BM_TimerBoss6ShadowsAndWaves)->Unit(benchmark::kMicrosecond);

}  // namespace
