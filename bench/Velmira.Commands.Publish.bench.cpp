// What announcing a command's changes costs: one New Layer on a document of 20 layers of
// 2000 x 1500 with the layers and history palettes listening, its changes collected by the
// document and published through the messenger, the frames service refreshing the palettes
// from the set (BM_NewLayerPublished), against the same command refreshing the palettes
// itself through the frames service, all items of both, as commands did before
// (BM_NewLayerRefreshedDirectly). The same pair with palettes that only count their refreshes
// shows the cost of the collection and the message alone. Each run is undone between
// measurements, outside every collection, so that every run meets the same document. Runs
// under the offscreen platform.

#include "app/services/Velmira.Messenger.h"
#include "bench/OVT.FMX.BenchMain.h"
#include "bench/ZTK.BenchEngine.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "core/Core.Container.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "ui/mainwindow/MainformUnit.Frames.h"
#include "ui/palettes/HistoryFrameUnit.h"
#include "ui/palettes/LayersFrameUnit.DialogsHelper.h"
#include "ui/palettes/LayersFrameUnit.Registration.h"
#include "ui/palettes/LayersFrameUnit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

constexpr int32_t Width = 2000, Height = 1500, Layers = 20;

class TEnoughResources : public ICheck {
public:
  bool IsMemoryOk(TCheckMemory, int64_t) override { return true; }
  bool IsSizeOk(int32_t, int32_t) override { return true; }
};

// The palettes ask nothing of it while they only refresh.
class TIdleCommandFactory : public ICommandFactory {
public:
  explicit TIdleCommandFactory(std::shared_ptr<IDocuments> documents) : FDocuments(std::move(documents)) {}
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return FDocuments->GetActive(); }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString&, TCommandParameters, TCommandOptions,
                         TCommandResult) override {}
  bool ExecuteAction(bool, TCommandAction, TCommandOptions) override { return false; }

private:
  std::shared_ptr<IDocuments> FDocuments;
};

class TIdleMenuCommands : public IMenuCommandFactory {
public:
  bool Has(const QString&) override { return false; }
  std::shared_ptr<IMenuCommand> Get(const QString&) override { return nullptr; }
  void Execute(const QString&) override {}
};

// Palettes that only count their refreshes.
class TCountingPalettes : public ILayersFrame, public IHistoryFrame {
public:
  void Update(int32_t, TFrameUpdateOptions) override { ++Refreshes; }
  int64_t Refreshes = 0;
};

