// The record's group saves as the game runs them: the full save on exit, and the status save of
// every menu build and level end.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "app/common.h"
#include "engine/base/FileUtils.h"
#include "engine/storage/Settings.h"

namespace {

// A fresh save folder already holding the whole record, removed again afterwards; counts the
// values each save stores.
class SavedRecord {
public:
    SavedRecord() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qb-bench-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        m_dir = pattern;
        eng::FileUtils::instance().setWritablePath(m_dir);
        eng::Settings::instance().reset();
        GameApp::SaveAll();
        common::SetSaveObserver([this](const std::string&, const std::string&) { ++m_values; });
    }
    ~SavedRecord() {
        common::SetSaveObserver(nullptr);
        eng::Settings::instance().reset();
        eng::FileUtils::instance().setWritablePath("");
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
    }
    bool ready() const { return !m_dir.empty(); }
    int values() const { return m_values; }

private:
    std::string m_dir;
    int m_values = 0;
};

void measureSave(benchmark::State& state, void (*save)()) {
    SavedRecord record;
    if (!record.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state) save();
    state.counters["values"] = static_cast<double>(record.values()) / state.iterations();
}

void BM_SaveAll(benchmark::State& state) {
    measureSave(state, GameApp::SaveAll);
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveStatus(benchmark::State& state) {
    measureSave(state, GameApp::SaveStatus);
}
BENCHMARK(BM_SaveStatus)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
