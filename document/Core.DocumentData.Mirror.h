#pragma once
// Flips the whole document top to bottom or left to right: layers keep their place mirrored,
// the background stays put, saved selections and guides follow. Text layers become pixel
// layers; the live selection is released.

#include "core/bitmap/Core.Bitmap.Mirror.h"
#include "document/Core.DocumentData.Operation.h"

class TDocumentDataMirror : public TDocumentDataOperation {
public:
  using TDocumentDataOperation::TDocumentDataOperation;

  bool Mirror(TBitmapMirrorKind kind);

private:
  TRect MirrorLocation(TBitmapMirrorKind kind, const TRect& at, int32_t w, int32_t h) const;
};
