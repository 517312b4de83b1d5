// The plug-in call frame of a no-op filter in a permanent library, against calling its
// PLGMain directly and against one dlopen and dlclose of the library; the same filter in a
// library loaded for each call; and putting back the pixels outside a 4k x 4k soft
// selection of an 8k x 8k RGBA8 layer, against one masked blend pass over the layer.

#include "bench/ZTK.BenchEngine.h"
#include "core/bitmap/Core.Bitmap.Iterator.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.FilterData.h"
#include "plugins/Velmira.PluginHost.MenuItems.h"
#include "plugins/Velmira.PluginHost.Selection.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/Velmira.PluginHost.h"
#include "plugins/blocks/Velmira.PluginHost.FileOpenSaveBlockBlock.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.h"
#include "plugins/blocks/Velmira.PluginHost.LanguageBlock.h"
#include "tests/support/Velmira.StandIn.PluginHostServices.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace {

// Splits the cost of running a plug-in filter into its parts, then measures restoring the pixels
// outside a selection. TBenchHost builds a host with one registered library; CallFrame sends a
// no-op filter through it, while the direct benchmark calls the library's entry point with the
// block that host provides, and another benchmark just loads and unloads a library. The second
// half uses TFilteredLayer, whose undo record must be taken between two fills, and runs PutBack
// and a masked iterator pass over areas of equal size.
QString BenchPlugin(const char* name) {
  return QStringLiteral(VELMIRA_BENCH_PLUGINS "/%1.plg").arg(QLatin1String(name));
}

// Hands text back unchanged, so translation adds next to nothing to the measured calls.
class TBenchLocalization : public ILocalization {
public:
  void Initialize() override {}
  int32_t LanguageCode() const override { return -1; }
  QString LanguageFile() const override { return {}; }
  QString Translate(const QString& input, uint32_t) const override { return input; }
  QString TranslateText(const QString& input) const override { return input; }
  QString TranslatePreset(const QString& input) const override { return input; }
};

// The host as the program assembles it, with one library registered.
struct TBenchHost {
  // Declared first and so destroyed last: the folder, which is given to the host for its plug-in
  // cache, is removed after the host is gone. Each TBenchHost gets a new folder and starts with no
  // cache from an earlier one.
  QTemporaryDir Dir;
  std::shared_ptr<TBenchLocalization> Localization = std::make_shared<TBenchLocalization>();
  std::shared_ptr<TPluginHostSession> Session = std::make_shared<TPluginHostSession>();
  std::shared_ptr<TPluginHostUndo> Undo = std::make_shared<TPluginHostUndo>(Session);
  std::shared_ptr<TPluginHostStringBuffer> Strings = std::make_shared<TPluginHostStringBuffer>();
  std::unique_ptr<TPluginHost> Host;

  explicit TBenchHost(const QString& library) {
    TPluginHostBlockServices services;
    services.StringBuffer = Strings;
    services.Progress = std::make_shared<TStandInProgress>();
    services.Colors = std::make_shared<TStandInColors>();
    services.FilterData = std::make_shared<TPluginHostFilterData>();
    services.MainForm = std::make_shared<TStandInMainFormInfo>();
    services.Preferences = std::make_shared<TStandInPreferences>();
    services.ProductInfo = std::make_shared<TStandInProductInfo>();
    // Takes MainForm and ProductInfo out of services, so both must be filled in by this point;
    // moved higher up, the helper would receive null pointers.
    services.HostHelper =
        std::make_shared<TPluginHostBlockHelper>(Session, Localization, services.MainForm, services.ProductInfo);
    std::vector<std::shared_ptr<IPluginHostBlock>> blocks{
        std::make_shared<TPluginLanguageBlockFactory>(Strings, Localization),
        std::make_shared<TPluginHostBlockFactory>(services),
        std::make_shared<TPluginHostFileOpenSaveBlockFactory>(Strings)};
    // The session, undo, string buffer and localization are the same objects that the blocks and
    // helper above were given, so host and blocks work on one shared state.
    Host = std::make_unique<TPluginHost>(blocks, nullptr, Localization, Strings, std::make_shared<TPluginMenuItems>(),
                                         Session, Undo, std::make_shared<TPluginHostSelection>(Session, Undo));
    // The host is initialized before the library is registered with it. Both happen in the
    // constructor, so benchmarks that build a TBenchHost ahead of their loop do not time them.
    Host->Initialize();
    Host->RegisterPlugins(Dir.filePath("Plugin Cache"), {{library, true}});
  }
};

