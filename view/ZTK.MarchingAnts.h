#pragma once
// The marching ants: the outline of a document's selection drawn over the view as a dashed
// black-and-white line whose dashes move one step every 200 ms.

#include "engine/base/ZTK.Persistent.h"
#include "view/ZTK.Event.h"
#include "view/ZTK.OverlayView.h"
#include "view/ZTK.SelectionOutline.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QTimer;
class TZTKAffineReverseTransformation;
class TZTKCustomImage;
class TZTKSelection;
class TZTKSelectionOverlay;
class TZTKTileManager;

// One outline segment in control pixels, relative to the scaled top-left corner of the
// selection's location.
struct TZTKMarchingAntsPoint {
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  friend bool operator==(const TZTKMarchingAntsPoint&, const TZTKMarchingAntsPoint&) = default;
};
using TZTKMarchingAntsPoints = std::vector<TZTKMarchingAntsPoint>;

// Dash phases in one cycle.
inline constexpr int32_t ZTKMarchingAntsPhases = 8;
inline constexpr uint32_t ZTKMarchingAntsWhite = 0xFFFFFFFF;
inline constexpr uint32_t ZTKMarchingAntsBlack = 0xFF000000;

// The colour of outline pixel (x, y) for an outline whose origin is (originX, originY):
// diagonal stripes four pixels wide and eight apart, moved one pixel along the diagonal by
// every phase step.
uint32_t MarchingAntsColor(int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t phase);

// The segments at a scale: every coordinate times scale, floored, in single precision.
TZTKMarchingAntsPoints ScaleOutline(const TBoundSegs& segments, float scale);

// Where the outline points land in control pixels: moved by Origin, or, with Transform set
// (a selection being transformed), mapped through it and moved by Offset. The dashes are
// phased from Origin.
struct TZTKAntsPlacement {
  TPoint Origin;
  TPoint Offset;
  std::function<TPoint(TPoint)> Transform;

  TPoint Place(int32_t x, int32_t y) const;
};

// Draws the outline into view's buffer within clip, closed at every corner, in the dashes of
// phase. In a turned view the segments are turned first and then clipped, so that the parts of
// a turned outline that leave the unturned image's rectangle still show.
void DrawAntsOutline(const TZTKOverlayView& view, const TZTKMarchingAntsPoints& points,
                     const TZTKAntsPlacement& placement, int32_t phase, const TRect& clip);

// The ants of one image control. The outline is traced on a thread of its own, one at a time;
// drawing runs on the main thread, from the 200 ms timer and from the selection overlay.
// The update bracket of the persistent base suppresses drawing.
class TZTKMarchingAnts : public TZTKThreadPersistent {
public:
  // Milliseconds between two dash steps, and the longest wait for the tracing thread.
  static constexpr int TimerInterval = 200;
  static constexpr uint32_t ThreadTimeout = 15000;

  // Adds the selection overlay to owner's overlays; the timer starts disabled.
  explicit TZTKMarchingAnts(TZTKCustomImage& owner);
  // Waits for the tracing thread, stops the timer and takes the overlay out again.
  ~TZTKMarchingAnts() override;

  // The selection's mask changed; any thread. Retraces later; enables the timer while there
  // is a selection, and repaints the control once when the last selection went away.
  void MaskChanged();
  // The owner's scale changed: the points are scaled again from the traced segments.
  void ScaleChanged();
  // Starts tracing when the outline is out of date and no tracing runs.
  void Rebuild();
  // Waits for a running tracing thread, at most ThreadTimeout.
  void WaitForThread();

  // While a bracket is open, drawing keeps the dash phase.
  void BeginMarchingAntUpdate();
  // An end without a begin fails an assertion (EZTKAssertionFailed) and keeps the count at 0.
  void EndMarchingAntUpdate();

  // Draws the ants into the owner's back buffer within clippingRect (viewport pixels)
  // without moving the dashes.
  void DrawMarchingAnts(const TRect& clippingRect);
  // One dash step: moves the dashes and asks the owner to repaint the outline.
  void TimerProc();

  TZTKCustomImage& Owner() const { return FOwner; }
  bool MarchingAntsEnabled() const { return FDrawMarchingAnts; }
  void SetMarchingAntsEnabled(bool value) { FDrawMarchingAnts = value; }
  // A selection being transformed is outlined through this; not owned.
  TZTKAffineReverseTransformation* Transformation() const { return FTransformation; }
  void SetTransformation(TZTKAffineReverseTransformation* value) { FTransformation = value; }
  bool Visible() const { return FVisible.load(); }
  void SetVisible(bool value) { FVisible.store(value); }
  // A mask change shows hidden ants again.
  bool ResetVisibility() const { return FResetVisibility; }
  void SetResetVisibility(bool value) { FResetVisibility = value; }
  TZTKSelectionOverlay& Overlay() const { return *FOverlay; }

  int32_t Phase() const { return FMarchingAntIndex; }
  bool TimerActive() const;
  bool ThreadRunning() const { return FThreadRunning.load(std::memory_order_acquire); }
  // Whether the traced segments and the scaled points match the mask and the scale; only
  // while no tracing thread runs.
  bool SegmentsValid() const;
  bool PointsValid() const;

private:
  struct TTraceJob;
  void Trace(const TTraceJob& job);
  void JoinFinishedThread();
  void UpdateTimer();
  TZTKSelection* ValidSelection() const;
  TRect DrawOutline(const TRect& clipRect);
  TRect OutlineClip(const TRect& clipRect);

  TZTKCustomImage& FOwner;
  std::unique_ptr<QTimer> FTimer;
  bool FDrawMarchingAnts = true;
  bool FTimerValid = false;
  // Written by the tracing thread, read by the main thread only while no thread runs. The
  // versions say which mask and scale they were made for: a change while tracing runs leaves
  // them out of date.
  TBoundSegs FSegments;
  TZTKMarchingAntsPoints FPoints;
  uint32_t FSegmentsMaskVersion = 0, FPointsMaskVersion = 0, FPointsScaleVersion = 0;
  std::atomic<uint32_t> FMaskVersion{1}, FScaleVersion{1};
  int32_t FMarchingAntUpdateCount = 0;
  int32_t FMarchingAntIndex = 0;
  TZTKSelectionOverlay* FOverlay = nullptr;
  TZTKAffineReverseTransformation* FTransformation = nullptr;
  std::thread FThread;
  std::atomic<bool> FThreadRunning{false};
  TZTKEvent FThreadEvent{TZTKEventWaitMode::Synchronize};
  std::atomic<bool> FVisible{true};
  std::atomic<bool> FResetVisibility{false};
};
