// The document area against what Qt offers for the same work: 50 documents switched from one
// tile to four and back, against moving the same frames into QTabWidgets inside nested
// QSplitters and back into one QTabWidget; selecting another document, against
// QTabWidget::setCurrentIndex over the same frames. Runs under the offscreen platform inside
// the event loop. After each step both sides deliver what they posted (layout, showing,
// painting), as the event loop does between two user actions; left in the queue, those events
// would make every later post and every destroyed widget search an ever longer list.

#include "bench/OVT.FMX.BenchMain.h"
#include "ui/docking/OVT.FMX.DocumentArea.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

constexpr int FrameCount = 50;
const QSize AreaSize(1200, 900);

std::vector<TOVTDocumentFrame*> NewFrames() {
  std::vector<TOVTDocumentFrame*> frames;
  for (int i = 0; i < FrameCount; ++i) {
    auto* frame = new TOVTDocumentFrame;
    const QString title = QStringLiteral("Document %1").arg(i + 1);
    frame->OnGetTitle = [title](TOVTDocumentCustomFrame*) { return title; };
    frames.push_back(frame);
  }
  return frames;
}

void FreeReleased() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// What the event loop does after a user action: released widgets go, then every other posted
// event is delivered.
void Settle() {
  FreeReleased();
  QCoreApplication::sendPostedEvents();
}

std::unique_ptr<TOVTDocumentArea> NewArea(const std::vector<TOVTDocumentFrame*>& frames) {
  auto area = std::make_unique<TOVTDocumentArea>();
  area->resize(AreaSize);
  area->show();
  for (TOVTDocumentFrame* frame : frames)
    area->AddFrame(frame);
  return area;
}

void BM_DocumentArea_SwitchOneToFourTiles(benchmark::State& state) {
  const std::unique_ptr<TOVTDocumentArea> area = NewArea(NewFrames());
  Settle();
  for (auto _ : state) {
    area->SetArrangement(TOVTDocumentAreaArrangement::FourTiles);
    area->SetArrangement(TOVTDocumentAreaArrangement::OneTile);
    Settle();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_DocumentArea_SwitchOneToFourTiles)->Unit(benchmark::kMillisecond);

// The same frames dealt out over four tab widgets in two nested splitters, then gathered in one
// tab widget again; each switch builds its containers anew, as the area does.
void BM_QtTabWidgets_SwitchOneToFourTiles(benchmark::State& state) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  window.resize(AreaSize);
  window.show();
  const std::vector<TOVTDocumentFrame*> frames = NewFrames();
  auto* one = new QTabWidget;
  for (TOVTDocumentFrame* frame : frames)
    one->addTab(frame, frame->Title());
  layout->addWidget(one);
  Settle();
  for (auto _ : state) {
    auto* columns = new QSplitter(Qt::Horizontal);
    std::vector<QTabWidget*> tiles;
    for (int c = 0; c < 2; ++c) {
      auto* column = new QSplitter(Qt::Vertical, columns);
      for (int r = 0; r < 2; ++r)
        tiles.push_back(new QTabWidget(column));
    }
    // Top-left, top-right, bottom-left, bottom-right, as the area orders its tiles.
    QTabWidget* const order[4] = {tiles[0], tiles[2], tiles[1], tiles[3]};
    int next = 0;
    for (int t = 0; t < 4; ++t)
      for (int n = FrameCount / 4 + (t < FrameCount % 4 ? 1 : 0); n > 0; --n, ++next)
        order[t]->addTab(frames[size_t(next)], frames[size_t(next)]->Title());
    layout->replaceWidget(one, columns);
    delete one;
    one = new QTabWidget;
    for (TOVTDocumentFrame* frame : frames)
      one->addTab(frame, frame->Title());
    layout->replaceWidget(columns, one);
    delete columns;
    Settle();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_QtTabWidgets_SwitchOneToFourTiles)->Unit(benchmark::kMillisecond);

void BM_DocumentArea_SelectDocument(benchmark::State& state) {
  const std::vector<TOVTDocumentFrame*> frames = NewFrames();
  const std::unique_ptr<TOVTDocumentArea> area = NewArea(frames);
  size_t index = 0;
  Settle();
  for (auto _ : state) {
    index = (index + 7) % frames.size();
    area->SelectFrame(frames[index]);
    Settle();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DocumentArea_SelectDocument);

void BM_QtTabWidget_SelectDocument(benchmark::State& state) {
  QTabWidget tabs;
  tabs.resize(AreaSize);
  for (TOVTDocumentFrame* frame : NewFrames())
    tabs.addTab(frame, frame->Title());
  tabs.show();
  int index = 0;
  Settle();
  for (auto _ : state) {
    index = (index + 7) % FrameCount;
    tabs.setCurrentIndex(index);
    Settle();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QtTabWidget_SelectDocument);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
