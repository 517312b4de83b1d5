#pragma once
// The transformation box over the layer being transformed. While the box holds the layer, the
// layer is drawn through its transformation (angle, skew, position, scaling and pivot), whose
// matrix is the box's; a drag with the left button on a part of the box turns the pointer's
// movement into new values of those five, written through the layer's setters, and refreshes
// the old and the new frame: at once, or through the repainter with LimitFPS. The pixels
// change only when the tool applies. Document pixels throughout; the view draws frame and
// handles through the handle. Main thread only.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.Transform.Geometry.h"
#include "tools/Velmira.Tools.Transform.Overlay.h"
#include "tools/Velmira.Tools.Transform.OverlayHandle.h"
#include "tools/transform/Velmira.Tools.LayerTransform.Overlay.Repainter.h"

#include <cstdint>
#include <memory>

class TPixelLayer;

class TLayerTransformToolOverlay : public TTransformToolOverlayBase {
public:
  // document: where the box refreshes; view: may be null (nothing drawn).
  TLayerTransformToolOverlay(std::shared_ptr<IDocument> document, std::unique_ptr<ITransformToolOverlayView> view,
                             TLayerTransformToolOverlayRepainter::TNow now = {});
  // Stops the repainter and draws the layer untransformed again.
  ~TLayerTransformToolOverlay() override;
  TLayerTransformToolOverlay(const TLayerTransformToolOverlay&) = delete;
  TLayerTransformToolOverlay& operator=(const TLayerTransformToolOverlay&) = delete;

  // With a layer the box takes its native size and the layer is drawn through its
  // transformation; with null the box is 1 x 1.
  void SetLayer(TPixelLayer* layer);
  TPixelLayer* Layer() const { return FLayer; }
  // Starts the repainter when LimitFPS is among a new value, stops it otherwise.
  void SetOptions(TTransformOverlayOptions options);
  TTransformOverlayOptions Options() const { return FOptions; }
  void SetHandleSize(int32_t value);
  int32_t HandleSize() const { return FHandleSize; }
  void SetThreshold(int32_t value) { FThreshold = value; }
  int32_t Threshold() const { return FThreshold; }
  void SetFps(int32_t fps) { FRepainter.SetFps(fps); }
  TTransformOverlayDragState DragState() const { return FDragState; }
  TSize Size() const { return FSize; }
  TLayerTransformToolOverlayRepainter& Repainter() { return FRepainter; }

  // The layer's values; neutral ones without a layer.
  TTransformValues Values() const;
  TTransformBox Box() const;

  // x, y in document pixels. A left press on a part of the box (with a layer) starts a drag.
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // Drags, or only tracks the state under the pointer.
  void MouseMove(TShiftState shift, int32_t x, int32_t y);
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);

  TTransformOverlayDragState GetDragState(int32_t x, int32_t y, TShiftState shift) override;
  TTransformOverlayDirection GetDirection(int32_t x, int32_t y, int32_t axisTolerance,
                                          TTransformOverlayDragState state) override;

  // The frame's bounding box, document pixels; empty without a layer.
  TRect TransformRect() const;
  // The frame and previous together: re-rendered (invalidate; through the repainter with
  // LimitFPS) and repainted, grown by the handles' margin.
  void RepaintInvalidate(const TRect& previous, bool invalidate);
  void Repaint();
  void Invalidate();
  // Before a value changes from elsewhere, so that the next Invalidate covers both frames.
  void SetCurrentAsOldRepaintRect() { FOldRepaintRect = TransformRect(); }
  // Document pixels covering the handle squares at the view's zoom.
  int32_t Margin() const;

private:
  void Show();
  void Write(const TTransformValues& values);

  std::shared_ptr<IDocument> FDocument;
  std::unique_ptr<ITransformToolOverlayView> FView;
  TLayerTransformToolOverlayRepainter FRepainter;
  TPixelLayer* FLayer = nullptr;
  TSize FSize{1, 1};
  TTransformOverlayOptions FOptions;
  int32_t FHandleSize = 3;
  int32_t FThreshold = 8;
  TTransformOverlayDragState FDragState = TTransformOverlayDragState::None;
  TTransformDrag FDrag;
  TRect FOldRepaintRect;
};
