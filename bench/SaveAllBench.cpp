// The record's group saves as the game runs them: the full save on exit, and the status save of
// every menu build and level end, on a folder of the disk. Every flush is atomic (a temporary
// file written, synced to the disk and renamed over the settings file); "flushes" counts them
// per save. The goal for the full save is 100 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameApp.h"
#include "app/common.h"
#include "engine/storage/Settings.h"
#include "support/SettingsFolder.h"

namespace {

// A fresh save folder already holding the whole record; counts the values each save stores.
class SavedRecord {
public:
    SavedRecord() {
        if (!m_folder.ready()) return;
        GameApp::SaveAll();
        common::SetSaveObserver([this](const std::string&, const std::string&) { ++m_values; });
    }
    ~SavedRecord() { common::SetSaveObserver(nullptr); }
    bool ready() const { return m_folder.ready(); }
    int values() const { return m_values; }

private:
    testsupport::SettingsFolder m_folder;
    int m_values = 0;
};

void measureSave(benchmark::State& state, void (*save)()) {
    SavedRecord record;
    if (!record.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const size_t flushesBefore = eng::Settings::instance().flushCount();
    for (auto _ : state) save();
    const double saves = double(state.iterations());
    state.counters["values"] = double(record.values()) / saves;
    state.counters["flushes"] =
        double(eng::Settings::instance().flushCount() - flushesBefore) / saves;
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
