#pragma once
// Turns the whole document by any whole number of degrees (positive: clockwise), growing the
// canvas to hold the turned picture. The background fills the new canvas, its new corners in
// the given colour; every other layer and saved selection is turned and placed where the
// canvas turn takes it. Guides keep their positions; text layers become pixel layers; the
// live selection is released.

#include "core/bitmap/Core.Bitmap.Transformation.h"
#include "document/Core.DocumentData.Operation.h"

#include <memory>

class TZTKAffineTransformation;

class TDocumentDataFreeRotator : public TDocumentDataOperation {
public:
  explicit TDocumentDataFreeRotator(TDocumentData& document);
  ~TDocumentDataFreeRotator() override;

  bool FreeRotate(int16_t angle, TBitmapTransformQuality quality, TColorRGB8 color);

  // The fill of the area the turned picture leaves uncovered, in the bitmap's format: the
  // colour for RGB backgrounds, transparent, black or flat relief otherwise. Raises
  // EBitmapNotSupported "Unsupported clear format %s" for a format without one.
  static TBitmapTransformColor ClearColor(TZTKColorFormat format, TColorRGB8 color);

private:
  // Sets FTransformation to turn a w x h bitmap about its origin, moved so that the turned
  // picture starts at (0, 0); answers the turned bounds before that move.
  TRect PrepareBitmapTurn(int32_t w, int32_t h);
  // Turns the bitmap into one of the given size (or of the turned bounds' size).
  void TurnBitmap(TZTKBitmap& bitmap, const TSize* size, TBitmapTransformQuality quality);
  // The new top-left corner of something whose old top-left corner was at, with turned
  // bounds B: the canvas turn of at, plus B's top-left corner.
  TPoint PlaceOf(TFloatPoint at, const TRect& bounds) const;

  TColorRGB8 FColor{0, 0, 0};
  std::unique_ptr<TZTKAffineTransformation> FTransformation;
  std::unique_ptr<TZTKAffineTransformation> FCanvasTransformation;
  float FAlpha = 0;
  TSize FOriginalSize;
  TSize FNewSize;
};
