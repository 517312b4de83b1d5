#pragma once
// The timed loop of the import benchmarks: each run imports into fresh libraries, made and
// removed outside the timing.

#include "tests/support/Velmira.PresetsImporterKit.h"

#include <benchmark/benchmark.h>

#include <optional>

// import(kit) answers the import's result, which must list expected brushes.
template <class TImport>
void RunFreshImports(benchmark::State& state, qsizetype expected, TImport import) {
  std::optional<TPresetsImporterKit> kit;
  for (auto _ : state) {
    state.PauseTiming();
    kit.reset();
    kit.emplace();
    state.ResumeTiming();
    if (import(*kit).Brushes.size() != expected)
      state.SkipWithError("not every brush was imported");
  }
}