// Both call-frame benchmarks run this same code, so the difference between their results comes
// from the library they name. A failed call stops the run with an error; otherwise an early
// failure could pass for a fast call.
void CallFrame(benchmark::State& state, const char* library) {
  TBenchHost bench(BenchPlugin(library));
  for (auto _ : state)
    if (!bench.Host->ApplyFilter(nullptr, "tph.filter", {}).Result)
      return state.SkipWithError("the filter failed");
  state.SetItemsProcessed(state.iterations());
}

void BM_CallFrame_PermanentNoOpFilter(benchmark::State& state) {
  CallFrame(state, "tp_host_bench");
}
BENCHMARK(BM_CallFrame_PermanentNoOpFilter);

void BM_CallFrame_TransientNoOpFilter(benchmark::State& state) {
  CallFrame(state, "tp_host_transient_bench");
}
BENCHMARK(BM_CallFrame_TransientNoOpFilter);

void BM_PLGMainDirect(benchmark::State& state) {
  TBenchHost bench(BenchPlugin("tp_host_bench"));
  // RTLD_NOLOAD returns a handle just when the library is already in the process, so this finds
  // the copy the host loaded and never loads one itself. The host has to be built first for that
  // reason.
  void* handle = dlopen(QFile::encodeName(BenchPlugin("tp_host_bench")).constData(), RTLD_NOW | RTLD_NOLOAD);
  auto entry = handle ? reinterpret_cast<TPluginMain>(dlsym(handle, "PLGMain")) : nullptr;
  if (!entry)
    return state.SkipWithError("the permanent library is not loaded");
  // The direct call gets the main block from the host's own interface, so the plug-in receives a
  // working block without the call frame around it.
  auto* main = static_cast<TPluginMainBlock*>(bench.Host->GetInterface()->Blocks().GetBlockPtr(PLUGIN_BLOCK_MAIN));
  for (auto _ : state)
    benchmark::DoNotOptimize(entry("tph.filter", PLUGIN_SELECTOR_RUN, main));
  // Gives back the reference taken by the dlopen above, after the loop because entry points into
  // the library.
  dlclose(handle);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PLGMainDirect);

