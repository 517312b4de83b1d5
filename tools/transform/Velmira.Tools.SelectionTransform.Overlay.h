#pragma once
// The transformation box of the selection transform: it frames the document's selection mask
// and, through the view's borrowed marching ants, shows the outline traced through the same
// transformation. A drag with the left button on a part of the box writes new values into the
// tool's record; nothing in the document changes, only the screen is repainted. Without
// marching ants (no selection to outline) the box is 1 x 1 at the origin. Document pixels
// throughout. Main thread only.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.Transform.Geometry.h"
#include "tools/Velmira.Tools.Transform.Overlay.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.OverlayHandle.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Selection.h"

#include <cstdint>
#include <memory>

class TSelectionTransformToolOverlay : public TTransformToolOverlayBase {
public:
  // document: whose selection is framed and where the box repaints; view: may be null (nothing
  // drawn, no ants). The ants are borrowed from here on, when the view has them and the
  // document a selection mask.
  TSelectionTransformToolOverlay(std::shared_ptr<IDocument> document,
                                 std::unique_ptr<ISelectionTransformToolOverlayView> view);
  // Gives the ants back (the view's handle does) and repaints where the box was.
  ~TSelectionTransformToolOverlay() override;
  TSelectionTransformToolOverlay(const TSelectionTransformToolOverlay&) = delete;
  TSelectionTransformToolOverlay& operator=(const TSelectionTransformToolOverlay&) = delete;

  // Stores the record (not owned) and places it: reset, pivot at the mask's centre, position at
  // the selection's top-left corner; without ants pivot (0.5, 0.5) at (0, 0).
  void SetSelection(TSelectionTransformToolSelection* selection);
  TSelectionTransformToolSelection* Selection() const { return FSelection; }
  void SetOptions(TTransformOverlayOptions options);
  TTransformOverlayOptions Options() const { return FOptions; }
  void SetHandleSize(int32_t value);
  int32_t HandleSize() const { return FHandleSize; }
  void SetThreshold(int32_t value) { FThreshold = value; }
  int32_t Threshold() const { return FThreshold; }
  TTransformOverlayDragState DragState() const { return FDragState; }
  // The mask's size, or 1 x 1 without ants.
  TSize Size() const { return FSize; }
  bool HasMarchingAnts() const { return FHasAnts; }

  // The record's values; neutral ones without a record.
  TTransformValues Values() const;
  TTransformBox Box() const;

  // x, y in document pixels. A left press on a part of the box (with a record) starts a drag.
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // Drags, or only tracks the state under the pointer.
  void MouseMove(TShiftState shift, int32_t x, int32_t y);
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);

  TTransformOverlayDragState GetDragState(int32_t x, int32_t y, TShiftState shift) override;
  TTransformOverlayDirection GetDirection(int32_t x, int32_t y, int32_t axisTolerance,
                                          TTransformOverlayDragState state) override;

  // Brings the record's TransformedBounds up to date and answers the frame's bounding box,
  // document pixels; empty without a record.
  TRect TransformRect();
  // Shows the record's values and repaints area (document pixels) grown by the handles' margin;
  // the document is not re-rendered.
  void Repaint(const TRect& area);
  // Document pixels covering the handle squares at the view's zoom.
  int32_t Margin() const;
  // The view freed the overlay (its document is closing): nothing is repainted from now on.
  void ViewFreed() { FDocument.reset(); }

private:
  void Show();

  std::shared_ptr<IDocument> FDocument;
  std::unique_ptr<ISelectionTransformToolOverlayView> FView;
  TSelectionTransformToolSelection* FSelection = nullptr;
  bool FHasAnts = false;
  TSize FSize{1, 1};
  TFloatPoint FMaskPosition;
  int32_t FThreshold = 8;
  int32_t FHandleSize = 3;
  TTransformOverlayOptions FOptions;
  TTransformOverlayDragState FDragState = TTransformOverlayDragState::None;
  TTransformDrag FDrag;
  TZTKAffineReverseTransformation FMatrix;
  // The frame last shown, repainted when the box goes.
  TRect FShownFrame;
};
