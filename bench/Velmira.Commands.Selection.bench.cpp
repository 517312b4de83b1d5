// The selection and clipboard commands on large documents, each against the work it is built
// on: FeatherSelection (radius 10 and 250) on an 8192 x 8192 16-bit mask against
// TBitmapBlur::Blur of a mask of the same widened size alone; ModifySelection Expand 1000
// against Expand 10 on a 4096 x 4096 selection; Copy of an 8192 x 8192 RGBA16 selection against
// reading the selected data alone (TSelectionAccess::GetSelectedData). Wall-clock times.

#include "bench/ZTK.BenchEngine.h"
#include "commands/Velmira.Command.CopyToClipboard.h"
#include "commands/Velmira.Command.FeatherSelection.h"
#include "commands/Velmira.Command.ModifySelection.h"
#include "core/bitmap/Core.Bitmap.Blur.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Selection.Feather.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"

#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.MemoryClipboard.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"


#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int32_t Side = 8192;
constexpr int32_t ModifySide = 4096;

// Room for an 8192 x 8192 RGBA16 layer, its copy and the data read (2.5 GiB) without swapping.
TZTKMemoryManager& Engine() { return LargeBenchEngine(); }

class TEnoughResources : public ICheck {
public:
  bool IsMemoryOk(TCheckMemory, int64_t) override { return true; }
  bool IsSizeOk(int32_t, int32_t) override { return true; }
};

class TNoValidation : public ISelectionValidator {
public:
  void Validate(const std::shared_ptr<IDocument>&, bool) override {}
};

struct TServices {
  std::shared_ptr<ILocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<ICheck> Check = std::make_shared<TEnoughResources>();
  std::shared_ptr<IProgress> Progress = std::make_shared<TQuietProgress>();
  std::shared_ptr<ISelectionValidator> Validator = std::make_shared<TNoValidation>();
};

// A document without history (the commands' entries cost nothing to measure here).
std::shared_ptr<IDocument> NewDocument(int32_t side, TZTKColorMode mode) {
  Engine();
  return std::make_shared<TDataDocument>(
      1, std::make_unique<TDocumentData>(QString(), side, side, 72, mode, QStringLiteral("New"), 0, false, QString()));
}

// A fully selected square with a quarter of the canvas left around it, so that the changes
// stay inside the canvas and the trim has edges to find.
void SelectSquare(TDocumentData& data) {
  const int32_t q = data.Width() / 4;
  data.Selection().CreateMask({q, q, data.Width() - q, data.Height() - q}, ZTKChannel16Full);
}

bool Run(ICommand& command, const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  return command.CanExecute(document, parameter) == TCanExecuteResult::Ok && command.Execute(document, parameter);
}

void BM_FeatherSelection(benchmark::State& state) {
  const int32_t radius = int32_t(state.range(0));
  const TServices services;
  auto document = NewDocument(Side, TZTKColorMode::RGB16);
  auto parameter = std::make_shared<TFeatherSelectionCommandParameter>(radius);
  for (auto _ : state) {
    state.PauseTiming();
    document->Data()->Selection().CreateMask(ZTKChannel16Full);
    TFeatherSelectionCommand command(services.Localization, services.Check, services.Progress,
                                     services.Validator);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Run(command, document, parameter));
  }
}

// The document's feather operation without the command around it.
void BM_FeatherOperation(benchmark::State& state) {
  auto document = NewDocument(Side, TZTKColorMode::RGB16);
  for (auto _ : state) {
    state.PauseTiming();
    document->Data()->Selection().CreateMask(ZTKChannel16Full);
    state.ResumeTiming();
    benchmark::DoNotOptimize(TSelectionFeather(*document->Data()).Feather(int32_t(state.range(0))));
  }
}

// The blur alone, of a 16-bit mask of the size the feather blurs (widened by its margin).
void BM_BlurAlone(benchmark::State& state) {
  const int32_t radius = int32_t(state.range(0));
  Engine();
  const int32_t margin = TSelectionFeather::Margin(radius), side = Side + 2 * margin;
  for (auto _ : state) {
    state.PauseTiming();
    TZTKBitmap mask;
    mask.SetSize(side, side, TZTKColorFormat::Gray16);
    TZTKBitmapHelper(mask).FillRect(margin, margin, margin + Side, margin + Side, TColorGray16(32768));
    state.ResumeTiming();
    benchmark::DoNotOptimize(TBitmapBlur::Blur(mask, float(radius), {}));
  }
}

void BM_ModifySelectionExpand(benchmark::State& state) {
  const TServices services;
  auto document = NewDocument(ModifySide, TZTKColorMode::RGB8);
  auto parameter = std::make_shared<TModifySelectionCommandParameter>(TModifySelectionKind::Expand, int32_t(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    SelectSquare(*document->Data());
    TModifySelectionCommand command(services.Localization, services.Check, services.Progress,
                                    services.Validator);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Run(command, document, parameter));
  }
}

// An 8192 x 8192 RGBA16 layer under a selection of the whole canvas.
std::shared_ptr<IDocument> CopySource() {
  auto document = NewDocument(Side, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  data.Layer().NewPixel(QStringLiteral("Layer"), Side, Side, TZTKColorFormat::RGBA16, {40, 80, 120, 255}, 100, {},
                        TZTKBlendMode::Blend, false, -1);
  TZTKBitmapHelper(data.Layer().Active()->Pixel()).Clear(TColorRGBA16{5000, 10000, 15000, 32768});
  data.Selection().CreateMask(ZTKChannel16Full);
  return document;
}

void BM_CopyToClipboard(benchmark::State& state) {
  const TServices services;
  auto document = CopySource();
  auto clipboard = std::make_shared<TMemoryClipboard>();
  auto parameter = std::make_shared<TCopyToClipboardCommandParameter>(TCopyToClipboardSource::ActiveLayer);
  for (auto _ : state) {
    state.PauseTiming();
    clipboard->ClearData();
    TCopyToClipboardCommand command(clipboard, services.Check, services.Localization, services.Progress);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Run(command, document, parameter));
  }
  clipboard->ClearData();
}

void BM_GetSelectedData(benchmark::State& state) {
  auto document = CopySource();
  TDocumentData& data = *document->Data();
  for (auto _ : state) {
    auto buffer = data.Selection().GetSelectedData(data.Layer().Active());
    benchmark::DoNotOptimize(buffer.get());
    state.PauseTiming();
    buffer.reset();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_FeatherSelection)->Arg(10)->Arg(250)->ArgName("radius")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FeatherOperation)->Arg(10)->ArgName("radius")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BlurAlone)->Arg(10)->Arg(250)->ArgName("radius")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ModifySelectionExpand)->Arg(10)->Arg(1000)->ArgName("value")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyToClipboard)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GetSelectedData)->Unit(benchmark::kMillisecond)->Iterations(3);
