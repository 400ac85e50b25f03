// The shop's weapon preview on the content pack, stepped as the shop's timer steps it (shots,
// then fire and poses, then the frame's actions and armatures), against the 14.3 ms budget of
// a frame at 70 per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "app/GameApp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "shop/ShopPreview.h"
#include "support/RecordSnapshot.h"

namespace {

constexpr int kDetailOpenTicks = ShopPreview::kAutoFireTicks + 10;

class PreviewBench {
public:
    PreviewBench(int hero, int knife, int gun, float stageX)
        : m_previousRoot(eng::FileUtils::instance().assetRoot()) {
        eng::FileUtils::instance().setAssetRoot(QB_ASSETS_DIR);
        eng::AudioEngine::instance().useSilentBackend(true);
        eng::Director::instance().reset();
        srand48(18);
        m_scene = eng::Scene::create();
        eng::Node* stage = eng::Node::create();
        stage->setPosition(stageX, 150.f);
        m_scene->addChild(stage);
        eng::Director::instance().runWithScene(m_scene.get());
        GameApp::s_HeroType = hero;
        GameApp::s_WeaponUse[0] = knife;
        GameApp::s_WeaponUse[1] = gun;
        m_preview = ShopPreview::create();
        stage->addChild(m_preview.get());
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    ~PreviewBench() {
        m_preview->removeFromParent(true);
        m_preview = eng::RefPtr<ShopPreview>();
        m_scene = eng::RefPtr<eng::Scene>();
        eng::Director::instance().reset();
        eng::FileUtils::instance().setAssetRoot(m_previousRoot);
    }
    PreviewBench(const PreviewBench&) = delete;
    PreviewBench& operator=(const PreviewBench&) = delete;

    void Open(int entry) {
        m_ticks = ShopPreview::kDetailTicks;
        m_preview->ShowEntry(entry);
    }
    void Tick() {
        m_preview->UpdateShots();
        if (m_ticks <= 280) ++m_ticks;
        m_preview->Animate(m_ticks, true);
        eng::Director::instance().mainLoop(eng::kFrameInterval);
    }
    ShopPreview* preview() const { return m_preview.get(); }

private:
    testsupport::RecordSnapshot m_record;
    std::string m_previousRoot;
    eng::RefPtr<eng::Scene> m_scene;
    eng::RefPtr<ShopPreview> m_preview;
    int m_ticks = 0;
};

// A whole opening of gun 11's detail: 150 ticks of automatic fire (30 shots) and the last
// shots leaving. Time per tick is the time per item.
void BM_PreviewGunDetail(benchmark::State& state) {
    PreviewBench bench(0, 2, 11, 440.f);
    for (auto _ : state) {
        bench.Open(11);
        for (int tick = 0; tick < kDetailOpenTicks; ++tick) bench.Tick();
    }
    state.SetItemsProcessed(state.iterations() * kDetailOpenTicks);
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
}
BENCHMARK(BM_PreviewGunDetail)->Unit(benchmark::kMillisecond);

// One shop tick with 30 shots in flight: rocket fragments flying right, with the stage far to
// the left so that they stay on screen long enough for ten rockets' worth to be in the air.
void BM_PreviewTickThirtyShots(benchmark::State& state) {
    PreviewBench bench(0, 2, 9, -3000.f);
    auto fill = [&bench] {
        bench.preview()->StopAll();
        bench.Open(9);
        while (bench.preview()->ShotCount() < 30) bench.Tick();
    };
    fill();
    int least = bench.preview()->ShotCount();  // shots in flight when a timed tick starts
    for (auto _ : state) {
        if (bench.preview()->ShotCount() < least) least = bench.preview()->ShotCount();
        bench.Tick();
        if (bench.preview()->ShotCount() < 30) {
            state.PauseTiming();
            fill();
            state.ResumeTiming();
        }
    }
    state.counters["shots_at_least"] = least;
    state.counters["budget_ms"] = 1000.0 * eng::kFrameInterval;
}
BENCHMARK(BM_PreviewTickThirtyShots)->Unit(benchmark::kMicrosecond);

}  // namespace