// A document of Layers transparent layers over a white background, opened and active, the
// frames service, and either the real layers and history palettes or counting ones.
class TListeningPalettes {
public:
  explicit TListeningPalettes(bool real) {
    LargeBenchEngine();
    auto data = std::make_unique<TDocumentData>(QString(), Width, Height, 72, TZTKColorMode::RGB8,
                                                QStringLiteral("New"), 20, false, QString());
    data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    for (int32_t i = 1; i < Layers; ++i)
      data->Layer().NewPixel(QStringLiteral("Layer %1").arg(i), Width, Height, TZTKColorFormat::RGBA8,
                             TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    Document = std::make_shared<TDataDocument>(1, std::move(data));
    Documents->Documents.push_back(Document);

    Container.RegisterInstance<IMessenger>(Messenger);
    Container.RegisterInstance<IDocuments>(Documents);
    Container.RegisterInstance<ICommandFactory>(Commands);
    Container.RegisterInstance<ILocalization>(Localization);
    if (real) {
      Container.RegisterInstance<ILayersFrame>(std::make_shared<TLayersFrameAccess>());
      Container.RegisterInstance<IHistoryFrame>(std::make_shared<THistoryFrameAccess>());
    } else {
      Container.RegisterInstance<ILayersFrame>(Counting);
      Container.RegisterInstance<IHistoryFrame>(Counting);
    }
    Container.Build();
    if (real) {
      auto helper = std::make_shared<TLayersDialogHelper>(std::make_shared<TFakeDialogs>(), Localization,
                                                          std::vector<std::shared_ptr<ILayerDialogs>>{});
      LayersPalette = std::make_unique<TLayersFrame>(TLayersFrame::TServices{
          Documents, Commands, Messenger, helper, std::make_shared<TStandInPreferences>(),
          std::make_shared<TIdleMenuCommands>(), Localization, nullptr});
      LayersPalette->resize(260, 600);
      HistoryPalette = std::make_unique<THistoryFrame>(Container);
      HistoryPalette->resize(260, 300);
    }
    Frames = std::make_shared<TFrames>(Container);
    Frames->Initialize();
    Messenger->SendMessage(nullptr, TDocumentsActiveChangedMessage(NoDocumentID, Document->ID()));
    QCoreApplication::processEvents();
  }
  ~TListeningPalettes() {
    Frames.reset();
    HistoryPalette.reset();
    LayersPalette.reset();
  }

  // Puts the document back as it was before the run, outside every collection, and lets the
  // palettes finish what they left for the event loop.
  void Undo() {
    THistoryItemRestoreOptions options;
    Document->Data()->History().StepBack(options);
    Frames->UpdateLayers({TFrameUpdateOption::AllItems});
    QCoreApplication::processEvents();
  }

  std::shared_ptr<TMessenger> Messenger = std::make_shared<TMessenger>();
  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<TIdleCommandFactory> Commands = std::make_shared<TIdleCommandFactory>(Documents);
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<TCountingPalettes> Counting = std::make_shared<TCountingPalettes>();
  std::shared_ptr<IDocument> Document;
  TContainer Container;
  std::unique_ptr<TLayersFrame> LayersPalette;
  std::unique_ptr<THistoryFrame> HistoryPalette;
  std::shared_ptr<TFrames> Frames;
};

std::shared_ptr<TNewLayerCommandParameter> NewLayer() {
  return std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Pixel, QStringLiteral("New"), 100,
                                                     TZTKBlendMode::Blend, TLayerColor::Default());
}

void RunNewLayer(benchmark::State& state, bool real, bool publish) {
  TListeningPalettes world(real);
  const auto parameter = NewLayer();
  auto localization = std::make_shared<TStandInLocalization>();
  auto check = std::make_shared<TEnoughResources>();
  auto progress = std::make_shared<TQuietProgress>();
  for (auto _ : state) {
    TNewLayerCommand command(localization, check, progress);
    std::shared_ptr<IDocument> document = world.Document;
    if (publish) {
      // As the command factory runs a command: the collection around Execute and Update.
      TDocumentChangesScope changes(document, world.Messenger);
      if (!command.Execute(document, parameter)) state.SkipWithError("New Layer failed");
      command.Update(document);
      changes.Publish();
    } else {
      if (!command.Execute(document, parameter)) state.SkipWithError("New Layer failed");
      command.Update(document);
      // What the command refreshed itself before the palettes listened.
      world.Frames->UpdateLayers({TFrameUpdateOption::AllItems});
      world.Frames->UpdateHistory({TFrameUpdateOption::AllItems});
    }
    state.PauseTiming();
    if (world.Document->Data()->Layer().Count() != Layers + 1) state.SkipWithError("No layer was added");
    const int64_t refreshes = world.Counting->Refreshes;
    world.Undo();
    world.Counting->Refreshes = refreshes;
    state.ResumeTiming();
  }
  if (!real) state.counters["refreshes_per_run"] = double(world.Counting->Refreshes) / double(state.iterations());
}

void BM_NewLayerPublished(benchmark::State& state) { RunNewLayer(state, true, true); }
BENCHMARK(BM_NewLayerPublished)->Unit(benchmark::kMicrosecond);

void BM_NewLayerRefreshedDirectly(benchmark::State& state) { RunNewLayer(state, true, false); }
BENCHMARK(BM_NewLayerRefreshedDirectly)->Unit(benchmark::kMicrosecond);

void BM_NewLayerPublishedToCountingPalettes(benchmark::State& state) { RunNewLayer(state, false, true); }
BENCHMARK(BM_NewLayerPublishedToCountingPalettes)->Unit(benchmark::kMicrosecond);

void BM_NewLayerRefreshedDirectlyOnCountingPalettes(benchmark::State& state) { RunNewLayer(state, false, false); }
BENCHMARK(BM_NewLayerRefreshedDirectlyOnCountingPalettes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
