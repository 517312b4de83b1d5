// The whole-document commands on large documents, each against the document operation it runs:
// ScaleDocument of ten 4096 x 4096 layers to 8192 x 8192 (Lanczos and Linear) against
// TDocumentDataScaler::Scale; FreeRotateDocument by 45 degrees of an 8192 x 8192 document
// (Linear) against TDocumentDataFreeRotator::FreeRotate; DeskewDocument of a 4096 x 4096 page
// with a largest angle of 1 and of 45 degrees against TDocumentDataDeskewer::Deskew. The
// commands run with a history, as in the program. Each operation runs twice: bare, when it can
// reuse the memory of every bitmap it replaces as it goes, and held (held:1), with the replaced
// pixels kept alive as the command's history entry keeps them for undo, so that it needs as much
// fresh memory as the command. The held run is the command's fair comparison; the difference
// between the two runs is what keeping the undo data costs. Wall-clock times, one run each.

#include "commands/Velmira.Command.DeskewDocument.h"
#include "commands/Velmira.Command.FreeRotateDocument.h"
#include "commands/Velmira.Command.ScaleDocument.h"
#include "document/Core.DocumentData.Deskewer.h"
#include "document/Core.DocumentData.FreeRotator.h"
#include "document/Core.DocumentData.Scaler.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"

#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr int32_t ScaleSide = 4096, ScaleLayers = 10, RotateSide = 8192, PageSide = 4096;

// Room for the ten scaled layers and the source layers the command's history (or the held run)
// keeps for undo (3.2 GiB) without swapping: the bare scaler frees each source as it goes.
TZTKMemoryManager& Engine() {
  static QTemporaryDir dir;
  static const std::unique_ptr<TZTKMemoryManager> manager = [] {
    InitCompositeTables();
    auto made = std::make_unique<TZTKMemoryManager>();
    made->SetMaxMemoryByte(int64_t(5) << 30);
    made->SetTempDir(dir.filePath(QStringLiteral("swap")));
    made->Initialize();
    return made;
  }();
  return *manager;
}

class TEnoughResources : public ICheck {
public:
  bool IsMemoryOk(TCheckMemory, int64_t) override { return true; }
  bool IsSizeOk(int32_t, int32_t) override { return true; }
};

struct TServices {
  std::shared_ptr<ILocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<ICheck> Check = std::make_shared<TEnoughResources>();
  std::shared_ptr<IProgress> Progress = std::make_shared<TQuietProgress>();
  std::shared_ptr<IColors> Colors = std::make_shared<TFakeColors>();
};

std::unique_ptr<TDocumentData> NewData(int32_t side) {
  Engine();
  return std::make_unique<TDocumentData>(QString(), side, side, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 40,
                                         false, QString());
}

// Bytes that vary from pixel to pixel, so that no filter meets flat tiles.
std::vector<uint8_t> Pattern(int32_t side, int32_t bpp) {
  std::vector<uint8_t> bytes(size_t(side) * side * bpp);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t((i * 2654435761u) >> 13);
  return bytes;
}

// A patterned background and nine patterned RGBA layers, all of the canvas's size.
std::unique_ptr<TDocumentData> LayeredDocument() {
  static const std::vector<uint8_t> rgb = Pattern(ScaleSide, 3), rgba = Pattern(ScaleSide, 4);
  auto data = NewData(ScaleSide);
  data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  TZTKBitmapHelper(data->Layer().GetLayer(0)->Pixel()).WriteRect(0, 0, ScaleSide, ScaleSide, rgb.data());
  for (int32_t i = 1; i < ScaleLayers; ++i) {
    data->Layer().NewPixel(QStringLiteral("Layer"), ScaleSide, ScaleSide, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 100, {},
                           TZTKBlendMode::Blend, false, -1);
    TZTKBitmapHelper(data->Layer().Active()->Pixel()).WriteRect(0, 0, ScaleSide, ScaleSide, rgba.data());
  }
  return data;
}

std::unique_ptr<TDocumentData> PatternedDocument() {
  static const std::vector<uint8_t> rgb = Pattern(RotateSide, 3);
  auto data = NewData(RotateSide);
  data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  TZTKBitmapHelper(data->Layer().GetLayer(0)->Pixel()).WriteRect(0, 0, RotateSide, RotateSide, rgb.data());
  return data;
}

// A white page with dashed lines sloping half a degree down to the right.
std::unique_ptr<TDocumentData> Page() {
  static const std::vector<uint8_t> page = [] {
    std::vector<uint8_t> bytes(size_t(PageSide) * PageSide * 3, 255);
    const double slope = std::tan(0.5 * std::numbers::pi / 180);
    for (int32_t line = 200; line < PageSide - 200; line += 80)
      for (int32_t x = 300; x < PageSide - 300; ++x) {
        if ((x / 40) % 7 == 6) continue;
        const int32_t base = line + int32_t(x * slope);
        for (int32_t y = base - 20; y <= base; ++y) std::fill_n(&bytes[(size_t(y) * PageSide + x) * 3], 3, 0);
      }
    return bytes;
  }();
  auto data = NewData(PageSide);
  data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  TZTKBitmapHelper(data->Layer().GetLayer(0)->Pixel()).WriteRect(0, 0, PageSide, PageSide, page.data());
  return data;
}

