/*
 * Ties a transformation box on the canvas to a record of values that this class does not own. A
 * left press on a part of the box freezes the starting values, each move during the drag computes
 * new values from them, writes these to the record and repaints. Show hands the current shape to
 * the view and remembers the frame, so that the destructor can repaint that place. The mask's size
 * is read once, in the constructor, and serves as the base for pivot, box and outline from then
 * on.
 */
#include "tools/transform/Velmira.Tools.SelectionTransform.Overlay.h"

#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Narrows by saturating: 3,000,000,000 becomes 2,147,483,647, where a plain cast could turn it
// negative and flip the rectangle.
int32_t SelectionOverlayClamped(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

TSelectionTransformToolOverlay::TSelectionTransformToolOverlay(
    std::shared_ptr<IDocument> document, std::unique_ptr<ISelectionTransformToolOverlayView> view)
    : FDocument(std::move(document)), FView(std::move(view)) {
  TDocumentData* data = FDocument ? FDocument->Data() : nullptr;
  if (FView && FView->HasMarchingAnts() && data && data->Selection().IsPresent()) {
    const TZTKBitmap& mask = data->Selection().Mask();
    FHasAnts = true;
    // At least 1 in each direction, so the box never has a side of length zero.
    FSize = {std::max(mask.Width(), 1), std::max(mask.Height(), 1)};
    const TFloatRect location = data->Selection().Location();
    FMaskPosition = {location.Left, location.Top};
  }
}

TSelectionTransformToolOverlay::~TSelectionTransformToolOverlay() {
  // The record must still be alive here, because TransformRect reads it and writes its bounds.
  if (!FSelection || !FDocument)
    return;
  // The handle gives the ants back as it goes; the box's last place is drawn without it.
  const TRect area = UnitedRect(FShownFrame, TransformRect());
  FView.reset();
  FDocument->Update(InflatedRect(area, Margin()), TDocumentUpdateOption::Repaint);
}

void TSelectionTransformToolOverlay::SetSelection(TSelectionTransformToolSelection* selection) {
  FSelection = selection;
  if (FSelection) {
    FSelection->Reset();
    if (FHasAnts) {
      // A mask of 200 x 100 at (30, 40) gives pivot (100, 50) and position (30, 40). Both are set
      // after Reset, which would zero them.
      FSelection->PivotPoint = {float(FSize.cx) / 2, float(FSize.cy) / 2};
      FSelection->Position = FMaskPosition;
    } else {
      FSelection->PivotPoint = {0.5f, 0.5f};
      FSelection->Position = {0, 0};
    }
  }
  Show();
}

void TSelectionTransformToolOverlay::SetOptions(TTransformOverlayOptions options) {
  FOptions = options;
  Show();
}

void TSelectionTransformToolOverlay::SetHandleSize(int32_t value) {
  FHandleSize = value;
  Show();
}

int32_t TSelectionTransformToolOverlay::Margin() const {
  const float zoom = FView ? FView->Zoom() : 1.0f;
  // A zero, negative or non-finite zoom counts as 1, which keeps the division below defined.
  const double scale = zoom > 0 && std::isfinite(zoom) ? zoom : 1.0;
  // Handles keep their screen size, so the margin grows as the view zooms out: with handle size 3,
  // zoom 0.5 gives 8 / 0.5 + 1 = 17 and zoom 4 gives 8 / 4 + 1 = 3.
  return std::clamp(CeilToInt32(double(2 * FHandleSize + 2) / scale), 0, 1 << 20) + 1;
}

TTransformValues TSelectionTransformToolOverlay::Values() const { return FSelection ? FSelection->Values() : TTransformValues{}; }

TTransformBox TSelectionTransformToolOverlay::Box() const {
  return {FSize, Values(), FThreshold, FOptions, FView ? FView->Zoom() : 1.0f};
}

void TSelectionTransformToolOverlay::Show() {
  if (!FView)
    return;
  TTransformBoxShape shape;
  shape.HandleSize = FHandleSize;
  shape.Handles = FOptions.Contains(TTransformOverlayOption::Handles);
  shape.Frame = FOptions.Contains(TTransformOverlayOption::Frame);
  // Without a record the shape is still sent, marked invisible, and FShownFrame keeps the last
  // frame drawn.
  shape.Visible = FSelection != nullptr;
  if (FSelection) {
    shape.Points = TransformBoxPoints(Values(), FSize);
    FShownFrame = TransformBoxFrame(Values(), FSize);
  }
  FView->Show(shape);
  if (FHasAnts)
    FView->TransformOutline(Values(), FSize);
}

TTransformOverlayDragState TSelectionTransformToolOverlay::GetDragState(int32_t x, int32_t y, TShiftState shift) {
  if (!FSelection)
    return TTransformOverlayDragState::None;
  const TTransformValues values = Values();
  // Hit testing maps the pointer back through the reverse matrix, which does not exist for
  // singular values.
  if (!IsInvertibleTransform(values))
    return TTransformOverlayDragState::None;
  BuildTransformMatrix(FMatrix, values);
  return TransformDragStateAt(Box(), FMatrix, x, y, shift);
}

TTransformOverlayDirection TSelectionTransformToolOverlay::GetDirection(int32_t x, int32_t y, int32_t axisTolerance,
                                                                        TTransformOverlayDragState state) {
  const TTransformValues v = Values();
  const TTransformPoint p = TransformForward(v, v.Pivot.X, v.Pivot.Y);
  return TransformDirectionOf(state, v.Angle, {RoundToInt32(p.X), RoundToInt32(p.Y)}, x, y, axisTolerance);
}

void TSelectionTransformToolOverlay::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  // A second press during a drag is ignored, so the frozen start is not overwritten.
  if (FIsDragging)
    return;
  FDragState = GetDragState(x, y, shift);
  if (FDragState == TTransformOverlayDragState::None || button != TMouseButton::Left || !FSelection)
    return;
  FIsDragging = true;
  FDrag = {FDragState, Values(), {x, y}};
}

