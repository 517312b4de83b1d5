// The standard palette layout with the program's 13 frames: read from the shipped layout file
// and applied by the palette registry to the property-bar and dock areas, against the same
// arrangement of the same frames built by hand from nested QSplitters and QTabWidgets. Each
// iteration makes the frames and the window, arranges them and shows the window once; the
// frames that the layout leaves closed are made but not shown. Offscreen, inside the event loop.

#include "bench/OVT.FMX.BenchMain.h"
#include "core/Core.FileStream.h"
#include "ui/controls/OVT.FMX.PropertyBarArea.h"
#include "ui/docking/OVT.FMX.DockArea.h"
#include "ui/docking/Velmira.Palettes.Guard.h"
#include "ui/docking/Velmira.Palettes.WindowStacking.h"
#include "ui/docking/Velmira.Palettes.h"
#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLReader.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <stdexcept>

namespace {


const QSize WindowSize(1280, 800);

QString StandardLayoutFile() { return QStringLiteral(VELMIRA_STANDARD_LAYOUTS "/Default.xml"); }

// The registry announces a loaded layout; nobody listens here.
class TBenchPalettesMessenger : public IMessenger {
public:
  int32_t SubscribeToMessage(TMessageClass, TMessageListener) override { return 1; }
  void Unsubscribe(TMessageClass, int32_t, bool) override {}
  void SendMessage(const void*, std::unique_ptr<TMessageBase>) override {}
  void SendMessage(const void*, const TMessageBase&) override {}
};

class TBenchPaletteFrame : public TOVTDockFrame, public IPalette {
public:
  TBenchPaletteFrame(TOVTDockFrameStyle style, const QString& id) : TOVTDockFrame(style, id) {
    setWindowTitle(id);
    SetMinSize(style == TOVTDockFrameStyle::Palette ? QPointF(180, 120) : QPointF(36, 30));
  }
  QString ID() const override { return Ident(); }
  QString GetTitle() const override { return windowTitle(); }
  TPaletteKind GetKind() const override { return TPaletteKind::Default; }
  bool LoadSession(const TSessionValues* values) override { return values != nullptr; }
  bool SaveSession(TSessionValues* values) override { return values != nullptr; }
};

// The program's frames in the registry's order.
std::vector<std::unique_ptr<TOVTDockFrame>> ProgramFrames() {
  std::vector<std::unique_ptr<TOVTDockFrame>> frames;
  frames.push_back(std::make_unique<TBenchPaletteFrame>(TOVTDockFrameStyle::PropertyBar, "buttons"));
  frames.push_back(std::make_unique<TBenchPaletteFrame>(TOVTDockFrameStyle::PropertyBar, "options"));
  frames.push_back(std::make_unique<TBenchPaletteFrame>(TOVTDockFrameStyle::ToolBar, "tools"));
  for (const char* id :
       {"brush", "navigator", "info", "colors", "colorset", "layers", "history", "selections", "text", "eventlog"})
    frames.push_back(std::make_unique<TBenchPaletteFrame>(TOVTDockFrameStyle::Palette, id));
  return frames;
}

class TBenchPalettesFactory : public IDefaultPalettesFactory, public ICustomPalettesFactory {
public:
  std::unique_ptr<TOVTDockFrame> CreateNew(const QString&, const TCustomPaletteCommand&) override { return nullptr; }
  // The program's frames, or (for the user's palettes) none.
  explicit TBenchPalettesFactory(bool defaults) : FDefaults(defaults) {}
  std::vector<std::unique_ptr<TOVTDockFrame>> CreateAll() override {
    return FDefaults ? ProgramFrames() : std::vector<std::unique_ptr<TOVTDockFrame>>();
  }

private:
  bool FDefaults;
};

// The main window's arrangement: the property-bar area above the dock area, whose central
// control stands for the document area.
class TKitWindow {
public:
  TKitWindow(const std::shared_ptr<IMessenger>& messenger, const QString& layoutFile)
      : FPalettes(messenger, std::make_shared<TBenchPalettesFactory>(true),
                  std::make_shared<TBenchPalettesFactory>(false),
                  std::make_shared<TPalettesGuard>(std::make_shared<TWindowStacking>())) {
    auto* column = new QVBoxLayout(&FSite);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(&FBar);
    column->addWidget(&FDockSite, 1);
    FDock.SetCentralControl(new QWidget());
    FPalettes.Initialize();
    FPalettes.Attach(&FBar, &FDock);
    TFileStream stream(layoutFile, TFileMode::Read);
    TPalettesLayoutXMLReader reader(stream);
    if (!reader.ReadFile())
      throw std::runtime_error("the standard layout does not read");
    if (!FPalettes.LoadFrom(reader.GetData().value_or(TSessionValues())))
      throw std::runtime_error("the standard layout does not load");
    FSite.resize(WindowSize);
    FSite.show();
    QCoreApplication::processEvents();
  }
  ~TKitWindow() { FPalettes.Release(); }
  QWidget& Host() { return FSite; }

private:
  QWidget FSite;
  TOVTPropertyBarArea FBar{&FSite};
  QWidget FDockSite{&FSite};
  TOVTDockArea FDock{&FDockSite};
  TPalettes FPalettes;
};

// The same arrangement without the kit: the bars in a row above a splitter of the tools' tab,
// the centre and a vertical splitter of the colours' tab above the layers and history tabs.
class TQtWindow {
public:
  TQtWindow() {
    std::map<QString, TOVTDockFrame*> byId;
    for (std::unique_ptr<TOVTDockFrame>& frame : FFrames)
      byId[frame->Ident()] = frame.get();
    auto* column = new QVBoxLayout(&FSite);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bars = new QWidget();
    auto* row = new QHBoxLayout(bars);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Release(byId.at("buttons")));
    row->addWidget(Release(byId.at("options")));
    row->addStretch();
    bars->setFixedHeight(30);
    column->addWidget(bars);
    const auto tabs = [&](std::initializer_list<const char*> ids) {
      auto* tabWidget = new QTabWidget();
      for (const char* id : ids)
        tabWidget->addTab(Release(byId.at(id)), QString::fromLatin1(id));
      return tabWidget;
    };
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(tabs({"tools"}));
    split->addWidget(new QWidget());
    auto* side = new QSplitter(Qt::Vertical);
    side->addWidget(tabs({"colors"}));
    side->addWidget(tabs({"layers", "history"}));
    side->setSizes({280, 420});
    split->addWidget(side);
    split->setSizes({36, 984, 260});
    column->addWidget(split, 1);
    FSite.resize(WindowSize);
    FSite.show();
    QCoreApplication::processEvents();
  }
  QWidget& Host() { return FSite; }

private:
  // A frame placed in the window belongs to the window from then on.
  TOVTDockFrame* Release(TOVTDockFrame* frame) {
    for (std::unique_ptr<TOVTDockFrame>& owned : FFrames) {
      if (owned.get() == frame)
        return owned.release();
    }
    return frame;
  }

  std::vector<std::unique_ptr<TOVTDockFrame>> FFrames = ProgramFrames();
  QWidget FSite;
};

void BM_StandardLayoutLoadedAndApplied(benchmark::State& state) {
  const std::shared_ptr<IMessenger> messenger = std::make_shared<TBenchPalettesMessenger>();
  const QString file = StandardLayoutFile();
  for (auto _ : state) {
    TKitWindow window(messenger, file);
    benchmark::DoNotOptimize(window.Host().width());
  }
}

void BM_SameArrangementInQtSplittersAndTabs(benchmark::State& state) {
  for (auto _ : state) {
    TQtWindow window;
    benchmark::DoNotOptimize(window.Host().width());
  }
}

BENCHMARK(BM_StandardLayoutLoadedAndApplied)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SameArrangementInQtSplittersAndTabs)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
