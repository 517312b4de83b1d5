// The rotating viewer's paint of a 2560 x 1440 viewport turned by 30 and 90 degrees, in
// milliseconds per frame (the budget is one 60 Hz frame, 16.7 ms), beside the same view
// unturned, each beside QPainter::drawImage turning the same pixels, nearest neighbour, and
// beside the bound of a bare memcpy of the same bytes on the same threads. Ratios come as
// elapsed time (vs_peer, vs_bound) and as the process's processor time (cpu_vs_peer,
// cpu_vs_bound), which other programs on the machine disturb far less.

#include "bench/ZTK.BenchPeer.h"
#include "bench/ZTK.BenchView.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.ImageRotatingViewer.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <memory>

namespace {

constexpr int ViewWidth = 2560, ViewHeight = 1440;
constexpr int DocumentWidth = 4000, DocumentHeight = 3000;

// The pattern document in a view of ViewWidth x ViewHeight turned by angle, centred.
std::unique_ptr<TZTKCustomImageRotatingViewer> TurnedView(int32_t angle) {
  TZTKDocument& document = BenchViewWorld().PatternDocument(DocumentWidth, DocumentHeight);
  auto view = std::make_unique<TZTKCustomImageRotatingViewer>();
  view->resize(ViewWidth, ViewHeight);
  view->SetDocument(&document);
  view->SetAngle(angle);
  view->CenterViewport();
  return view;
}

// The viewer re-renders its whole back buffer and copies it out, as a full repaint of its
// viewport does: the scroll bars beside the viewport are widgets of their own, which such a
// repaint leaves alone, so the render covers the viewport only.
void BM_RotatedPaint(benchmark::State& state) {
  auto view = TurnedView(int32_t(state.range(0)));
  QImage target(view->size(), QImage::Format_ARGB32_Premultiplied);
  view->render(&target);
  const TRect viewport = view->GetViewportRect();
  const QRegion shown(viewport.Left, viewport.Top, int(viewport.Width()), int(viewport.Height()));
  const TPeerClock clock;
  const double cpu = TimeFrames(state, [&] {
    view->SetBufferValid(false);
    view->render(&target, QPoint(), shown);
  });
  ReportVsPeer(state, std::to_string(state.range(0)), clock.SecondsPerIteration(state));
  ReportCpuVsPeer(state, std::to_string(state.range(0)), cpu);
  // The full repaint the overlay repaints below are set against.
  RecordPeer("full " + std::to_string(state.range(0)), clock.SecondsPerIteration(state));
  RecordPeerCpu("full " + std::to_string(state.range(0)), cpu);
  view->SetDocument(nullptr);
}

// The document's pixels as the image Qt draws.
QImage PatternImage() {
  QImage image(DocumentWidth, DocumentHeight, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      row[x] = PatternColor(x, y);
    }
  }
  return image;
}

// Qt turning the same pixels about the viewport's centre into a buffer of the same size.
void BM_QPainterRotatedImage(benchmark::State& state) {
  BenchViewWorld();
  const QImage image = PatternImage();
  QImage target(ViewWidth, ViewHeight, QImage::Format_ARGB32_Premultiplied);
  const TPeerClock clock;
  const double cpu = TimeFrames(state, [&] {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(target.rect(), QColor(0x80, 0x80, 0x80));
    painter.translate(ViewWidth / 2.0, ViewHeight / 2.0);
    painter.rotate(double(state.range(0)));
    painter.drawImage(QPointF(-DocumentWidth / 2.0, -DocumentHeight / 2.0), image);
    painter.end();
  });
  RecordPeer(std::to_string(state.range(0)), clock.SecondsPerIteration(state));
  RecordPeerCpu(std::to_string(state.range(0)), cpu);
}

// The bound beside each angle: the viewport's bytes moved twice by memcpy on the same pool,
// in from a window of the document's width and out to a target.
void BM_ViewCopyBound(benchmark::State& state) {
  TimeViewCopyBound(state, std::to_string(state.range(0)), ViewWidth, ViewHeight, DocumentWidth, DocumentHeight);
}

// The brush cursor's outline of a 200-pixel brush, moved 8 pixels a frame to and fro: each
// move asks for the repaint of its old and new place, as the painting tools' outline does.
class TBenchCursor : public TZTKOverlayOf<TBenchCursor> {
public:
  static constexpr int32_t Radius = 100, Step = 8;

