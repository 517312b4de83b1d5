// The layer commands against the work they are built on: FlattenLayer of 20 RGBA8 layers of
// 4096 x 4096 (with its undo entry) against TLayerMerger::Flatten of the same document alone,
// each also with the processor time of all threads per run (process_cpu_ms);
// and the resident memory DeleteLayer adds when it deletes an 8192 x 8192 RGBA8 layer (its
// undo entry keeps the pixels), reported as a share of the layer's pixel bytes.
// SeamCarveLayer of a 2048 x 2048 RGBA8 layer to 1024 x 2048 and to 1536 x 1536 against
// TLayerSeamCarve alone and against liblqr on the same pixels; FillLayer with a gradient of an
// 8192 x 8192 layer against TLayerFiller alone; MirrorLayer of an 8192 x 8192 layer with
// impasto against TLayerMirror alone.
// CaptureColorSet over all layers of an 8192 x 8192 photo-like and a flat document against
// rendering the document alone, at three tolerances (the swatches found are the counter
// "swatches"); CaptureImagestamp of 4000 x 4000 RGBA8 pixels, with the library's copy of the
// stamp, against TColorFormatConverter::ChangeLayout of as many pixels.

#include "bench/ZTK.BenchEngine.h"
#include "bench/ZTK.BenchProcessTime.h"
#include "commands/Velmira.Command.CaptureColorSet.h"
#include "commands/Velmira.Command.CaptureImagestamp.h"
#include "commands/Velmira.Command.DeleteLayer.h"
#include "commands/Velmira.Command.FillLayer.h"
#include "commands/Velmira.Command.FlattenLayer.h"
#include "commands/Velmira.Command.MirrorLayer.h"
#include "commands/Velmira.Command.SeamCarveLayer.h"
#include "document/Core.DocumentData.h"
#include "bench/Core.Bitmap.BenchImages.h"
#include "document/Core.Layer.Filler.h"
#include "document/Core.Layer.Merger.h"
#include "document/Core.Layer.Mirror.h"
#include "core/bitmap/Core.Bitmap.ColorCollector.h"
#include "core/bitmap/Core.ColorFormatConverter.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.Layer.SeamCarve.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/support/Velmira.FakeGradients.h"
#include "tests/support/Velmira.QuietServices.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <benchmark/benchmark.h>
#include <lqr.h>

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

// One RGBA8 layer of 4096 x 4096 has 64 MiB of pixels, so twenty have 1280 MiB; one of 8192 x 8192
// has 256 MiB.
constexpr int32_t FlattenSide = 4096, FlattenLayers = 20, DeleteSide = 8192;

// Answers yes to each memory and size question, so that no command is refused because of the
// machine the benchmark runs on.
class TEnoughResources : public ICheck {
public:
  bool IsMemoryOk(TCheckMemory, int64_t) override { return true; }
  bool IsSizeOk(int32_t, int32_t) override { return true; }
};

// Layers of the side, each filled with its own half-transparent colour, over a white
// background; with a history of ten entries.
std::shared_ptr<IDocument> LayeredDocument(int32_t side, int32_t layers) {
  LargeBenchEngine();
  auto data = std::make_unique<TDocumentData>(QString(), side, side, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 10,
                                              false, QString());
  data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  for (int32_t i = 0; i < layers; ++i) {
    data->Layer().NewPixel(QStringLiteral("Layer"), side, side, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                           TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    // The new layer is reached through Active(), so this relies on NewPixel having made it the
    // active one. Layer 0 gets the values 0, 255, 0 and layer 19 gets 228, 27, 95. The values stay
    // within a byte up to i = 21; from 22 on, i * 12 would wrap. The alpha of 128 lets the layers
    // below show through, so each one has to be blended.
    TZTKBitmapHelper(data->Layer().Active()->Pixel())
        .Clear(TColorRGBA8{uint8_t(i * 12), uint8_t(255 - i * 12), uint8_t(i * 5), 128});
  }
  return std::make_shared<TDataDocument>(1, std::move(data));
}

void BM_FlattenLayerCommand(benchmark::State& state) {
  auto localization = std::make_shared<TStandInLocalization>();
  auto check = std::make_shared<TEnoughResources>();
  auto parameter = std::make_shared<TFlattenLayerCommandParameter>();
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Flattening uses up the layers, so each run needs a new document; it is built while the clock
    // is paused.
    auto document = LayeredDocument(FlattenSide, FlattenLayers);
    TFlattenLayerCommand command(localization, check);
    state.ResumeTiming();
    // The processor time is read inside the resumed stretch, so it covers the same work as the
    // wall clock and leaves out the building of the document.
    const double start = ProcessCpuMilliseconds();
    benchmark::DoNotOptimize(command.CanExecute(document, parameter) == TCanExecuteResult::Ok &&
                             command.Execute(document, parameter));
    cpu += ProcessCpuMilliseconds() - start;
    state.PauseTiming();
    // Frees the layers and the undo entry while the clock is paused. Left to the end of the loop
    // body, the document would be destroyed after ResumeTiming and its release would count as
    // flattening time.
    document.reset();
    state.ResumeTiming();
  }
  state.counters["process_cpu_ms"] = cpu / double(state.iterations());
}

