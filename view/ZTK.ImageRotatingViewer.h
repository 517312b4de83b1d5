#pragma once
// The canvas view of the document windows: the scrollable viewer whose display is turned
// clockwise by a whole number of degrees about the image centre. Its mappings between
// document and control follow the turn, its scroll ranges follow the turned image's bounding
// box, and it turns points for the overlays and tools that draw over the turned image.

#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.Transform.h"
#include "engine/ZTK.Transformation.h"
#include "engine/composite/ZTK.Composite.h"
#include "view/ZTK.ImageViewer.h"
#include "view/ZTK.TurnedPaint.h"

#include <cstdint>

class TZTKCustomImageRotatingViewer : public TZTKCustomImageViewer {
  Q_OBJECT

public:
  // A view with the options ExpandedViewport, AutoCapture and ProjectionLevels, not turned.
  explicit TZTKCustomImageRotatingViewer(QWidget* parent = nullptr);
  ~TZTKCustomImageRotatingViewer() override;

  // Degrees, -359 .. 359.
  int32_t Angle() const { return FAngle; }
  // Keeps value mod 360 with the sign of value; the same value as stored changes nothing.
  void SetAngle(int32_t value);
  void SetScale(float value) override;
  // Also rebuilds the turns for the new document's size.
  void SetDocument(TZTKDocument* value) override;

  // Document to control through the turn about the document centre, and back.
  TPoint BitmapToControl(TPoint point, TRectRounding rounding) override;
  TPoint ControlToBitmap(TPoint point, TRectRounding rounding) override;
  // The bounding box of the turned rectangle.
  void ImageToViewport(TRect& rect) override;
  // Maps as if the view were not turned.
  void ViewportToImage(TRect& rect) override;

  // A control point of the unturned view turned onto where the turned view shows it.
  TPoint RotateViewportPoint(TPoint point);
  // A displayed point turned back into the unturned view.
  TPoint ControlToViewport(TPoint point);
  // A document point turned about the document centre.
  TPoint RotateBitmapPoint(TPoint point);

  TZTKImageNotifyEvent OnAngleChange;

protected:
  std::function<TPoint(TPoint)> ViewportTurn() override;
  virtual void DoAngleChange();
  void UpdateOffsets() override;
  void UpdateScrollRanges() override;
  TSize GetViewportExpansion() const override;
  void PaintProjection(const TRect& clipRect) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void UpdateTransformations();
  void UpdateRotationOversize();
  // The control position of the document centre; a turn point transformation rebuilt about
  // it when it moved.
  TPoint DocumentCentre();
  TPoint TurnAbout(TZTKAffineTransformation& transformation, TPoint& lastCentre, int32_t angle, TPoint point);
  void PrepareViewportTransformation(const TZTKBitmap& level);
  // The level through the transform transfer, each run over squares laid first: for levels
  // the turned paint does not take.
  void PaintThroughFill(TZTKBackBuffer& buffer, const TZTKBitmap& level, const TRect& clipRect);
  void FillChecker(int32_t x, int32_t y, int32_t count, const void* sources, void* dest, uint32_t alpha) const;

  int32_t FAngle = 0;
  TZTKAffineTransformation FViewportTransformation;
  bool FViewportTransformationValid = false;
  TZTKAffineTransformation FBitmapToControlTransformation;
  TZTKAffineTransformation FControlToBitmapTransformation;
  TZTKAffineTransformation FUpdateOverSizeTransformation;
  TZTKAffineTransformation FViewportPointTransformation;
  TZTKAffineTransformation FControlToViewportTransformation;
  TPoint FViewportPointLastCenter;
  TPoint FControlToViewportLastCenter;
  TPoint FRotationOversize;
  TLineCombineEvent FTransformationLineCombineEvent = NoLineCombine;
  TPoint FTransformationImageOffsets;
};

using TZTKImageRotatingViewer = TZTKCustomImageRotatingViewer;

// Paints src through params' transformation into the clip of params grown by one pixel to
// the right and the bottom, in blocks on the engine's pool as mode says. A block of the
// transformed bounds where no pixel maps inside the source gets ClearColor.
void TransformFilledTiled(TZTKBackBuffer& dst, const TZTKBitmap& src, const TZTKTransformFilledParams& params,
                          TZTKParallelMode mode);
