// The store's flush cost: 800 values each stored and flushed on its own mean 800 atomic
// replacements of a file that holds them all (what the game's save groups avoid).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/storage/Settings.h"
#include "support/SettingsFolder.h"

namespace {

constexpr int kKeyCount = 800;
constexpr int kValueSpread = 10000;

// A store of kKeyCount short keys in a fresh folder, removed again afterwards.
class SavedStore {
public:
    SavedStore() {
        for (int i = 0; i < kKeyCount; ++i) m_keys.push_back("k" + std::to_string(i));
        if (!ready()) return;
        for (const auto& key : m_keys) eng::Settings::instance().setString(key, "0");
        eng::Settings::instance().flush();
    }
    bool ready() const { return m_folder.ready(); }
    const std::vector<std::string>& keys() const { return m_keys; }

private:
    testsupport::SettingsFolder m_folder;
    std::vector<std::string> m_keys;
};

void BM_SettingsFullSave(benchmark::State& state) {
    SavedStore store;
    if (!store.ready()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    eng::Settings& settings = eng::Settings::instance();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kKeyCount; ++i) {
            settings.setString(store.keys()[i], std::to_string((i * round) % kValueSpread));
            if (!settings.flush()) state.SkipWithError("flush failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kKeyCount);
}
BENCHMARK(BM_SettingsFullSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// One value saved, as the shop or a level end does many times.
void BM_SettingsSingleSave(benchmark::State& state) {
    SavedStore store;
    if (!store.ready()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    eng::Settings& settings = eng::Settings::instance();
    int round = 0;
    for (auto _ : state) {
        settings.setString("a", std::to_string(++round));
        if (!settings.flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_SettingsSingleSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
