// Finding 1,000 layers by ID (GetByID and IndexOf walk the layer list) against looking the
// same IDs up in a std::unordered_map.

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"

#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

namespace {

constexpr int LayerCount = 1000;

struct TLayers {
  TLayers() : Doc(QString(), 100, 100, 72, TZTKColorMode::RGB8, false, QString()) {
    BenchEngine();
    for (int i = 0; i < LayerCount; ++i) {
      Doc.Layer().NewPixel({}, 1, 1, TZTKColorFormat::RGBA8, {}, 100, {}, TZTKBlendMode::Blend, false, -1);
      IDs.push_back(Doc.Layer().Active()->ID());
      Index[IDs.back()] = i;
    }
  }
  TDocumentData Doc;
  std::vector<int32_t> IDs;
  std::unordered_map<int32_t, int32_t> Index;
};

TLayers& Layers() {
  static TLayers layers;
  return layers;
}

void BM_GetByID(benchmark::State& state) {
  TLayers& layers = Layers();
  for (auto _ : state)
    for (int32_t id : layers.IDs) benchmark::DoNotOptimize(layers.Doc.Layer().GetByID(id));
  state.SetItemsProcessed(state.iterations() * LayerCount);
}

void BM_IndexOf(benchmark::State& state) {
  TLayers& layers = Layers();
  for (auto _ : state)
    for (int32_t id : layers.IDs) benchmark::DoNotOptimize(layers.Doc.Layer().IndexOf(id));
  state.SetItemsProcessed(state.iterations() * LayerCount);
}

void BM_UnorderedMapLookup(benchmark::State& state) {
  TLayers& layers = Layers();
  for (auto _ : state)
    for (int32_t id : layers.IDs) benchmark::DoNotOptimize(layers.Index.find(id));
  state.SetItemsProcessed(state.iterations() * LayerCount);
}

}  // namespace

BENCHMARK(BM_GetByID)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnorderedMapLookup)->Unit(benchmark::kMicrosecond);
