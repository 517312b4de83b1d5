/*
 * Traces a selection's outline on a worker thread, scales it to control pixels and draws it as
 * moving dashes. Mask and scale changes raise version counters; Rebuild compares them with the
 * versions stored beside the traced data and starts a thread when they differ. That thread alone
 * writes FSegments and FPoints, and the main thread reads them only once FThreadRunning is false.
 * DrawMarchingAnts starts and awaits a trace, then draws with the phase held; TimerProc does not
 * wait, skips its tick while the data is out of date and otherwise advances the phase.
 */
#include "view/ZTK.MarchingAnts.h"

#include "core/Core.MainThread.h"
#include "engine/base/ZTK.Assert.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Logger.h"
#include "engine/base/ZTK.LowLevel.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.Transformation.h"
#include "engine/ZTK.UpdateBracket.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"
#include "view/ZTK.SelectionOverlay.h"

#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

namespace {

// The non-negative remainder of value modulo 8.
int32_t Mod8(int64_t value) { return int32_t(value & 7); }

}  // namespace

// ====================================================================================
// Dashes
// ====================================================================================

uint32_t MarchingAntsColor(int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t phase) {
  // Each distance is taken in 64 bits and reduced before the sum, so far-apart coordinates do not
  // overflow and the pattern continues left of the origin. With origin (10, 5) and phase 2, pixel
  // (13, 6) gives 3 + 1 + 2 = 6, black. One phase more gives a pixel the colour its right
  // neighbour had, so the stripes move left and up.
  const int32_t stripe = Mod8(Mod8(int64_t(x) - originX) + Mod8(int64_t(y) - originY) + phase);
  return stripe < 4 ? ZTKMarchingAntsWhite : ZTKMarchingAntsBlack;
}

namespace {

// Segments handled by one task of the pool.
constexpr std::size_t OutlinePiece = 16384;

// Runs body(first, last) on the pool for the pieces of OutlinePiece segments of count, the
// last one shorter; isolated, as the caller may hold a lock.
template <class Body>
void ForEachOutlinePiece(std::size_t count, const Body& body) {
  ZTKRunRanges(int64_t(count), int64_t(OutlinePiece),
               [&](int64_t first, int64_t last) { body(std::size_t(first), std::size_t(last)); });
}

}  // namespace

TZTKMarchingAntsPoints ScaleOutline(const TBoundSegs& segments, float scale) {
  TZTKMarchingAntsPoints points;
  SizeOutlineArray(points, segments.size());
  if (segments.empty()) {
    return points;
  }
  // An outline has millions of segments but about as many coordinates as its mask has
  // columns and rows: each coordinate is scaled once, into a table, unless the segments are
  // fewer than the coordinates they span.
  std::vector<std::pair<int32_t, int32_t>> ranges((segments.size() + OutlinePiece - 1) / OutlinePiece);
  ForEachOutlinePiece(segments.size(), [&](std::size_t first, std::size_t last) {
    int32_t low = INT32_MAX, high = INT32_MIN;
    for (std::size_t i = first; i < last; ++i) {
      const TBoundSeg& s = segments[i];
      low = std::min({low, s.x1, s.y1, s.x2, s.y2});
      high = std::max({high, s.x1, s.y1, s.x2, s.y2});
    }
    ranges[first / OutlinePiece] = {low, high};
  });
  int32_t low = INT32_MAX, high = INT32_MIN;
  for (const auto& [pieceLow, pieceHigh] : ranges) {
    low = std::min(low, pieceLow);
    high = std::max(high, pieceHigh);
  }
  const auto floorSingle = LowLevelRoutines().FloorSingle;
  const auto scaled = [floorSingle, scale](int32_t value) { return floorSingle(float(value) * scale); };
  // The table has one entry per coordinate value, so it pays only with more segments than values.
  // Four segments spanning 0 to 1000 are scaled directly; a million spanning 0 to 5000 use a table
  // of 5001 entries. Both paths call the same scaled(), so their results agree.
  if (int64_t(high) - low >= int64_t(segments.size())) {
    ForEachOutlinePiece(segments.size(), [&](std::size_t first, std::size_t last) {
      for (std::size_t i = first; i < last; ++i) {
        const TBoundSeg& s = segments[i];
        points[i] = {scaled(s.x1), scaled(s.y1), scaled(s.x2), scaled(s.y2)};
      }
    });
    return points;
  }
  std::vector<int32_t> table(std::size_t(high - low) + 1);
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = scaled(low + int32_t(i));
  }
  // Entry 0 belongs to low: with low = 10 the value 13 is found at index 3. The table is complete
  // before the tasks start, and they only read it.
  const auto lookUp = [&table, low](int32_t value) { return table[std::size_t(value - low)]; };
  ForEachOutlinePiece(segments.size(), [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
      const TBoundSeg& s = segments[i];
      points[i] = {lookUp(s.x1), lookUp(s.y1), lookUp(s.x2), lookUp(s.y2)};
    }
  });
  return points;
}

