// Eraser and stamp strokes beside the brush tool's Cover stroke of the same size: the round
// Soft brush of the fixed-brush record at sizes 20, 100 and 400 (pressure off, spacing 25 %),
// a sine-shaped stroke of 2000 pen points across a patterned 1024 x 1024 RGBA8 layer, through
// the brush engine with undo, as the tools' stroke threads run it. The eraser takes the
// eraser's record (Eraser method), the stamp the stamp's (Clone method, from 200 pixels to the
// left in the same document). The layer is painted again before every stroke, untimed.
// Counters: dabs/s, and for the eraser and the stamp their dabs/s as a ratio to Cover's.

#include "bench/Core.PaintCore.BenchStroke.h"
#include "engine/ZTK.BitmapHelper.h"
#include "paintcore/Core.PaintCore.Clone.h"
#include "tools/Velmira.Tools.Eraser.PaintSettings.h"
#include "tools/Velmira.Tools.Painting.FixedBrush.h"
#include "tools/Velmira.Tools.Stamp.PaintSettings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int32_t Side = 1024;
constexpr int32_t StrokePoints = 2000;

enum class TTool { Cover, Eraser, Stamp };

// Dabs per second of the Cover strokes, by size, for the ratios.
std::map<int64_t, double>& CoverRates() {
  static std::map<int64_t, double> rates;
  return rates;
}

struct TToolStroke : TBenchStroke {
  std::vector<uint8_t> Picture;
  int64_t Dabs = 0;

  TToolStroke(TTool tool, uint16_t size) : TBenchStroke(Side, TZTKColorFormat::RGBA8) {
    Picture.resize(size_t(Side) * Side * 4);
    for (size_t i = 0; i < Picture.size(); ++i) Picture[i] = uint8_t((i * 2654435761u) >> 13) | (i % 4 == 3 ? 0x80 : 0);
    switch (tool) {
    case TTool::Cover:
      Settings.BrushSettings = PaintingToolFixedBrush(0, size, false, 100, false);
      Settings.BrushSettings.General_BrushMethod = 0;
      Settings.BrushSettings.General_BrushCategory = 1;
      break;
    case TTool::Eraser: {
      TEraserToolSettings eraser;
      eraser.SetSize(size);
      eraser.SetSizePressure(false);
      eraser.SetOpacityPressure(false);
      Settings.BrushSettings = TEraserToolPaintSettings::BrushSettings(eraser, false);
      break;
    }
    case TTool::Stamp: {
      TStampToolSettings stamp;
      stamp.SetSize(size);
      stamp.SetSizePressure(false);
      stamp.SetOpacityPressure(false);
      Settings.BrushSettings = TStampToolPaintSettings::BrushSettings(stamp);
      Settings.CloneDocument = Document;
      Settings.CloneSource = {-200, 0};
      Settings.CloneDestination = {TPaintCoreClone::NoPosition, TPaintCoreClone::NoPosition};
      break;
    }
    }
    Settings.RepaintDocument = [this](TPaintCorePaintSettingsRepaintAxis, TRect&) { ++Dabs; };
    AddPoints(StrokePoints, 260, Side / 2, Side - 320, 0, 200);
  }
  void Repaint() {
    TZTKBitmapHelper(Document->Layer().Active()->Pixel()).WriteRect(0, 0, Side, Side, Picture.data());
  }
};

void RunStrokes(benchmark::State& state, TTool tool) {
  BenchEngine();
  TToolStroke stroke(tool, uint16_t(state.range(0)));
  double seconds = 0;
  int64_t dabs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    stroke.Repaint();
    stroke.Document->History().Clear();
    stroke.Dabs = 0;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    if (!stroke.Stroke()) state.SkipWithError("the stroke failed");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    dabs += stroke.Dabs;
  }
  stroke.Document->History().Clear();
  const double rate = double(dabs) / seconds;
  state.counters["dabs"] = double(dabs) / double(state.iterations());
  state.counters["dabs/s"] = rate;
  if (tool == TTool::Cover)
    CoverRates()[state.range(0)] = rate;
  else if (const auto cover = CoverRates().find(state.range(0)); cover != CoverRates().end())
    state.counters["rate_to_cover"] = rate / cover->second;
}

void BM_CoverStroke(benchmark::State& state) { RunStrokes(state, TTool::Cover); }
void BM_EraserStroke(benchmark::State& state) { RunStrokes(state, TTool::Eraser); }
void BM_StampStroke(benchmark::State& state) { RunStrokes(state, TTool::Stamp); }

}  // namespace

BENCHMARK(BM_CoverStroke)->Arg(20)->Arg(100)->Arg(400)->ArgName("size")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EraserStroke)->Arg(20)->Arg(100)->Arg(400)->ArgName("size")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampStroke)->Arg(20)->Arg(100)->Arg(400)->ArgName("size")->UseRealTime()->Unit(benchmark::kMillisecond);
