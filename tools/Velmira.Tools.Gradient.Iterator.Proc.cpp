/*
 * Chooses the merge routine from the layer's format and its transparency lock. The unlocked case
 * returns an entry of PixelCombineTable directly; the locked one returns a wrapper around the same
 * entry, so both blend colour alike.
 */
#include "tools/Velmira.Tools.Gradient.Iterator.Proc.h"

#include "document/Core.Layer.h"
#include "engine/base/ZTK.ColorTypes.h"

namespace {

using F = TZTKColorFormat;

template <F Source, F Destination, class P>
void KeepAlphaMerge(const void* source, void* destination, uint16_t alpha, const TZTKImpastoLight* data) {
  P& pixel = *static_cast<P*>(destination);
  // Saved before the call because blending may change it: a pixel of alpha 120 under an opaque
  // source takes the new colour and still ends with 120.
  const auto kept = pixel.A;
  if (kept == 0)
    return;
  PixelCombineTable[CompositeIndex(Source, Destination, TZTKBlendMode::Blend)](source, destination, alpha, data);
  pixel.A = kept;
}

}  // namespace

TPixelCombineEvent SelectFillMergeProc(const TPixelLayer* layer) {
  if (!layer)
    return nullptr;
  const F format = layer->Pixel().ColorFormat();
  // The source has alpha even for a layer without it, since gradient colours can be partly
  // transparent.
  F source = F::None;
  switch (layer->Pixel().ColorMode()) {
    case TZTKColorMode::RGB8:
      source = F::RGBA8;
      break;
    case TZTKColorMode::RGB16:
      source = F::RGBA16;
      break;
    default:
      return nullptr;
  }
  // Only the formats with alpha need the wrapper; a locked RGB8 or RGB16 layer has no alpha to
  // keep and takes the plain routine below.
  if (layer->IsTransparencyLocked()) {
    if (format == F::RGBA8)
      return &KeepAlphaMerge<F::RGBA8, F::RGBA8, TColorRGBA8>;
    if (format == F::RGBA16)
      return &KeepAlphaMerge<F::RGBA16, F::RGBA16, TColorRGBA16>;
  }
  return PixelCombineTable[CompositeIndex(source, format, TZTKBlendMode::Blend)];
}
