#pragma once
// Resamples the whole document to a new size: layers, their places, saved selections and
// guides scale by the same factors; text layers are rendered anew at a scaled font size.
// The live selection is released.

#include "core/bitmap/Core.Bitmap.Scale.Filter.h"
#include "document/Core.DocumentData.Operation.h"

class TDocumentDataScaler : public TDocumentDataOperation {
public:
  using TDocumentDataOperation::TDocumentDataOperation;

  // False, nothing changed, for the current size or a side of 0 or below. Every non-empty
  // bitmap keeps at least 1 x 1 pixels.
  bool Scale(int32_t newWidth, int32_t newHeight, TBitmapScaleQuality quality);

private:
  void Resample(TZTKBitmap& bitmap, float sx, float sy, TBitmapScaleQuality quality);
};