void BM_MergerFlattenAlone(benchmark::State& state) {
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto document = LayeredDocument(FlattenSide, FlattenLayers);
    state.ResumeTiming();
    const double start = ProcessCpuMilliseconds();
    // Works straight on the document's data, with no command around it. The gap between this time
    // and that of BM_FlattenLayerCommand is what the checks and the undo entry cost.
    benchmark::DoNotOptimize(TLayerMerger(*document->Data(), 0).Flatten(QStringLiteral("Background")));
    cpu += ProcessCpuMilliseconds() - start;
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  state.counters["process_cpu_ms"] = cpu / double(state.iterations());
}

// The kernel gives sizes in pages, the total first and the resident part second, so the second is
// multiplied by the page size: 1000 resident pages of 4096 bytes give 4,096,000. The answer is 0
// when the file can't be opened or read as two numbers.
int64_t ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    // The total is read only to get to the second field. Fewer than two numbers means that the
    // resident count was not filled in, so it is set to 0.
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return int64_t(resident) * sysconf(_SC_PAGESIZE);
}

void BM_DeleteLayerResidentMemory(benchmark::State& state) {
  auto localization = std::make_shared<TStandInLocalization>();
  double added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto document = LayeredDocument(DeleteSide, 1);
    TDeleteLayerCommand command(localization);
    // Index 1 is the pixel layer, as the background takes index 0.
    auto parameter = std::make_shared<TDeleteLayerCommandParameter>(1, false);
    // Taken after the document, the command and the parameter exist, so that their memory is not
    // counted as added by the deletion.
    const int64_t before = ResidentBytes();
    state.ResumeTiming();
    benchmark::DoNotOptimize(command.CanExecute(document, parameter) == TCanExecuteResult::Ok &&
                             command.Execute(document, parameter));
    state.PauseTiming();
    // Read before the document is released, while the undo entry still holds the pixels. The
    // difference is signed, as the process can also shrink. It is assigned and not summed, so the
    // counters show the last run.
    added = double(ResidentBytes() - before);
    document.reset();
    state.ResumeTiming();
  }
  const double pixelBytes = double(DeleteSide) * DeleteSide * 4;
  state.counters["added_bytes"] = added;
  // The layer has 268,435,456 bytes of pixels. A deletion that hands its pixels to the undo entry
  // stays near 0 here, while one that copies them all into fresh memory comes near 1.
  state.counters["added_per_pixel_byte"] = added / pixelBytes;
}

