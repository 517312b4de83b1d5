#pragma once
// Deletes a layer's impasto relief, optionally baking its shading into the colours first.

#include <cstdint>
#include <functional>

class TDocumentData;
class TPixelLayer;

using TInitProgressEvent = std::function<void(int32_t steps)>;
using TUpdateProgressEvent = std::function<void(int32_t step)>;

class TLayerImpastoRemover {
public:
  // The layer at layerIndex is the one changed; none outside the list.
  TLayerImpastoRemover(TDocumentData& document, int32_t layerIndex);

  // With merge the shading is lit into the colours with the document's lighting. False,
  // nothing changed, unless the layer is a pixel layer with pixels and impasto.
  bool RemoveImpasto(bool merge);

  TInitProgressEvent OnInitProgress;
  TUpdateProgressEvent OnUpdateProgress;

private:
  TDocumentData& FDocument;
  TPixelLayer* FLayer;
};
