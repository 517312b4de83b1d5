/*
 * Carves a pixel layer to a new size, then fits its location to the result. The layer is fetched
 * once, at construction; SeamCarve passes its colour bitmap, and the impasto bitmap if there is
 * one, to TSeamCarving::Resize and changes the location only after that succeeds.
 */
#include "document/Core.Layer.SeamCarve.h"

#include "core/bitmap/Core.Bitmap.SeamCarving.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

TLayerSeamCarve::TLayerSeamCarve(TDocumentData& document, int32_t layerIndex)
    : FDocument(document), FLayer(document.Layer().GetLayer(layerIndex)) {}

bool TLayerSeamCarve::SeamCarve(TSize newSize) {
  TZTKUpdateBracket update(FDocument.Data());
  FDocument.Selection().ReleaseMask();
  if (FLayer == nullptr || FLayer->Style() != TLayerStyle::Pixel) return false;
  TZTKBitmap& pixel = FLayer->Pixel();
  if (newSize.cx == pixel.Width() && newSize.cy == pixel.Height()) return false;
  // The seams are all computed before either bitmap changes, so a failure changes nothing.
  if (!TSeamCarving::Resize(pixel, FLayer->HasImpasto() ? &FLayer->Impasto() : nullptr, newSize, OnProgress))
    return false;
  // Taken before the location changes: a layer shrinking from 200 to 150 wide must also report the
  // 50 columns it gives up.
  const TRect before = FLayer->Bounds();
  const TFloatRect& location = FLayer->Location();
  FLayer->SetLocation({location.Left, location.Top, location.Left + static_cast<float>(newSize.cx),
                       location.Top + static_cast<float>(newSize.cy)});
  FLayer->PixelsChanged(UnionArea(before, FLayer->Bounds()));
  return true;
}
