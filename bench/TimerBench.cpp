// The level's frame loop on level 0 of the content pack with the hero walking right (and
// walked back to the start whenever it reaches the section's end). The frame budget at 70
// frames per second is 14.3 ms.
#include <benchmark/benchmark.h>

#include "CGameControler.h"
#include "GameApp.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"

namespace {

void BM_TimerHeroWalking(benchmark::State& state) {
    eng::FileUtils& files = eng::FileUtils::instance();
    std::string previousRoot = files.assetRoot();
    files.setAssetRoot(QB_ASSETS_DIR);
    eng::Director::instance().reset();
    eng::RefPtr<eng::Scene> scene(eng::Scene::create());
    eng::Director::instance().runWithScene(scene.get());
    GameApp::s_HeroType = 0;
    eng::RefPtr<CGameControler> game(CGameControler::NewGameControler(scene.get(), 0, 0));
    game->GameLoadingSecond();
    game->GameStart();
    game->m_fHeroY = 200.f;  // lands on the ground in the first frames
    const float endX = float(game->m_iScrollLimitX) - 100.f;

    for (auto _ : state) {
        game->m_iKeyState[CGameControler::kKeyRight] = 1;
        game->Timer(eng::kFrameInterval);
        if (game->m_fHeroX > endX || game->m_fHeroScreenX > 770.f) {
            game->m_fHeroX = 80.f;
            game->m_fHeroScreenX = 70.f;
        }
    }
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
    state.counters["hero_x"] = game->m_fHeroX;

    game = eng::RefPtr<CGameControler>();
    scene = eng::RefPtr<eng::Scene>();
    eng::Director::instance().reset();
    files.setAssetRoot(previousRoot);
}
BENCHMARK(BM_TimerHeroWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
