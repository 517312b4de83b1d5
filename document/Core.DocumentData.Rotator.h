#pragma once
// Turns the whole document by a quarter or half turn clockwise: canvas, layers, saved
// selections and guides. Text layers become pixel layers; the live selection is released.

#include "core/bitmap/Core.Bitmap.Rotate.h"
#include "document/Core.DocumentData.Operation.h"
#include "engine/ZTK.Guides.h"

class TDocumentDataRotator : public TDocumentDataOperation {
public:
  using TDocumentDataOperation::TDocumentDataOperation;

  bool Rotate(TBitmapRotateAngle angle);

  // Where a rectangle at (l, t, r, b) holding w x h pixels lands on the turned canvas of an
  // old canvas of size W x H.
  static TRect RotateLocation(TBitmapRotateAngle angle, const TRect& at, int32_t w, int32_t h, TSize canvas);
  // Where a guide lands.
  static TZTKGuideItem RotateGuide(TBitmapRotateAngle angle, const TZTKGuideItem& guide, TSize canvas);

private:
  void Turn(TZTKBitmap& bitmap, TBitmapRotateAngle angle);

  TSize FOriginalSize;
};
