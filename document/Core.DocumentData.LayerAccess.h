#pragma once
// The document's layer accessor: the way the rest of the program reaches the layers of the
// engine document.

#include "document/Core.Layer.h"

#include <cstdint>

class TZTKDocument;

class TLayerAccess {
public:
  explicit TLayerAccess(TZTKDocument& document) : FDocument(document) {}

  // The layer at Index of the layer list, or null when Index lies outside 0 ... count - 1.
  TPixelLayer* GetLayer(int32_t index) const;

private:
  TZTKDocument& FDocument;
};
