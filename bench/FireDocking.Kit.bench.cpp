// The docking kit against what Qt offers for the same work: one layout pass of three nested
// splits holding twelve panels against the same tree of nested QSplitters; 10,000 lines and
// fills through the pixel painter against plain QPainter; a cached tinted icon against
// QIcon::pixmap of the same SVG. Runs under the offscreen platform inside the event loop.

#include "bench/OVT.FMX.BenchMain.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingThemeManager.h"
#include "ui/docking/kit/FireGraphics.Painter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSplitter>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int Columns = 3;
constexpr int GroupsPerColumn = 4;
const QSize Sizes[2] = {QSize(1200, 800), QSize(1000, 700)};

class TBenchEngine : public TFireDockLayoutEngineBase {
public:
  void AddDockPanelToList(TFireDockPanelBase*) override {}
  void RemoveDockPanelFromList(TFireDockPanelBase*) override {}
  void SetLayoutDirty() override {}
  TFireDockPanelBase* GetCentralPanel() const override { return nullptr; }
};

class TBenchManager : public TFireDockPanelManagerBase {
public:
  TFireDockLayoutEngineBase* CurrentLayoutEngine() const override { return Engine; }
  TFireDockLayoutPanelBase* GetLayoutPanel() const override { return Root; }
  bool IsLayoutLocked() const override { return false; }
  bool CentralPanelVisible() const override { return false; }
  TFireSizeF MinClientSize() const override { return {250, 250}; }
  void BeginUpdate() override {}
  void EndUpdate() override {}
  double ControlScale() const override { return 1; }

  TFireDockLayoutEngineBase* Engine = nullptr;
  TFireDockLayoutPanelBase* Root = nullptr;
};

void BM_SplitLayoutPass(benchmark::State& state) {
  QWidget host;
  TBenchEngine engine;
  TBenchManager manager;
  manager.Engine = &engine;
  auto* root = new TFireDockSplitLayoutPanel(&manager);
  root->setParent(&host);
  root->SetHorizontal(true);
  manager.Root = root;
  for (int column = 0; column < Columns; ++column) {
    auto* split = new TFireDockSplitLayoutPanel(&manager);
    split->SetParentPanel(root);
    split->SetDockSize({float(200 + 100 * column), 300});
    for (int group = 0; group < GroupsPerColumn; ++group) {
      auto* panel = new TFireDockPanelBase(&manager);
      panel->SetDockSize({150, float(100 + 50 * group)});
      panel->SetParentPanel(split);
    }
  }
  host.resize(Sizes[0]);
  host.show();
  int i = 0;
  for (auto _ : state) {
    const QSize size = Sizes[i++ & 1];
    root->SetGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
  }
}

void BM_QSplitterPass(benchmark::State& state) {
  QWidget host;
  auto* root = new QSplitter(Qt::Horizontal, &host);
  root->setHandleWidth(2);
  for (int column = 0; column < Columns; ++column) {
    auto* split = new QSplitter(Qt::Vertical, root);
    split->setHandleWidth(2);
    for (int group = 0; group < GroupsPerColumn; ++group) {
      new QWidget(split);
    }
    split->setSizes({100, 150, 200, 250});
  }
  root->setSizes({200, 300, 400});
  host.resize(Sizes[0]);
  host.show();
  int i = 0;
  for (auto _ : state) {
    root->setGeometry(QRect(QPoint(0, 0), Sizes[i++ & 1]));
  }
}

constexpr int Shapes = 10000;

void BM_FirePainterLinesAndFills(benchmark::State& state) {
  QImage image(512, 512, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  for (auto _ : state) {
    TFirePainter painter(&image, 1.0);
    painter.SetPenColor(0xFF336699u);
    for (int k = 0; k < Shapes / 2; ++k) {
      const int x = (k * 37) & 255, y = (k * 91) & 255;
      painter.DrawLine(QPoint(x, y), QPoint(x + 200, y));
      painter.FillRect(QRect(x, y, 24, 16), 0xFF996633u);
    }
  }
  state.SetItemsProcessed(state.iterations() * Shapes);
}

void BM_QPainterLinesAndFills(benchmark::State& state) {
  QImage image(512, 512, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  for (auto _ : state) {
    QPainter painter(&image);
    QPen pen(QColor(0x33, 0x66, 0x99));
    pen.setWidth(1);
    painter.setPen(pen);
    const QColor fill(0x99, 0x66, 0x33);
    for (int k = 0; k < Shapes / 2; ++k) {
      const int x = (k * 37) & 255, y = (k * 91) & 255;
      painter.drawLine(QPointF(x + 0.5, y + 0.5), QPointF(x + 200.5, y + 0.5));
      painter.fillRect(QRect(x, y, 24, 16), fill);
    }
  }
  state.SetItemsProcessed(state.iterations() * Shapes);
}

const char CloseSvg[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-5 -5 110 115\"><path fill=\"#000\" d=\"M-5,15 L15,-5 "
    "L50,30 L85,-5 L105,15 L70,50 L105,90 L85,110 C45.2179985046387,70.2180023193359 "
    "63.3330001831055,88.3330001831055 50,75 L15,110 L-5,90 L30,55 L-5,15 Z\"/></svg>";

void BM_ThemeCachedTintedIcon(benchmark::State& state) {
  TFireDockThemeManager theme(nullptr);
  theme.SetShadeColor(0xFF808080u);
  for (auto _ : state) {
    benchmark::DoNotOptimize(theme.GetIcon(TFireThemeManager::IconKind::TitleBarCloseIconPath, QSize(18, 18)).bits());
  }
}

void BM_QIconSvgPixmap(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("close.svg"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(CloseSvg) < 0) {
    state.SkipWithError("cannot write the SVG");
    return;
  }
  file.close();
  const QIcon icon(path);
  for (auto _ : state) {
    benchmark::DoNotOptimize(icon.pixmap(QSize(18, 18)).cacheKey());
  }
}

BENCHMARK(BM_SplitLayoutPass);
BENCHMARK(BM_QSplitterPass);
BENCHMARK(BM_FirePainterLinesAndFills)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QPainterLinesAndFills)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThemeCachedTintedIcon);
BENCHMARK(BM_QIconSvgPixmap);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
