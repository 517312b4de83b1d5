/*
 * Shows a box around a layer and tells which part of it the pointer is on. Every setter hands the
 * view a fresh shape through Show, while Repaint also has the document redraw the places the box
 * covers now and covered before. FLastPaintedArea carries that earlier place from one repaint to
 * the next and on to the destructor.
 */
#include "tools/move/Velmira.Tools.Move.Transform.Overlay.h"

#include "document/Core.Layer.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

TMoveToolTransformOverlay::TMoveToolTransformOverlay(std::shared_ptr<IDocument> document,
                                                     std::unique_ptr<ITransformToolOverlayView> view)
    : FDocument(std::move(document)), FView(std::move(view)) {}

TMoveToolTransformOverlay::~TMoveToolTransformOverlay() {
  const TRect area = FLastPaintedArea;
  // The view goes before the update, so the document redraws the area without the box.
  FView.reset();
  if (FDocument && !area.IsEmpty())
    FDocument->Update(area, TDocumentUpdateOption::Repaint);
}

void TMoveToolTransformOverlay::SetLayer(TPixelLayer* layer) {
  FLayer = layer;
  // The size is read here and not in Show, so a bitmap that changes size needs another SetLayer.
  // An empty side counts as 1: 0 by 40 gives 1 by 40.
  FSize = FLayer ? TSize{std::max(FLayer->Pixel().Width(), 1), std::max(FLayer->Pixel().Height(), 1)} : TSize{1, 1};
  Show();
}

void TMoveToolTransformOverlay::SetOptions(TTransformOverlayOptions options) {
  FOptions = options;
  Show();
}

void TMoveToolTransformOverlay::SetVisible(bool value) {
  FVisible = value;
  Show();
}

TTransformValues TMoveToolTransformOverlay::Placement() const {
  if (!FLayer)
    return {};
  const TFloatRect location = FLayer->Location();
  // Only the left and top come from the layer; the extent is FSize, so a 200 by 100 bitmap at (30,
  // 40) reaches to (230, 140).
  return {{location.Left, location.Top}, {1, 1}, {}, {}, 0};
}

void TMoveToolTransformOverlay::Show() {
  if (!FView)
    return;
  TTransformBoxShape shape;
  shape.HandleSize = FHandleSize;
  shape.Handles = FOptions.Contains(TTransformOverlayOption::Handles);
  shape.Frame = FOptions.Contains(TTransformOverlayOption::Frame);
  shape.Visible = FLayer && FVisible;
  if (shape.Visible)
    shape.Points = TransformBoxPoints(Placement(), FSize);
  FView->Show(shape);
}

TTransformOverlayDragState TMoveToolTransformOverlay::GetDragState(int32_t x, int32_t y, TShiftState shift) {
  if (!FLayer || !FVisible)
    return TTransformOverlayDragState::None;
  const TTransformValues place = Placement();
  // Built from the plain placement before the layer's scaling enters the box, so that scaling does
  // not shift the parts being tested.
  BuildTransformMatrix(FTransformation, place);
  // The layer's own scaling sets the grab tolerance; only corners and edges are parts.
  TTransformBox box{FSize, place, FThreshold,
                    {TTransformOverlayOption::CornerResize, TTransformOverlayOption::EdgeResize},
                    FView ? FView->Zoom() : 1.0f};
  box.Values.Scaling = FLayer->Scaling();
  box.Values.Pivot = {-1e9f, -1e9f};
  return TransformDragStateAt(box, FTransformation, x, y, shift);
}

TTransformOverlayDirection TMoveToolTransformOverlay::GetDirection(int32_t x, int32_t y, int32_t axisTolerance,
                                                                   TTransformOverlayDragState state) {
  if (!FLayer)
    return TTransformOverlayDirection::Unknown;
  const TTransformValues place = Placement();
  const TFloatPoint pivot = FLayer->PivotPoint();
  // The pivot is carried from the layer's coordinates into the document's: (50.4, 20) in a layer
  // at (30, 40) is rounded to (80, 60).
  const TTransformPoint p = TransformForward(place, pivot.X, pivot.Y);
  return TransformDirectionOf(state, FLayer->Angle(), {RoundToInt32(p.X), RoundToInt32(p.Y)}, x, y, axisTolerance);
}

TRect TMoveToolTransformOverlay::TransformRect() const {
  return FLayer ? TransformBoxFrame(Placement(), FSize) : TRect{};
}

void TMoveToolTransformOverlay::Repaint() {
  Show();
  if (!FDocument)
    return;
  const float zoom = FView ? FView->Zoom() : 1.0f;
  // A zoom that is zero, negative or not finite counts as 1, which keeps the division below
  // defined.
  const double scale = zoom > 0 && std::isfinite(zoom) ? zoom : 1.0;
  // Handles keep their size on screen, so the margin grows as the view zooms out: handle size 8
  // gives 18 at zoom 1 and 36 at zoom 0.5, each plus 1.
  const int32_t margin = std::clamp(CeilToInt32(double(2 * FHandleSize + 2) / scale), 0, 1 << 20) + 1;
  TRect area = FLayer && FVisible ? InflatedRect(TransformRect(), margin) : TRect{};
  // Joining the previous area erases the box where it was: going from 0..100 to 50..150 redraws
  // 0..150.
  area = UnitedRect(area, FLastPaintedArea);
  // Replaced only after the old area was joined; a hidden box stores an empty one, leaving nothing
  // to erase next time.
  FLastPaintedArea = FLayer && FVisible ? InflatedRect(TransformRect(), margin) : TRect{};
  if (!area.IsEmpty())
    FDocument->Update(area, TDocumentUpdateOption::Repaint);
}
