// Time to the first marching ants of a large selection: tracing the outline of an 8000 x 8000
// Gray8 mask with a ragged edge, scattered specks and holes, and scaling it to the view.
// Beside it, one plain read of every mask row, the least any tracing must do.
// And the ants' repaint at every pointer move while the selection transform turns such a
// selection of 8192 x 8192 (a new outline matrix, every point mapped through it), against the
// ants' plain repaint of the same outline.

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Transformation.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"
#include "tools/view/Velmira.Tools.SelectionTransform.OverlayAdapter.h"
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
constexpr int32_t TurnedMaskSize = 8192;

// A disc whose radius wobbles at several frequencies, with specks outside it and holes
// inside: about a million boundary segments.
void MakeRaggedRow(int32_t y, std::mt19937& random, std::vector<uint8_t>& row, int32_t size = MaskSize) {
  const double centre = size / 2.0, dy = y - centre;
  std::fill(row.begin(), row.end(), uint8_t(0));
  const double grow = double(size) / MaskSize;
  for (int32_t x = 0; x < size; ++x) {
    const double dx = x - centre, angle = std::atan2(dy, dx);
    const double radius = grow * 3400 + 250 * std::sin(37 * angle) + 90 * std::sin(211 * angle) + 25 * std::sin(997 * angle);
    if (dx * dx + dy * dy < radius * radius) {
      row[std::size_t(x)] = 255;
    }
  }
  for (int speck = 0; speck < 40; ++speck) {
    const std::size_t x = random() % size;
    row[x] = uint8_t(255 - row[x]);
  }
}

struct TMaskScene {
  QTemporaryDir SwapFolder;
  std::unique_ptr<TZTKMemoryManager> Manager;
  std::unique_ptr<TZTKBitmap> Mask;

  explicit TMaskScene(int32_t size = MaskSize) {
    InitCompositeTables();
    // One memory manager per process: use the running one when another benchmark made it.
    if (MemoryManager() == nullptr) {
      Manager = std::make_unique<TZTKMemoryManager>();
      Manager->SetTempDir(SwapFolder.path());
      Manager->SetMaxMemoryByte(int64_t(1) << 30);
      Manager->Initialize();
    }
    Mask = std::make_unique<TZTKBitmap>();
    Mask->SetSize(size, size, TZTKColorFormat::Gray8);
    std::mt19937 random(42);
    std::vector<uint8_t> row(static_cast<std::size_t>(size));
    for (int32_t y = 0; y < size; ++y) {
      MakeRaggedRow(y, random, row, size);
      TZTKBitmapHelper(*Mask).WriteHorzLine(0, y, size, row.data());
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

// The 8192 x 8192 selection traced once, shown at 1/8 in a view of its size, the mask placed
// at the document's origin.
struct TAntsScene {
  static constexpr float Zoom = 0.125f;
  static constexpr int32_t Side = int32_t(TurnedMaskSize * Zoom) + 64;
  TMaskScene Masks{TurnedMaskSize};
  TZTKMarchingAntsPoints Points;
  TZTKBackBuffer Buffer;
  TZTKOverlayView View;

  TAntsScene() {
    Points = ScaleOutline(GetSelectionBounds(*Masks.Mask, 0, 0, TurnedMaskSize, TurnedMaskSize, 128), Zoom);
    Buffer.SetSize(Side, Side, TZTKColorFormat::RGBA8);
    TZTKBufferHelper(Buffer).Clear(uint32_t(0xFF808080));
    View.Buffer = &Buffer;
    View.Scale = Zoom;
    View.OffsetHorz = View.OffsetVert = 32;
    View.BitmapRect = {0, 0, Side, Side};
  }
};

TAntsScene& AntsScene() {
  static TAntsScene scene;
  return scene;
}

void BM_AntsRepaintPlain(benchmark::State& state) {
  TAntsScene& scene = AntsScene();
  TZTKAntsPlacement placement;
  placement.Origin = placement.Offset = {32, 32};
  int32_t phase = 0;
  for (auto _ : state) {
    DrawAntsOutline(scene.View, scene.Points, placement, phase, scene.View.BitmapRect);
    phase = (phase + 1) % ZTKMarchingAntsPhases;
    benchmark::DoNotOptimize(scene.Buffer.Bits());
  }
  state.counters["segments"] = double(scene.Points.size());
}

// Each iteration is one pointer move of a turn: the outline matrix rebuilt for the next degree
// and the outline drawn through it, as the selection transform's box draws it.
void BM_AntsRepaintWhileTurning(benchmark::State& state) {
  TAntsScene& scene = AntsScene();
  TZTKAffineReverseTransformation matrix;
  TTransformValues values;
  values.Pivot = {TurnedMaskSize / 2.0f, TurnedMaskSize / 2.0f};
  TZTKAntsPlacement placement;
  placement.Origin = placement.Offset = {32, 32};
  placement.Transform = [&matrix](TPoint p) {
    const TFloatPoint q = matrix.TransformPoint({float(p.X), float(p.Y)});
    return TPoint{RoundToInt32(q.X), RoundToInt32(q.Y)};
  };
  for (auto _ : state) {
    values.Angle = std::fmod(values.Angle + 1.0f, 360.0f);
    BuildSelectionOutlineMatrix(matrix, values, TAntsScene::Zoom);
    DrawAntsOutline(scene.View, scene.Points, placement, 0, scene.View.BitmapRect);
    benchmark::DoNotOptimize(scene.Buffer.Bits());
  }
  state.counters["segments"] = double(scene.Points.size());
}

}  // namespace

BENCHMARK(BM_AntsRepaintPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AntsRepaintWhileTurning)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstAntsOfLargeMask)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLargeMaskOnce)->Unit(benchmark::kMillisecond)->UseRealTime();
