#pragma once
// Crops the whole document: the canvas takes the given area, layers and saved selections are
// cut to the live selection's rectangle, and guides and the selection move along.

#include "document/Core.DocumentData.Operation.h"

class TDocumentDataCropper : public TDocumentDataOperation {
public:
  using TDocumentDataOperation::TDocumentDataOperation;

  // Area in canvas coordinates, clipped to the canvas. False, nothing changed, when nothing
  // of the canvas or all of it is inside. Without a live selection the layers are cut to the
  // clipped area.
  bool Crop(const TRect& area);

private:
  TSize FNewSize;
};
