/*
 * Connects the pointer, the layer's transformation values and the document's refresh. A press
 * stores the starting values in FDrag, each move computes new values and writes them to the layer,
 * and Show passes the resulting shape to the view. FOldRepaintRect remembers the frame last
 * refreshed, so that the next refresh covers both the place left and the place reached. Repaint
 * and Invalidate share RepaintInvalidate, which chooses between the document and the repainter.
 */
#include "tools/transform/Velmira.Tools.LayerTransform.Overlay.h"

#include "document/Core.Layer.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

TLayerTransformToolOverlay::TLayerTransformToolOverlay(std::shared_ptr<IDocument> document,
                                                       std::unique_ptr<ITransformToolOverlayView> view,
                                                       TLayerTransformToolOverlayRepainter::TNow now)
    : FDocument(std::move(document)), FView(std::move(view)), FRepainter(std::move(now)) {}

TLayerTransformToolOverlay::~TLayerTransformToolOverlay() {
  // Stopped first, so that the last queued areas are refreshed while the layer and the document
  // are still held.
  FRepainter.Stop();
  if (FLayer)
    FLayer->SetApplyTransformation(false);
}

// The layer is held as a plain pointer and switched back when it is replaced or the box is
// destroyed, so it must live until then.
void TLayerTransformToolOverlay::SetLayer(TPixelLayer* layer) {
  if (FLayer && FLayer != layer)
    FLayer->SetApplyTransformation(false);
  FLayer = layer;
  if (FLayer) {
    const TSize native = FLayer->GetNativeSize();
    // At least 1 in each direction, so the box keeps an area: a native size of 0 x 5 becomes 1 x
    // 5.
    FSize = {std::max(native.cx, 1), std::max(native.cy, 1)};
    FLayer->SetApplyTransformation(true);
  } else {
    FSize = {1, 1};
  }
  Show();
}

void TLayerTransformToolOverlay::SetOptions(TTransformOverlayOptions options) {
  // Leaving early also spares the repainter a second Start, which would drop the areas it has
  // queued.
  if (options == FOptions)
    return;
  FOptions = options;
  if (FOptions.Contains(TTransformOverlayOption::LimitFPS))
    FRepainter.Start(FDocument, Margin());
  else
    FRepainter.Stop();
  Show();
}

void TLayerTransformToolOverlay::SetHandleSize(int32_t value) {
  if (value == FHandleSize)
    return;
  FHandleSize = value;
  // The repainter keeps its own copy of the margin, so it must be told of the new one.
  FRepainter.SetMargin(Margin());
  Show();
}

int32_t TLayerTransformToolOverlay::Margin() const {
  const float zoom = FView ? FView->Zoom() : 1.0f;
  // A zoom that is zero, negative or not finite counts as 1, which keeps the division below
  // defined.
  const double scale = zoom > 0 && std::isfinite(zoom) ? zoom : 1.0;
  // With handle size 3 the squares need 2 * 3 + 2 = 8 view pixels: at zoom 1 the margin is 8 + 1 =
  // 9 document pixels, at zoom 0.5 it is 16 + 1 = 17. The upper bound keeps a tiny zoom from
  // producing a huge rectangle.
  return std::clamp(CeilToInt32(double(2 * FHandleSize + 2) / scale), 0, 1 << 20) + 1;
}

TTransformValues TLayerTransformToolOverlay::Values() const {
  if (!FLayer)
    return {};
  return {FLayer->Position(), FLayer->Scaling(), FLayer->PivotPoint(), FLayer->Skew(), FLayer->Angle()};
}

TTransformBox TLayerTransformToolOverlay::Box() const {
  return {FSize, Values(), FThreshold, FOptions, FView ? FView->Zoom() : 1.0f};
}

void TLayerTransformToolOverlay::Show() {
  if (!FView)
    return;
  TTransformBoxShape shape;
  shape.HandleSize = FHandleSize;
  shape.Handles = FOptions.Contains(TTransformOverlayOption::Handles);
  shape.Frame = FOptions.Contains(TTransformOverlayOption::Frame);
  shape.Visible = FLayer != nullptr;
  if (FLayer)
    shape.Points = TransformBoxPoints(Values(), FSize);
  FView->Show(shape);
}