// ====================================================================================
// Drawing
// ====================================================================================

TPoint TZTKAntsPlacement::Place(int32_t x, int32_t y) const {
  if (!Transform) {
    return {Origin.X + x, Origin.Y + y};
  }
  const TPoint p = Transform({x, y});
  return {p.X + Offset.X, p.Y + Offset.Y};
}

void DrawAntsOutline(const TZTKOverlayView& view, const TZTKMarchingAntsPoints& points,
                     const TZTKAntsPlacement& placement, int32_t phase, const TRect& clip) {
  if (view.Buffer == nullptr || view.Buffer->Empty()) {
    return;
  }
  // LineCallbackUnclipped is given no clip, so the segments have to be cut to the buffer here,
  // whatever clip the caller passes.
  const TRect visible = IntersectRect(clip, view.Buffer->BoundsRect());
  const TPoint origin = placement.Origin;
  // The colour comes from the pixel's position, not from the distance along the line, so dashes
  // run on across segment joints and a cut segment keeps its pattern.
  const TZTKPixelCallback dashes = [origin, phase](int32_t x, int32_t y, void*) {
    return MarchingAntsColor(x, y, origin.X, origin.Y, phase);
  };
  TZTKBackBufferHelper helper(*view.Buffer);
  view.Buffer->BeginUpdate();
  for (const TZTKMarchingAntsPoint& point : points) {
    TPoint p1 = view.Turned(placement.Place(point.X1, point.Y1));
    TPoint p2 = view.Turned(placement.Place(point.X2, point.Y2));
    bool endCut = false;
    if (ClipSegment(p1, p2, visible, endCut)) {
      helper.LineCallbackUnclipped(p1.X, p1.Y, p2.X, p2.Y, dashes, nullptr, true);
    }
  }
  view.Buffer->EndUpdate();
  view.Buffer->Changed();
}

// ====================================================================================
// TZTKMarchingAnts
// ====================================================================================

namespace {

constexpr uint8_t OutlineThreshold = 128;
// The repaint of a dash step reaches this far beyond the outline.
constexpr int32_t RepaintMargin = 2;

// The bounding box of a rectangle's turned corners.
TRect TurnedBounds(const TZTKOverlayView& view, const TRect& r) {
  if (!view.Turn) {
    return r;
  }
  // Starts inside out, so that the first corner sets all four sides. A turn that maps (x, y) to
  // (-y, x) takes (0, 0, 40, 20) to (-20, 0, 0, 40).
  TRect bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const TPoint corner : {TPoint{r.Left, r.Top}, TPoint{r.Right, r.Top}, TPoint{r.Left, r.Bottom},
                              TPoint{r.Right, r.Bottom}}) {
    const TPoint p = view.Turn(corner);
    bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y), std::max(bounds.Right, p.X),
              std::max(bounds.Bottom, p.Y)};
  }
  return bounds;
}

}  // namespace