void TSelectionTransformToolOverlay::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  if (!FIsDragging) {
    FDragState = GetDragState(x, y, shift);
    return;
  }
  // Taken before SetValues, because the repaint has to cover both the place the box leaves and the
  // one it moves to.
  const TRect before = TransformRect();
  const TTransformValues current = Values();
  const TTransformPoint pivot = TransformForward(current, current.Pivot.X, current.Pivot.Y);
  // A result that cannot be inverted leaves the values as they are.
  FSelection->SetValues(TransformDragged(FDrag, FSize, current, pivot, x, y, shift));
  Repaint(UnitedRect(before, TransformRect()));
}

// The release writes no values; the record keeps those of the last move.
void TSelectionTransformToolOverlay::MouseUp(TMouseButton, TShiftState, int32_t, int32_t) { FIsDragging = false; }

// Does two things: stores the clamped area covered by the transformed mask in the record, empty if
// it cannot be computed, and returns the frame.
TRect TSelectionTransformToolOverlay::TransformRect() {
  if (!FSelection)
    return {};
  const TTransformValues values = Values();
  TTransformBounds covered;
  FSelection->TransformedBounds =
      TransformCoveredBounds(values, FSize, covered)
          ? TRect{SelectionOverlayClamped(covered.Left), SelectionOverlayClamped(covered.Top),
                  SelectionOverlayClamped(covered.Right), SelectionOverlayClamped(covered.Bottom)}
          : TRect{};
  return TransformBoxFrame(values, FSize);
}

void TSelectionTransformToolOverlay::Repaint(const TRect& area) {
  // Comes before the early return, so the view gets the new shape even when there is no document
  // or area to repaint.
  Show();
  if (!FDocument || area.IsEmpty())
    return;
  FDocument->Update(InflatedRect(area, Margin()), TDocumentUpdateOption::Repaint);
}
