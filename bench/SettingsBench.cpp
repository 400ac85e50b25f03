// The store's flush cost: 800 values each stored and flushed on its own mean 800 atomic
// replacements of a file that holds them all (what the game's save groups avoid).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/storage/Settings.h"

namespace {

constexpr int kKeyCount = 800;
constexpr int kValueSpread = 10000;

// A store of kKeyCount short keys in a fresh folder, removed again afterwards.
class SavedStore {
public:
    SavedStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qb-settings-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_dir = pattern + "/";
        eng::FileUtils::instance().setWritablePath(m_dir);
        eng::Settings::instance().reset();
        for (int i = 0; i < kKeyCount; ++i) m_keys.push_back("k" + std::to_string(i));
        for (const auto& key : m_keys) eng::Settings::instance().setString(key, "0");
        eng::Settings::instance().flush();
    }
    ~SavedStore() {
        eng::Settings::instance().reset();
        eng::FileUtils::instance().setWritablePath("");
        std::filesystem::remove_all(m_dir);
    }
    bool ready() const { return !m_dir.empty(); }
    const std::vector<std::string>& keys() const { return m_keys; }

private:
    std::string m_dir;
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