// What one tracing thread works on, taken on the main thread when it starts.
struct TZTKMarchingAnts::TTraceJob {
  // Shared ownership keeps the tile manager alive while the thread reads it, even if the document
  // lets go of it.
  std::shared_ptr<TZTKTileManager> Mask;
  float Scale = 1.0f;
  uint32_t MaskVersion = 0, ScaleVersion = 0;
  // True when only the scale changed: the segments are kept and just scaled again.
  bool SegmentsValid = false;
};

TZTKMarchingAnts::TZTKMarchingAnts(TZTKCustomImage& owner) : FOwner(owner) {
  {
    const TZTKUpdateBracket bracket(*this);
    FTimer = std::make_unique<QTimer>();
    FTimer->setInterval(TimerInterval);
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] { TimerProc(); });
    FTimerValid = true;
  }
  FOverlay = &owner.Overlays().Add<TZTKSelectionOverlay>();
}

TZTKMarchingAnts::~TZTKMarchingAnts() {
  WaitForThread();
  // The thread reads this object's fields until it ends, however long that takes.
  if (FThread.joinable()) {
    FThread.join();
  }
  FTimerValid = false;
  FTimer->stop();
  FOwner.Overlays().Extract(*FOverlay);
  const TZTKUpdateBracket bracket(*this);
  FDrawMarchingAnts = false;
  FTimer.reset();
}

bool TZTKMarchingAnts::TimerActive() const {
  return FTimer->isActive();
}

bool TZTKMarchingAnts::SegmentsValid() const {
  // The stored versions start at 0 and the counters at 1, so nothing counts as valid before the
  // first trace.
  return FSegmentsMaskVersion == FMaskVersion.load();
}

bool TZTKMarchingAnts::PointsValid() const {
  return FPointsMaskVersion == FMaskVersion.load() && FPointsScaleVersion == FScaleVersion.load();
}

TZTKSelection* TZTKMarchingAnts::ValidSelection() const {
  TZTKDocument* document = FOwner.Document();
  if (document == nullptr || !document->Selection().Valid()) {
    return nullptr;
  }
  return &document->Selection();
}

// ------------------------------------------------------------------------------------
// Tracing
// ------------------------------------------------------------------------------------

void TZTKMarchingAnts::MaskChanged() {
  {
    const TZTKUpdateBracket bracket(*this);
    FMaskVersion.fetch_add(1);
    if (FResetVisibility.load() && !FVisible.load()) {
      FVisible.store(true);
    }
  }
  // A QTimer has to be started and stopped on its own thread, while this method may run on
  // another.
  TMainThread::Synchronize([this] { UpdateTimer(); });
}

void TZTKMarchingAnts::UpdateTimer() {
  const bool was = FTimer->isActive();
  const bool valid = ValidSelection() != nullptr;
  // Only a change of state touches the timer: start() on a running timer begins its interval
  // again, so a stream of mask changes less than 200 ms apart would keep it from firing.
  if (valid != was) {
    valid ? FTimer->start() : FTimer->stop();
  }
  // The last outline stays in the back buffer until the control is painted anew.
  if (was && !valid && !FOwner.Options().Contains(TZTKImageBoxOption::NoSelectionChangedRepaint)) {
    FOwner.Repaint(FOwner.GetViewportRect(), TZTKImageCoordinates::Viewport);
  }
}

void TZTKMarchingAnts::ScaleChanged() {
  {
    const TZTKUpdateBracket bracket(*this);
    FScaleVersion.fetch_add(1);
  }
  Rebuild();
}

