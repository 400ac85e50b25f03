// The title screen against the frame's 1/70 s: building it with its 59 list rows, wheel and help
// layer (the frame it appears in), one rebuild of the list, and the saves of a wheel prize and
// of a claimed achievement.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "keynav/BKeyManage.h"
#include "screens/LoginMenu.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"

namespace {

// The pack, a save folder and a key manager of its own; the record put back afterwards.
class TitleWorld {
public:
    TitleWorld() {
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::AudioEngine::instance().useSilentBackend(true);
        eng::Clock::instance().fixAt("2025-03-01 09:00");
        m_keys.init();
        // The tutorial's player gets the wheel on every build, so each build opens it.
        GameApp::s_FirstLogin = 2;
        GameApp::SaveAll();
    }
    ~TitleWorld() {
        eng::Director::instance().reset();
        eng::Clock::instance().unfix();
    }
    bool ready() const { return m_folder.ready(); }

private:
    testsupport::SettingsFolder m_folder;
    testsupport::RecordSnapshot m_record;
    BKeyManage m_keys;
};

void BM_TitleBuild(benchmark::State& state) {
    TitleWorld world;
    if (!world.ready()) return state.SkipWithError("no temporary folder");
    for (auto _ : state) {
        eng::RefPtr<eng::Scene> scene(eng::Scene::create());
        LoginMenu::LoginScene(scene.get());
        benchmark::DoNotOptimize(LoginMenu::s_pLogin);
        state.PauseTiming();
        scene = eng::RefPtr<eng::Scene>();
        eng::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TitleBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TitleListRebuild(benchmark::State& state) {
    TitleWorld world;
    if (!world.ready()) return state.SkipWithError("no temporary folder");
    eng::RefPtr<eng::Scene> scene(eng::Scene::create());
    LoginMenu::LoginScene(scene.get());
    LoginMenu* title = LoginMenu::s_pLogin;
    if (!title) return state.SkipWithError("no title screen");
    for (auto _ : state) title->setAchieveShow();
}
BENCHMARK(BM_TitleListRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SavePrize(benchmark::State& state) {
    TitleWorld world;
    if (!world.ready()) return state.SkipWithError("no temporary folder");
    for (auto _ : state) {
        GameApp::SaveGetPrize();
        GameApp::SaveStatus();
    }
}
BENCHMARK(BM_SavePrize)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveClaim(benchmark::State& state) {
    TitleWorld world;
    if (!world.ready()) return state.SkipWithError("no temporary folder");
    for (auto _ : state) GameApp::SaveAchievement(1);
}
BENCHMARK(BM_SaveClaim)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
