/*
 * Optionally bakes a layer's impasto shading into its colours, then deletes the relief, with an
 * update bracket held on the layer throughout.
 */
#include "document/Core.Layer.ImpastoRemover.h"

#include "core/bitmap/Core.Bitmap.Apply.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

TLayerImpastoRemover::TLayerImpastoRemover(TDocumentData& document, int32_t layerIndex)
    : FDocument(document), FLayer(document.Layer().GetLayer(layerIndex)) {}

bool TLayerImpastoRemover::RemoveImpasto(bool merge) {
  if (FLayer == nullptr) return false;
  // Opened after the null test because it dereferences the layer.
  TZTKUpdateBracket update(*FLayer);
  if (FLayer->Style() != TLayerStyle::Pixel || !FLayer->HasImpasto() || FLayer->Pixel().Empty()) return false;
  if (merge) {
    if (OnInitProgress) OnInitProgress(100);
    TBitmapApply::ApplyImpasto(FLayer->Pixel(), FLayer->Impasto(), &FDocument.Data().Impasto(), [this](uint8_t percent) {
      if (OnUpdateProgress) OnUpdateProgress(percent);
    });
  }
  // Deleted only after the merge, which takes the relief as input.
  FLayer->Impasto().Delete();
  FLayer->PixelsChanged();
  return true;
}