// Every layer's pixels, sharing their tiles as a history record does.
std::vector<std::unique_ptr<TZTKBitmap>> HoldPixels(const TDocumentData& data) {
  std::vector<std::unique_ptr<TZTKBitmap>> held;
  for (int32_t i = 0; i < data.Layer().Count(); ++i) {
    held.push_back(std::make_unique<TZTKBitmap>());
    held.back()->Assign(&data.Layer().GetLayer(i)->Pixel());
  }
  return held;
}

// Times work on a fresh document from build, with its pixels held when asked; building and
// freeing are not timed.
void Measure(benchmark::State& state, const std::function<std::unique_ptr<TDocumentData>()>& build,
             const std::function<bool(std::unique_ptr<TDocumentData>&)>& work, bool hold = false) {
  for (auto _ : state) {
    state.PauseTiming();
    auto data = build();
    auto held = hold ? HoldPixels(*data) : std::vector<std::unique_ptr<TZTKBitmap>>{};
    state.ResumeTiming();
    if (!work(data)) state.SkipWithError("the work answered False");
    state.PauseTiming();
    held.clear();
    data.reset();
    state.ResumeTiming();
  }
}

bool RunCommand(ICommand& command, std::unique_ptr<TDocumentData>& data, const TCommandParameterPtr& parameter) {
  auto document = std::make_shared<TDataDocument>(1, data.get());
  return command.CanExecute(document, parameter) == TCanExecuteResult::Ok && command.Execute(document, parameter);
}

void BM_ScaleDocumentCommand(benchmark::State& state) {
  const TServices s;
  const auto quality = TBitmapScaleQuality(state.range(0));
  Measure(state, LayeredDocument, [&](std::unique_ptr<TDocumentData>& data) {
    TScaleDocumentCommand command(s.Localization, s.Check, s.Progress);
    return RunCommand(command, data,
                      std::make_shared<TScaleDocumentCommandParameter>(2 * ScaleSide, 2 * ScaleSide, 72, true, quality));
  });
}

void BM_ScaleOperation(benchmark::State& state) {
  const auto quality = TBitmapScaleQuality(state.range(0));
  Measure(
      state, LayeredDocument,
      [&](std::unique_ptr<TDocumentData>& data) {
        return TDocumentDataScaler(*data).Scale(2 * ScaleSide, 2 * ScaleSide, quality);
      },
      state.range(1) != 0);
}

void BM_FreeRotateDocumentCommand(benchmark::State& state) {
  const TServices s;
  Measure(state, PatternedDocument, [&](std::unique_ptr<TDocumentData>& data) {
    TFreeRotateDocumentCommand command(s.Localization, s.Check, s.Progress, s.Colors);
    return RunCommand(command, data,
                      std::make_shared<TFreeRotateDocumentCommandParameter>(int16_t(45), TBitmapTransformQuality::Linear));
  });
}

void BM_FreeRotateOperation(benchmark::State& state) {
  Measure(
      state, PatternedDocument,
      [](std::unique_ptr<TDocumentData>& data) {
        return TDocumentDataFreeRotator(*data).FreeRotate(45, TBitmapTransformQuality::Linear, {255, 255, 255});
      },
      state.range(0) != 0);
}

void BM_DeskewDocumentCommand(benchmark::State& state) {
  const TServices s;
  const int32_t maxAngle = int32_t(state.range(0));
  Measure(state, Page, [&](std::unique_ptr<TDocumentData>& data) {
    TDeskewDocumentCommand command(s.Localization, s.Check, s.Progress, s.Colors);
    return RunCommand(command, data,
                      std::make_shared<TDeskewDocumentCommandParameter>(TBitmapTransformQuality::Linear, false,
                                                                        maxAngle, 50));
  });
}

void BM_DeskewOperation(benchmark::State& state) {
  const int32_t maxAngle = int32_t(state.range(0));
  Measure(
      state, Page,
      [&](std::unique_ptr<TDocumentData>& data) {
        return TDocumentDataDeskewer(*data).Deskew(TBitmapTransformQuality::Linear, false, maxAngle, 50,
                                                   {255, 255, 255});
      },
      state.range(1) != 0);
}

}  // namespace

BENCHMARK(BM_ScaleDocumentCommand)->Arg(int(TBitmapScaleQuality::Lanczos))->Arg(int(TBitmapScaleQuality::Linear))
    ->ArgName("quality")->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ScaleOperation)
    ->ArgsProduct({{int(TBitmapScaleQuality::Lanczos), int(TBitmapScaleQuality::Linear)}, {0, 1}})
    ->ArgNames({"quality", "held"})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FreeRotateDocumentCommand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FreeRotateOperation)->Arg(0)->Arg(1)->ArgName("held")->Unit(benchmark::kMillisecond)->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_DeskewDocumentCommand)->Arg(1)->Arg(45)->ArgName("maxangle")->Unit(benchmark::kMillisecond)
    ->Iterations(1)->UseRealTime();
BENCHMARK(BM_DeskewOperation)->ArgsProduct({{1, 45}, {0, 1}})->ArgNames({"maxangle", "held"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