  // The next move; answers the area it asks to repaint.
  TRect Move(TZTKCustomImage& view, bool overlaysOnly) {
    const TRect old = Place();
    FStep = (FStep + 1) % 16;
    FAt = {1280 + Step * (FStep < 8 ? FStep : 16 - FStep), 720};
    const TRect now = Place();
    const TRect area{std::min(old.Left, now.Left), std::min(old.Top, now.Top), std::max(old.Right, now.Right),
                     std::max(old.Bottom, now.Bottom)};
    overlaysOnly ? view.RepaintOverlays(area) : view.Repaint(area, TZTKImageCoordinates::Viewport);
    return area;
  }
  void Paint(TZTKCustomImage& image, const TRect& /*clipRect*/) override {
    const TRect r = Place();
    TZTKBackBufferHelper(*image.Buffer()).Ellipse(r.Left, r.Top, r.Right, r.Bottom, 0xFF000000u, TZTKDrawMode::Invert,
                                                  false);
  }

private:
  TRect Place() const { return {FAt.X - Radius - 2, FAt.Y - Radius - 2, FAt.X + Radius + 2, FAt.Y + Radius + 2}; }

  TPoint FAt{1280, 720};
  int32_t FStep = 0;
};

// The frame of a cursor move over the 2560 x 1440 view turned by range(0) degrees: with
// range(1) 1 the overlays are laid again on the pixels composed last, with 0 the document under
// the cursor is composed again, as every overlay repaint did before. Reports the ratios to the
// full repaint of the same view (vs_full), to Qt repainting the same area (vs_peer) and, for
// the reuse, to the frame that composes again (vs_recompose).
void BM_OverlayRepaint(benchmark::State& state) {
  const std::string angle = std::to_string(state.range(0));
  const bool reuse = state.range(1) != 0;
  auto view = TurnedView(int32_t(state.range(0)));
  auto& cursor = view->Overlays().Add<TBenchCursor>();
  QImage target(view->size(), QImage::Format_ARGB32_Premultiplied);
  view->render(&target);
  const TPeerClock clock;
  const double cpu = TimeFrames(state, [&] {
    const TRect area = cursor.Move(*view, reuse);
    view->render(&target, QPoint(area.Left, area.Top), QRegion(ToQRect(area)));
  });
  const double seconds = clock.SecondsPerIteration(state);
  ReportVsPeer(state, "overlay " + angle, seconds);
  ReportCpuVsPeer(state, "overlay " + angle, cpu);
  const auto ratio = [&](const std::string& key, const std::string& name, double ours) {
    const auto found = PeerSeconds().find(key);
    if (found != PeerSeconds().end() && ours > 0) {
      state.counters[name] = found->second / ours;
    }
  };
  ratio("full " + angle, "vs_full", seconds);
  ratio("cpu full " + angle, "cpu_vs_full", cpu);
  if (reuse) {
    ratio("recompose " + angle, "vs_recompose", seconds);
    ratio("cpu recompose " + angle, "cpu_vs_recompose", cpu);
  } else {
    RecordPeer("recompose " + angle, seconds);
    RecordPeerCpu("recompose " + angle, cpu);
  }
  view->Overlays().Delete(cursor.Index());
  view->SetDocument(nullptr);
}

// Qt repainting the cursor's area of the same turned picture: the background and the image
// drawn through a clip of that area, then the outline.
void BM_QPainterOverlayArea(benchmark::State& state) {
  BenchViewWorld();
  const QImage image = PatternImage();
  QImage target(ViewWidth, ViewHeight, QImage::Format_ARGB32_Premultiplied);
  const int32_t r = TBenchCursor::Radius + 2;
  const QRect area(1280 - r, 720 - r, 2 * r + TBenchCursor::Step, 2 * r);
  const TPeerClock clock;
  const double cpu = TimeFrames(state, [&] {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(area);
    painter.fillRect(area, QColor(0x80, 0x80, 0x80));
    painter.save();
    painter.translate(ViewWidth / 2.0, ViewHeight / 2.0);
    painter.rotate(double(state.range(0)));
    painter.drawImage(QPointF(-DocumentWidth / 2.0, -DocumentHeight / 2.0), image);
    painter.restore();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    painter.drawEllipse(area.adjusted(2, 2, -2 - TBenchCursor::Step, -2));
    painter.end();
  });
  RecordPeer("overlay " + std::to_string(state.range(0)), clock.SecondsPerIteration(state));
  RecordPeerCpu("overlay " + std::to_string(state.range(0)), cpu);
}

}  // namespace

// The peer and the bound first: ours then prints its ratios to them.
BENCHMARK(BM_QPainterRotatedImage)->Arg(0)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewCopyBound)->Arg(0)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RotatedPaint)->Arg(0)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QPainterOverlayArea)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OverlayRepaint)->Args({0, 0})->Args({0, 1})->Args({30, 0})->Args({30, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