// Calls a setter just for a value that differs, compared with one reading taken before the first
// write. Needs a layer.
void TLayerTransformToolOverlay::Write(const TTransformValues& v) {
  const TTransformValues now = Values();
  if (v.Position != now.Position) FLayer->SetPosition(v.Position);
  if (v.Scaling != now.Scaling) FLayer->SetScaling(v.Scaling);
  if (v.Pivot != now.Pivot) FLayer->SetPivotPoint(v.Pivot);
  if (v.Skew != now.Skew) FLayer->SetSkew(v.Skew);
  if (v.Angle != now.Angle) FLayer->SetAngle(v.Angle);
}

TTransformOverlayDragState TLayerTransformToolOverlay::GetDragState(int32_t x, int32_t y, TShiftState shift) {
  if (!FLayer)
    return TTransformOverlayDragState::None;
  // Brings the matrix up to date with the layer's values before the hit test reads it.
  FLayer->PrepareTransformation();
  return TransformDragStateAt(Box(), FLayer->Transformation(), x, y, shift);
}

TTransformOverlayDirection TLayerTransformToolOverlay::GetDirection(int32_t x, int32_t y, int32_t axisTolerance,
                                                                    TTransformOverlayDragState state) {
  const TTransformValues v = Values();
  // The pivot is stored in the layer's own coordinates; mapped forward it lies in document pixels,
  // like x and y.
  const TTransformPoint p = TransformForward(v, v.Pivot.X, v.Pivot.Y);
  return TransformDirectionOf(state, v.Angle, {RoundToInt32(p.X), RoundToInt32(p.Y)}, x, y, axisTolerance);
}

void TLayerTransformToolOverlay::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (FIsDragging)
    return;
  // The state is tracked for every button, but only the left one goes on to start a drag.
  FDragState = GetDragState(x, y, shift);
  if (FDragState == TTransformOverlayDragState::None || button != TMouseButton::Left || !FLayer)
    return;
  FIsDragging = true;
  FDrag = {FDragState, Values(), {x, y}};
  // The frame at the press: the first move re-renders where the layer showed until then.
  FOldRepaintRect = TransformRect();
}

void TLayerTransformToolOverlay::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  if (!FIsDragging) {
    // Only without a drag is the state looked up again, so a drag keeps the part it was started on
    // even when the pointer leaves it.
    FDragState = GetDragState(x, y, shift);
    return;
  }
  const TTransformValues current = Values();
  const TTransformPoint pivot = TransformForward(current, current.Pivot.X, current.Pivot.Y);
  Write(TransformDragged(FDrag, FSize, current, pivot, x, y, shift));
  Show();
  if (FDragState != TTransformOverlayDragState::None)
    Invalidate();
}

void TLayerTransformToolOverlay::MouseUp(TMouseButton, TShiftState, int32_t, int32_t) {
  // The moves have re-rendered the areas already, so the end of the drag only repaints; this goes
  // directly to the document even with LimitFPS.
  if (FIsDragging && FDragState != TTransformOverlayDragState::None)
    Repaint();
  FIsDragging = false;
}

TRect TLayerTransformToolOverlay::TransformRect() const {
  return FLayer ? TransformBoxFrame(Values(), FSize) : TRect{};
}

void TLayerTransformToolOverlay::RepaintInvalidate(const TRect& previous, bool invalidate) {
  if (!FDocument)
    return;
  Show();
  // Both frames grow by 1 pixel for their edges. An empty previous stays as it is, since grown it
  // would turn into a small area around its corner and pull the union there.
  const TRect area = UnitedRect(InflatedRect(TransformRect(), 1), previous.IsEmpty() ? previous : InflatedRect(previous, 1));
  if (area.IsEmpty())
    return;
  // The repainter does both the re-rendering and the repaint later, adding the margin itself, so
  // nothing more is done here.
  if (invalidate && FOptions.Contains(TTransformOverlayOption::LimitFPS) && FRepainter.Running()) {
    FRepainter.RepaintInvalidate(area);
    return;
  }
  // Re-rendered first, so that the repaint shows the new content.
  if (invalidate)
    FDocument->Update(area, TDocumentUpdateOption::Invalidate);
  FDocument->Update(InflatedRect(area, Margin()), TDocumentUpdateOption::Repaint);
}

void TLayerTransformToolOverlay::Repaint() {
  RepaintInvalidate(FOldRepaintRect, false);
  FOldRepaintRect = TransformRect();
}

void TLayerTransformToolOverlay::Invalidate() {
  RepaintInvalidate(FOldRepaintRect, true);
  FOldRepaintRect = TransformRect();
}