// A document of the side whose one layer above a white background holds the bench picture;
// with impasto on request.
std::shared_ptr<IDocument> PictureDocument(int32_t side, bool impasto) {
  LargeBenchEngine();
  auto data = std::make_unique<TDocumentData>(QString(), side, side, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 10,
                                              false, QString());
  data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  // This layer lands above the background at index 1, which is the index the layer benchmarks
  // below pass to their commands and operations.
  data->Layer().NewPixel(QStringLiteral("Layer"), side, side, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                         TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  TPixelLayer& layer = *data->Layer().Active();
  const std::vector<uint8_t> picture = BenchPicture(side, side);
  TZTKBitmapHelper(layer.Pixel()).WriteRect(0, 0, side, side, picture.data());
  if (impasto) {
    // The impasto bitmap has to be added before it can be filled. It gives the mirror benchmarks a
    // second bitmap to turn besides the pixels.
    layer.AddImpasto();
    TZTKBitmapHelper(layer.Impasto()).Clear(TColorImp8{10, 20, 30});
  }
  return std::make_shared<TDataDocument>(1, std::move(data));
}

// Times work on a fresh document per run, made and freed outside the timing.
template <class TWork>
void TimeOnDocument(benchmark::State& state, int32_t side, bool impasto, TWork work) {
  for (auto _ : state) {
    state.PauseTiming();
    auto document = PictureDocument(side, impasto);
    state.ResumeTiming();
    // What the work builds for itself, such as its command and parameter, is inside the timing.
    // Passing the result to DoNotOptimize keeps the compiler from dropping the call.
    benchmark::DoNotOptimize(work(document));
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
}

// Execute runs only after CanExecute has answered Ok, so false stands for a refusal as well as for
// a failed run.
bool RunCommand(ICommand& command, const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  return command.CanExecute(document, parameter) == TCanExecuteResult::Ok && command.Execute(document, parameter);
}

constexpr int32_t CarveSide = 2048, FillSide = 8192, MirrorSide = 8192;

// The carve's target: the width halved (range 0), or both sides at three quarters (range 1).
TSize CarveTarget(const benchmark::State& state) {
  // The multiplication has to come first in the integer arithmetic: 2048 * 3 / 4 is 6144 / 4 =
  // 1536, while 3 / 4 on its own would be 0. Range 0 removes seams in one direction only, range 1
  // in both.
  return state.range(0) == 0 ? TSize{CarveSide / 2, CarveSide} : TSize{CarveSide * 3 / 4, CarveSide * 3 / 4};
}

void BM_SeamCarveLayerCommand(benchmark::State& state) {
  auto localization = std::make_shared<TStandInLocalization>();
  auto check = std::make_shared<TEnoughResources>();
  auto progress = std::make_shared<TQuietProgress>();
  const TSize target = CarveTarget(state);
  TimeOnDocument(state, CarveSide, false, [&](const std::shared_ptr<IDocument>& document) {
    TSeamCarveLayerCommand command(localization, check, progress);
    return RunCommand(command, document, std::make_shared<TSeamCarveLayerCommandParameter>(1, target.cx, target.cy));
  });
}

void BM_LayerSeamCarveAlone(benchmark::State& state) {
  const TSize target = CarveTarget(state);
  TimeOnDocument(state, CarveSide, false, [&](const std::shared_ptr<IDocument>& document) {
    // Takes the same layer index and target as the command, so that both carve the same pixels to
    // the same size.
    return TLayerSeamCarve(*document->Data(), 1).SeamCarve(target);
  });
}

void BM_LiblqrSamePixels(benchmark::State& state) {
  const TSize target = CarveTarget(state);
  // Made once and copied for each run, because every carver uses up the buffer it is given.
  const std::vector<uint8_t> picture = BenchPicture(CarveSide, CarveSide);
  for (auto _ : state) {
    state.PauseTiming();
    // liblqr takes the buffer over and frees it.
    auto* pixels = static_cast<uint8_t*>(g_malloc(picture.size()));
    std::memcpy(pixels, picture.data(), picture.size());
    state.ResumeTiming();
    LqrCarver* carver = lqr_carver_new(pixels, CarveSide, CarveSide, 4);
    // The carver has to be initialised before it can resize. The 1 lets a seam move sideways by at
    // most one pixel from row to row, and the 0 adds no rigidity to hold it straight.
    lqr_carver_init(carver, 1, 0.0f);
    lqr_carver_resize(carver, target.cx, target.cy);
    benchmark::DoNotOptimize(carver);
    // Also frees the pixel copy. This happens inside the timing, as does making the carver; the
    // carved picture is not read out.
    lqr_carver_destroy(carver);
  }
}

void BM_FillLayerGradientCommand(benchmark::State& state) {
  auto localization = std::make_shared<TStandInLocalization>();
  auto check = std::make_shared<TEnoughResources>();
  auto progress = std::make_shared<TQuietProgress>();
  auto presets = std::make_shared<TFakeGradientPresets>();
  // The command gets only the id of the gradient and finds the data through the presets, so the
  // gradient has to be added before the first run.
  const QUuid gradient = presets->Add(TGradientData::Create(TGradientType::Radial, 30, TGradientBlendMode::Plain));
  TimeOnDocument(state, FillSide, false, [&](const std::shared_ptr<IDocument>& document) {
    TFillLayerCommand command(localization, check, progress, presets);
    return RunCommand(command, document,
                      std::make_shared<TFillLayerCommandParameter>(1, TFillLayerKind::Gradient, TColorRGB8{10, 20, 30},
                                                                   TColorRGB8{200, 150, 100}, gradient, 80, false,
                                                                   false));
  });
}

void BM_LayerFillerGradientAlone(benchmark::State& state) {
  // The gradient, both colours and the opacity repeat those of BM_FillLayerGradientCommand; a
  // change to one must be made in the other, or the two times no longer compare the same fill.
  const TGradientData gradient = TGradientData::Create(TGradientType::Radial, 30, TGradientBlendMode::Plain);
  const auto color = [](TColorRGB8 c) {
    // The filler takes 16-bit colours, so each 8-bit channel is widened through the table, in the
    // order B, G, R, with full alpha last.
    return TColorRGBA16{Channel8To16[c.B], Channel8To16[c.G], Channel8To16[c.R], ZTKChannel16Full};
  };
  TimeOnDocument(state, FillSide, false, [&](const std::shared_ptr<IDocument>& document) {
    TLayerFiller filler(*document->Data(), 1);
    // FillerOpacity is the command's own conversion of the opacity, used here so that 80 means the
    // same to the filler as it does in the command's run.
    return filler.Fill(gradient, color({10, 20, 30}), color({200, 150, 100}), TFillLayerCommand::FillerOpacity(80),
                       TLayerFillerOptions{TLayerFillerOption::Pixel});
  });
}

void BM_MirrorLayerCommand(benchmark::State& state) {
  auto localization = std::make_shared<TStandInLocalization>();
  auto check = std::make_shared<TEnoughResources>();
  auto progress = std::make_shared<TQuietProgress>();
  // The document is asked for with impasto, so the command has both the pixels and the impasto to
  // mirror. BM_LayerMirrorAlone asks for the same.
  TimeOnDocument(state, MirrorSide, true, [&](const std::shared_ptr<IDocument>& document) {
    TMirrorLayerCommand command(localization, check, progress);
    return RunCommand(command, document, std::make_shared<TMirrorLayerCommandParameter>(1, TBitmapMirrorKind::Horizontal));
  });
}

void BM_LayerMirrorAlone(benchmark::State& state) {
  TimeOnDocument(state, MirrorSide, true, [&](const std::shared_ptr<IDocument>& document) {
    return TLayerMirror(*document->Data(), 1).Mirror(TBitmapMirrorKind::Horizontal);
  });
}

constexpr int32_t ColorSetSide = 8192, StampSide = 4000;

// The colour set as the program's keeps it: the collector over the area, the swatches kept.
class TBenchColorSet : public IColorSetLibrary {
public:
  void LoadDefault(bool) override {}
  bool LoadFromFile(const QString&, bool) override { return false; }
  bool SaveToFile(const QString&) override { return false; }
  std::vector<TColorRGB8> Swatches() override { return FSwatches; }
  // A fixed answer and not the number of swatches kept; the benchmark counts them through
  // Swatches().
  int32_t SwatchCount() override { return 0; }
  TColorRGB8 GetSwatch(int32_t) override { return {}; }
  int32_t AddSwatch(TColorRGB8) override { return -1; }
  bool DeleteSwatch(int32_t) override { return false; }
  bool SortSwatches(TColorSetSortOrder, bool) override { return false; }
  bool CaptureSwatches(const TZTKBitmap* bitmap, const TRect& area, uint8_t tolerance, bool append) override {
    // With append the collector starts from the swatches already kept, otherwise from none. Either
    // way its result replaces the whole list afterwards.
    TColorCollector collector(tolerance, append ? FSwatches : std::vector<TColorRGB8>());
    collector.AddBitmap(*bitmap, area);
    FSwatches = collector.TakeSwatches();
    return true;
  }

private:
  std::vector<TColorRGB8> FSwatches;
};

// The photo-like document (range 0) or the same with its layer one flat colour (range 1).
std::shared_ptr<IDocument> ColorSetDocument(const benchmark::State& state) {
  auto document = PictureDocument(ColorSetSide, false);
  if (state.range(0) == 1)
    TZTKBitmapHelper(document->Data()->Layer().Active()->Pixel()).Clear(TColorRGBA8{40, 80, 120, 255});
  return document;
}

void BM_CaptureColorSetCommand(benchmark::State& state) {
  auto localization = std::make_shared<TStandInLocalization>();
  auto check = std::make_shared<TEnoughResources>();
  auto progress = std::make_shared<TQuietProgress>();
  // The colour set and the document are made once and serve all runs, so their building stays
  // outside the loop and the counter below shows the set as the last run left it.
  auto colorSet = std::make_shared<TBenchColorSet>();
  const auto tolerance = uint8_t(state.range(1));
  auto document = ColorSetDocument(state);
  for (auto _ : state) {
    TCaptureColorSetCommand command(progress, colorSet, localization, check);
    benchmark::DoNotOptimize(
        RunCommand(command, document, std::make_shared<TCaptureColorSetCommandParameter>(tolerance, true, true)));
  }
  state.counters["swatches"] = double(colorSet->Swatches().size());
}

void BM_RenderDocumentAlone(benchmark::State& state) {
  auto document = ColorSetDocument(state);
  TDocumentData& data = *document->Data();
  for (auto _ : state) {
    // The target bitmap is made and sized inside the loop, so its allocation counts as part of the
    // rendering time.
    TZTKBitmap rendered;
    rendered.SetSize(data.Width(), data.Height(), TZTKColorFormat::RGBA8);
    TDocumentDataRenderer(data).RenderTo(rendered, TRenderOptions::NoImpasto, 255);
    benchmark::DoNotOptimize(rendered.Empty());
  }
}

// Keeps a copy of each stamp, as a library does.
class TBenchStampLibrary : public IPaintPresetLibrary<TPaintCoreImagestamp> {
public:
  QUuid GetActiveItem() override { return {}; }
  std::shared_ptr<IPaintPresetItem<TPaintCoreImagestamp>> GetItem(const QUuid&) override { return nullptr; }
  TPaintCoreImagestamp GetActiveItemData(bool) override { return {}; }
  // The one call here that does work: the copy falls within the command's time. Each run
  // overwrites Kept, so only the last stamp remains, and the caller gets back the id it passed.
  QUuid AddItem(const QUuid& id, const QString&, const TPaintCoreImagestamp& data) override {
    Kept.Assign(data);
    return id;
  }
  void SetActiveItem(const QUuid&) override {}
  TPaintCoreImagestamp Kept;
};

// Adds the stamp library to the fake presets, so that a captured stamp ends in a library that
// really copies it.
class TBenchStampPresets : public TFakeGradientPresets {
public:
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> Imagestamp() override { return Stamps; }
  std::shared_ptr<TBenchStampLibrary> Stamps = std::make_shared<TBenchStampLibrary>();
};

void BM_CaptureImagestampCommand(benchmark::State& state) {
  auto localization = std::make_shared<TStandInLocalization>();
  auto check = std::make_shared<TEnoughResources>();
  auto progress = std::make_shared<TQuietProgress>();
  auto presets = std::make_shared<TBenchStampPresets>();
  auto document = PictureDocument(StampSide, false);
  // The mask covers the whole canvas at full strength, so the capture has all 16,000,000 pixels to
  // take. It is made once, before the timing starts.
  document->Data()->Selection().CreateMask({0, 0, StampSide, StampSide}, ZTKChannel16Full);
  for (auto _ : state) {
    TCaptureImagestampCommand command(presets, progress, localization, check);
    benchmark::DoNotOptimize(RunCommand(
        command, document, std::make_shared<TCaptureImagestampCommandParameter>(QStringLiteral("Stamp"), TSize{0, 0}, 1)));
  }
  // Reports the same pixel count as BM_ChangeLayoutSamePixels, so the two rates can be compared
  // directly.
  SetMegapixels(state, double(StampSide) * StampSide);
}

void BM_ChangeLayoutSamePixels(benchmark::State& state) {
  std::vector<uint8_t> pixels = BenchPicture(StampSide, StampSide);
  for (auto _ : state) {
    // Converts in place, so each run starts from the result of the one before. The swap of two
    // channels costs the same either way round, and the buffer needs no refilling.
    TColorFormatConverter().ChangeLayout(pixels.data(), StampSide * StampSide, TColorLayout::BGRA, TColorLayout::RGBA);
    benchmark::DoNotOptimize(pixels.data());
  }
  SetMegapixels(state, double(StampSide) * StampSide);
}

}  // namespace

BENCHMARK(BM_CaptureColorSetCommand)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->ArgsProduct({{0, 1}, {0, 5, 20}});
BENCHMARK(BM_RenderDocumentAlone)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(0)->Arg(1);
BENCHMARK(BM_CaptureImagestampCommand)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ChangeLayoutSamePixels)->Unit(benchmark::kMillisecond)->Iterations(5);
// The fixed number of runs also limits the untimed work: left to itself the library would repeat
// until enough time had been measured, and build twenty layers again for each run.
BENCHMARK(BM_FlattenLayerCommand)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MergerFlattenAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteLayerResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
// The three carving benchmarks need the same arguments, as CarveTarget reads its target from range
// 0; only equal arguments can be set side by side.
BENCHMARK(BM_SeamCarveLayerCommand)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(0)->Arg(1);
BENCHMARK(BM_LayerSeamCarveAlone)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(0)->Arg(1);
BENCHMARK(BM_LiblqrSamePixels)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(0)->Arg(1);
BENCHMARK(BM_FillLayerGradientCommand)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayerFillerGradientAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MirrorLayerCommand)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayerMirrorAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