void TZTKMarchingAnts::Rebuild() {
  TZTKSelection* selection = ValidSelection();
  // A change that comes while a trace runs is not queued; a later Rebuild, for example from
  // DrawMarchingAnts, picks it up.
  if (selection == nullptr || ThreadRunning() || (SegmentsValid() && PointsValid())) {
    return;
  }
  // Assigning to a std::thread that is still joinable ends the program, so the finished one is
  // joined first.
  JoinFinishedThread();
  TTraceJob job;
  job.Mask = selection->Mask().SharedTileManager();
  job.Scale = FOwner.Scale();
  job.MaskVersion = FMaskVersion.load();
  job.ScaleVersion = FScaleVersion.load();
  job.SegmentsValid = SegmentsValid();
  // The flag and the event are set before the thread exists. Set afterwards, they could overwrite
  // the end of a quick trace and leave it looking as if it still ran.
  FThreadRunning.store(true);
  FThreadEvent.ResetEvent();
  FThread = std::thread([this, job] { Trace(job); });
}

// Runs on the tracing thread: touches only the segments, the points and their versions.
void TZTKMarchingAnts::Trace(const TTraceJob& job) {
  // An exception leaving a thread's function ends the program, so it is logged here. Each version
  // is stored after its data, so a failed step leaves the outline out of date for a later Rebuild.
  try {
    if (job.Mask != nullptr) {
      const TZTKBitmap mask(job.Mask);
      if (!job.SegmentsValid) {
        FSegments = GetSelectionBounds(mask, 0, 0, mask.Width(), mask.Height(), OutlineThreshold);
        FSegmentsMaskVersion = job.MaskVersion;
      }
      FPoints = ScaleOutline(FSegments, job.Scale);
      FPointsMaskVersion = FSegmentsMaskVersion;
      FPointsScaleVersion = job.ScaleVersion;
    }
  } catch (const std::exception& e) {
    TZTKLogger::Warning(&e, QStringLiteral("TZTKMarchingAntsThread.Execute"));
  }
  // Cleared after the last write to the segments and points, so the main thread sees them
  // complete, and before the event, so that a woken waiter finds the flag false and can join.
  FThreadRunning.store(false);
  FThreadEvent.SetEvent();
}

void TZTKMarchingAnts::JoinFinishedThread() {
  if (FThread.joinable() && !ThreadRunning()) {
    FThread.join();
  }
}

void TZTKMarchingAnts::WaitForThread() {
  if (ThreadRunning()) {
    try {
      // The wait may run out with the thread still tracing, which is why DrawMarchingAnts tests
      // ThreadRunning afterwards.
      FThreadEvent.WaitFor(ThreadTimeout);
    } catch (const std::exception& e) {
      TZTKLogger::Warning(&e, QStringLiteral("TZTKMarchingAnts.WaitForThread"));
    }
  }
  JoinFinishedThread();
}

// ------------------------------------------------------------------------------------
// Drawing
// ------------------------------------------------------------------------------------

void TZTKMarchingAnts::BeginMarchingAntUpdate() {
  ++FMarchingAntUpdateCount;
}

void TZTKMarchingAnts::EndMarchingAntUpdate() {
  ZTKAssert(FMarchingAntUpdateCount > 0, "TZTKSelection.EndMarchingAntUpdate");
  --FMarchingAntUpdateCount;
}

// The image's rectangle on screen, or the clip itself for a boundless selection; in a turned
// view the bounding box of the turned image.
TRect TZTKMarchingAnts::OutlineClip(const TRect& clipRect) {
  if (FOwner.Options().Contains(TZTKImageBoxOption::BoundlessSelection)) {
    return clipRect;
  }
  const TZTKOverlayView view = FOwner.OverlayView();
  return IntersectRect(clipRect, TurnedBounds(view, view.BitmapRect));
}

