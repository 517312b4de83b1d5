#pragma once
// The move tool's transform box: a frame and eight handles around the active layer's pixels.
// It transforms nothing: it only says which handle lies under a press, so that the press can
// be handed to the layer transform tool. Corners and edges are the only parts it knows; a
// point inside is Move, one outside None. Document pixels throughout; the view draws frame and
// handles through the handle. Main thread only.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "tools/Velmira.Tools.Transform.Geometry.h"
#include "tools/Velmira.Tools.Transform.Overlay.h"
#include "tools/Velmira.Tools.Transform.OverlayHandle.h"

#include <cstdint>
#include <memory>

class TPixelLayer;

class TMoveToolTransformOverlay : public TTransformToolOverlayBase {
public:
  // document: where the box repaints; view: may be null (nothing drawn).
  TMoveToolTransformOverlay(std::shared_ptr<IDocument> document, std::unique_ptr<ITransformToolOverlayView> view);
  // Erases the box.
  ~TMoveToolTransformOverlay() override;
  TMoveToolTransformOverlay(const TMoveToolTransformOverlay&) = delete;
  TMoveToolTransformOverlay& operator=(const TMoveToolTransformOverlay&) = delete;

  // The layer framed (not owned); null for none.
  void SetLayer(TPixelLayer* layer);
  TPixelLayer* Layer() const { return FLayer; }
  void SetOptions(TTransformOverlayOptions options);
  TTransformOverlayOptions Options() const { return FOptions; }
  int32_t HandleSize() const { return FHandleSize; }
  int32_t Threshold() const { return FThreshold; }
  bool Visible() const { return FVisible; }
  // Hidden, the box is neither drawn nor hit.
  void SetVisible(bool value);

  TTransformOverlayDragState GetDragState(int32_t x, int32_t y, TShiftState shift) override;
  TTransformOverlayDirection GetDirection(int32_t x, int32_t y, int32_t axisTolerance,
                                          TTransformOverlayDragState state) override;

  // The frame's bounding box, document pixels; empty without a layer.
  TRect TransformRect() const;
  // Draws the box anew and repaints where it was and where it is now.
  void Repaint();

private:
  // The layer's pixels at its place, untransformed.
  TTransformValues Placement() const;
  void Show();

  std::shared_ptr<IDocument> FDocument;
  std::unique_ptr<ITransformToolOverlayView> FView;
  TPixelLayer* FLayer = nullptr;
  TSize FSize{1, 1};
  TTransformOverlayOptions FOptions;
  int32_t FHandleSize = 3;
  int32_t FThreshold = 8;
  bool FVisible = true;
  TRect FLastPaintedArea;
  TZTKAffineReverseTransformation FTransformation;
};
