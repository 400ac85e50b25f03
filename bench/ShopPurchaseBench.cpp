// One shop purchase with its saves, as a player's press of the buy or upgrade control runs it:
// the record changed and flushed once, on a save folder that holds the whole record.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/storage/Settings.h"
#include "shop/ShopPurchase.h"
#include "support/RecordSnapshot.h"
#include "support/SettingsFolder.h"

namespace {

constexpr int kCoinGun = 4;

// Buys or upgrades once per round; `undo` puts the record back outside the timing.
template <typename Purchase, typename Undo>
void measurePurchase(benchmark::State& state, Purchase purchase, Undo undo) {
    testsupport::RecordSnapshot record;
    testsupport::SettingsFolder folder;
    if (!folder.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    GameApp::SaveAll();
    const size_t flushesBefore = eng::Settings::instance().flushCount();
    for (auto _ : state) {
        state.PauseTiming();
        undo();
        state.ResumeTiming();
        if (!purchase()) state.SkipWithError("the purchase was refused");
    }
    state.counters["flushes"] =
        double(eng::Settings::instance().flushCount() - flushesBefore) / double(state.iterations());
}

void BM_ShopBuyWeapon(benchmark::State& state) {
    measurePurchase(
        state, [] { return ShopPurchase::Buy(kCoinGun); },
        [] {
            GameApp::s_WeaponOwn[kCoinGun] = 0;
            GameApp::s_Money = 3000;
        });
}
BENCHMARK(BM_ShopBuyWeapon)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShopUpgrade(benchmark::State& state) {
    measurePurchase(
        state, [] { return ShopPurchase::Upgrade(kCoinGun); },
        [] {
            GameApp::s_WeaponOwn[kCoinGun] = 1;
            GameApp::s_WeaponLevel[kCoinGun] = 0;
            GameApp::s_Money = 3000;
        });
}
BENCHMARK(BM_ShopUpgrade)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
