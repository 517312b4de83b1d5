#pragma once
// Composites a document's visible layers, or a rectangle of them, into a tiled bitmap or a
// view back buffer: the colour image, the colour image lit by the impasto, or the raw
// impasto relief. The source rectangle is stretched onto the whole destination and blended
// over what the destination already holds, so callers that want the plain image start from
// a transparent destination.

#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TDocumentData;
class TZTKBackBuffer;
class TZTKBitmap;

enum class TRenderOptions : uint8_t {
  // The visible layers, lit by the impasto when the document has impasto and its lighting is on.
  AutoImpasto,
  // The visible layers' pixels, never lit.
  NoImpasto,
  // The visible layers' relief over the neutral relief, in the document's impasto format.
  ImpastoOnly,
};

class TDocumentDataRenderer {
public:
  explicit TDocumentDataRenderer(TDocumentData& document) : FDocument(document) {}

  // The whole document onto the whole destination.
  void RenderTo(TZTKBitmap& bitmap, TRenderOptions options, uint8_t opacity);
  void RenderTo(TZTKBackBuffer& buffer, TRenderOptions options, uint8_t opacity);
  // area (document pixels) onto the whole destination; an empty area is the whole document.
  // An empty destination is left alone.
  void RenderTo(const TRect& area, TZTKBitmap& bitmap, TRenderOptions options, uint8_t opacity);
  void RenderTo(const TRect& area, TZTKBackBuffer& buffer, TRenderOptions options, uint8_t opacity);

private:
  template <class TDst>
  void Render(const TRect& area, TDst& destination, TRenderOptions options, uint8_t opacity);

  TDocumentData& FDocument;
};
