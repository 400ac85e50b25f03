// The full save on exit: every value of the record stored and flushed on its own.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "app/common.h"
#include "support/SettingsFolder.h"

namespace {

void BM_SaveAll(benchmark::State& state) {
    testsupport::SettingsFolder folder;
    if (!folder.ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    int flushes = 0;
    common::SetSaveObserver([&flushes](const std::string&, const std::string&) { ++flushes; });
    GameApp::SaveAll();  // the file holds the whole record from the first measured save on

    for (auto _ : state) {
        flushes = 0;
        GameApp::SaveAll();
    }
    state.counters["flushes"] = flushes;
    state.counters["flush_rate"] = benchmark::Counter(
        static_cast<double>(flushes) * state.iterations(), benchmark::Counter::kIsRate);

    common::SetSaveObserver(nullptr);
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);

}  // namespace
