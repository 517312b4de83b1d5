// Time to the first marching ants of a large selection: tracing the outline of an 8000 x 8000
// Gray8 mask with a ragged edge, scattered specks and holes, and scaling it to the view.
// Beside it, one plain read of every mask row, the least any tracing must do.

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"
#include "view/ZTK.MarchingAnts.h"
#include "view/ZTK.SelectionOutline.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int32_t MaskSize = 8000;

// A disc whose radius wobbles at several frequencies, with specks outside it and holes
// inside: about a million boundary segments.
void MakeRaggedRow(int32_t y, std::mt19937& random, std::vector<uint8_t>& row) {
  const double centre = MaskSize / 2.0, dy = y - centre;
  std::fill(row.begin(), row.end(), uint8_t(0));
  for (int32_t x = 0; x < MaskSize; ++x) {
    const double dx = x - centre, angle = std::atan2(dy, dx);
    const double radius = 3400 + 250 * std::sin(37 * angle) + 90 * std::sin(211 * angle) + 25 * std::sin(997 * angle);
    if (dx * dx + dy * dy < radius * radius) {
      row[std::size_t(x)] = 255;
    }
  }
  for (int speck = 0; speck < 40; ++speck) {
    const std::size_t x = random() % MaskSize;
    row[x] = uint8_t(255 - row[x]);
  }
}

struct TMaskScene {
  QTemporaryDir SwapFolder;
  std::unique_ptr<TZTKMemoryManager> Manager;
  std::unique_ptr<TZTKBitmap> Mask;

  TMaskScene() {
    InitCompositeTables();
    // One memory manager per process: use the running one when another benchmark made it.
    if (MemoryManager() == nullptr) {
      Manager = std::make_unique<TZTKMemoryManager>();
      Manager->SetTempDir(SwapFolder.path());
      Manager->SetMaxMemoryByte(int64_t(1) << 30);
      Manager->Initialize();
    }
    Mask = std::make_unique<TZTKBitmap>();
    Mask->SetSize(MaskSize, MaskSize, TZTKColorFormat::Gray8);
    std::mt19937 random(42);
    std::vector<uint8_t> row(MaskSize);
    for (int32_t y = 0; y < MaskSize; ++y) {
      MakeRaggedRow(y, random, row);
      TZTKBitmapHelper(*Mask).WriteHorzLine(0, y, MaskSize, row.data());
    }
  }
};

TMaskScene& Scene() {
  static TMaskScene scene;
  return scene;
}

void BM_FirstAntsOfLargeMask(benchmark::State& state) {
  TZTKBitmap& mask = *Scene().Mask;
  std::size_t segments = 0;
  for (auto _ : state) {
    const TBoundSegs outline = GetSelectionBounds(mask, 0, 0, MaskSize, MaskSize, 128);
    const TZTKMarchingAntsPoints points = ScaleOutline(outline, 0.25f);
    segments = points.size();
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["segments"] = double(segments);
}

void BM_ReadLargeMaskOnce(benchmark::State& state) {
  TZTKBitmap& mask = *Scene().Mask;
  std::vector<uint8_t> row(MaskSize);
  for (auto _ : state) {
    for (int32_t y = 0; y < MaskSize; ++y) {
      TZTKBitmapHelper(mask).ReadHorzLine(0, y, MaskSize, row.data());
      benchmark::DoNotOptimize(row.data());
    }
  }
}

}  // namespace

BENCHMARK(BM_FirstAntsOfLargeMask)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLargeMaskOnce)->Unit(benchmark::kMillisecond)->UseRealTime();