void BM_DlopenDlclose(benchmark::State& state) {
  // No host is built here. If something else held this library open, dlopen and dlclose would
  // merely change a reference count and the loop would not measure real loading.
  const QByteArray path = QFile::encodeName(BenchPlugin("tp_host_transient_bench"));
  for (auto _ : state) {
    void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
      return state.SkipWithError("cannot load the library");
    dlclose(handle);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DlopenDlclose);

// ---- putting back the pixels outside a soft selection -------------------------------------

constexpr int32_t LayerSide = 8192;
// Half the layer's side, so the selection covers a quarter of the area: 16,777,216 of 67,108,864
// pixels.
constexpr int32_t SelectionSide = 4096;
constexpr TColorRGBA8 Original{10, 20, 30, 255};

// A layer of varied pixels recorded in an undo item, then written over by a filter, with a
// 4k x 4k selection of half strength in its middle.
struct TFilteredLayer {
  std::unique_ptr<TDocumentData> Document;
  THistoryItem Item;

  TFilteredLayer() {
    LargeBenchEngine();
    Document = std::make_unique<TDocumentData>(QString(), LayerSide, LayerSide, 72, TZTKColorMode::RGB8, false,
                                               QStringLiteral("Velmira"));
    Document->Layer().NewPixel("Layer", LayerSide, LayerSide, TZTKColorFormat::RGBA8, Original, 100, {},
                               TZTKBlendMode::Blend, false, -1);
    TZTKBitmap& pixels = Document->Layer().Active()->Pixel();
    TZTKBitmapHelper(pixels).Clear(Original);
    // The order is essential: the record is taken while the layer still has the Original colour.
    // Pushed after the next fill, it would hold the filtered colour and PutBack would have nothing
    // to restore.
    Item.PixelLayerData().Push(Document->Layer().Active());
    TZTKBitmapHelper(pixels).Clear(TColorRGBA8{200, 100, 50, 255});
    // Centres the square: (8192 - 4096) / 2 = 2048, so it runs from 2048 to 6144 on both axes.
    const int32_t at = (LayerSide - SelectionSide) / 2;
    Document->Selection().CreateMask(TRect{at, at, at + SelectionSide, at + SelectionSide}, 16384);
  }
};

void BM_PutBackOutsideSoftSelection(benchmark::State& state) {
  TFilteredLayer layer;
  // One pass first, so that no timed pass pays for copying the tiles shared with the record.
  TPluginHostSelection::PutBack(*layer.Document, layer.Item);
  for (auto _ : state)
    TPluginHostSelection::PutBack(*layer.Document, layer.Item);
  // Counts the whole layer, not just the pixels outside the selection. The iterator benchmark
  // counts the same way, so their items per second can be compared directly.
  state.SetItemsProcessed(state.iterations() * int64_t(LayerSide) * LayerSide);
}
// The fixed count of 5 keeps the library from rerunning the function to find a suitable number of
// iterations, which would build the large layer again each time.
BENCHMARK(BM_PutBackOutsideSoftSelection)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The comparison: one masked blend pass of the same layer area, each block filled from a
// recorded bitmap, through a layer-sized mask.
void BM_BitmapIteratorBlendPass(benchmark::State& state) {
  TFilteredLayer layer;
  TZTKBitmap& pixels = layer.Document->Layer().Active()->Pixel();
  TZTKBitmap recorded;
  // Taken from the layer as it stands after the filter's fill. The undo item and the document's
  // selection play no part in this pass.
  recorded.Assign(&pixels);
  TZTKBitmap mask;
  mask.SetSize(LayerSide, LayerSide, TZTKColorFormat::Gray8);
  // FillRect sets just the middle square, so the rest of the mask must be zeroed first. The square
  // has the same bounds as the selection in TFilteredLayer, and 128 of 255 is about half strength.
  TZTKBitmapHelper(mask).Clear(TColorGray8(0));
  const int32_t at = (LayerSide - SelectionSide) / 2;
  TZTKBitmapHelper(mask).FillRect(at, at, at + SelectionSide, at + SelectionSide, TColorGray8(128));
  const TRect all{0, 0, LayerSide, LayerSide};
  // Block coordinates index the recorded bitmap directly because it has the layer's size and the
  // processed area starts at 0, 0. With a multi-threaded pass, this function should go on just
  // reading the shared bitmap and writing to the buffer it is handed.
  const TBitmapIteratorProcedure fill = [&recorded](const TRect& block, TZTKBuffer& buffer) {
    TZTKBitmapHelper(recorded).ReadRect(block.Left, block.Top, block.Right, block.Bottom, buffer.Bits());
  };
  const auto pass = [&] {
    TBitmapIterator::Process(pixels, pixels, mask, all, all, TZTKParallelMode::MultiThreaded,
                             {TBitmapIteratorProcessMode::Read, TBitmapIteratorProcessMode::Write},
                             TBitmapIteratorMergeMode::BlendNot, {}, fill);
  };
  // An untimed first pass, as in the benchmark above, so that one-time costs after the Assign stay
  // out of the five timed ones.
  pass();
  for (auto _ : state)
    pass();
  state.SetItemsProcessed(state.iterations() * int64_t(LayerSide) * LayerSide);
}
// The pass spreads its work over threads, so wall-clock time is what counts; the CPU time of the
// calling thread alone would leave out work done on others.
BENCHMARK(BM_BitmapIteratorBlendPass)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