TRect TZTKMarchingAnts::DrawOutline(const TRect& clipRect) {
  TZTKDocument* document = FOwner.Document();
  if (document == nullptr) {
    return {};
  }
  const TZTKUpdateBracket bracket(*this);
  const float scale = FOwner.Scale();
  const TFloatRect location = document->Selection().Location();
  const TFloatRect l{location.Left * scale, location.Top * scale, location.Right * scale, location.Bottom * scale};
  const int32_t ox = RoundToInt32(FOwner.OffsetHorz()), oy = RoundToInt32(FOwner.OffsetVert());
  if (FMarchingAntUpdateCount == 0) {
    FMarchingAntIndex = (FMarchingAntIndex + 1) % ZTKMarchingAntsPhases;
  }
  TZTKAntsPlacement placement;
  // Floored like the points: a left edge of 3 at scale 0.5 gives 1.5 and so 1, and with an offset
  // of 20 the origin is 21.
  placement.Origin = {LowLevelRoutines().FloorSingle(l.Left) + ox, LowLevelRoutines().FloorSingle(l.Top) + oy};
  placement.Offset = {ox, oy};
  if (TZTKAffineReverseTransformation* transformation = FTransformation) {
    if (!transformation->TransformValid) {
      transformation->PrepareTransform();
    }
    placement.Transform = [transformation](TPoint p) {
      const TFloatPoint q = transformation->TransformPoint({float(p.X), float(p.Y)});
      return TPoint{RoundToInt32(q.X), RoundToInt32(q.Y)};
    };
  }
  const TZTKOverlayView view = FOwner.OverlayView();
  DrawAntsOutline(view, FPoints, placement, FMarchingAntIndex, clipRect);
  // These sides are rounded while the points are floored, so the two can differ slightly;
  // TimerProc widens the rectangle before repainting.
  return TurnedBounds(view, {RoundToInt32(l.Left) + ox, RoundToInt32(l.Top) + oy, RoundToInt32(l.Right) + ox,
                             RoundToInt32(l.Bottom) + oy});
}

void TZTKMarchingAnts::DrawMarchingAnts(const TRect& clippingRect) {
  TZTKDocument* document = FOwner.Document();
  if (UpdateCount() > 0 || document == nullptr || document->Selection().UpdateCount() > 0 || !FVisible.load() ||
      !document->Selection().Valid()) {
    return;
  }
  Rebuild();
  const TRect clip = OutlineClip(clippingRect);
  WaitForThread();
  // After a timeout the points still belong to the tracing thread, so nothing is drawn.
  if (ThreadRunning()) {
    return;
  }
  // Holding the phase here leaves the speed of the dashes to the timer, however often the view is
  // painted.
  BeginMarchingAntUpdate();
  DrawOutline(clip);
  EndMarchingAntUpdate();
}

void TZTKMarchingAnts::TimerProc() {
  TZTKDocument* document = FOwner.Document();
  if (!FTimerValid || UpdateCount() > 0 || document == nullptr || document->Selection().UpdateCount() > 0 ||
      ThreadRunning() || !FVisible.load() || !SegmentsValid() || !PointsValid()) {
    return;
  }
  try {
    if (FDrawMarchingAnts && document->Selection().Valid()) {
      TRect clip = FOwner.GetBitmapRect();
      if (FOwner.Options().Contains(TZTKImageBoxOption::BoundlessSelection)) {
        // The selection's place in the document, as the view shows it.
        clip = RoundRect(document->Selection().Location());
        FOwner.ImageToViewport(clip);
      }
      TRect drawn = DrawOutline(OutlineClip(clip));
      // Another thread may have changed the mask or the visibility during the drawing, so both are
      // tested again.
      if (!drawn.IsEmpty() && FVisible.load() && PointsValid()) {
        drawn = {drawn.Left - RepaintMargin, drawn.Top - RepaintMargin, drawn.Right + RepaintMargin,
                 drawn.Bottom + RepaintMargin};
        FOwner.RepaintOverlays(drawn);
      }
    } else if (!document->Selection().Valid()) {
      // Reached only without a valid selection. With the ants merely disabled the timer runs on,
      // so enabling them needs no restart; UpdateTimer starts it again for a new selection.
      FTimer->stop();
    }
  } catch (const std::exception& e) {
    TZTKLogger::Warning(&e, QStringLiteral("TZTKMarchingAnts.TimerProc"));
  }
}
