/*
 * Flips one layer's bitmaps and reflects its rectangle across the canvas within a single update
 * bracket. The layer is looked up once, at construction. Mirror moves it, then sends the colour
 * and impasto bitmaps through Flip, where both advance one shared progress count.
 */
#include "document/Core.Layer.Mirror.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"

TLayerMirror::TLayerMirror(TDocumentData& document, int32_t layerIndex)
    : FDocument(document), FLayer(document.Layer().GetLayer(layerIndex)) {
  FProgress.OnPercentChanged = [this](uint8_t percent) {
    if (OnProgress) OnProgress(percent);
  };
}

bool TLayerMirror::Mirror(TBitmapMirrorKind kind) {
  TZTKUpdateBracket update(FDocument.Data());
  // Flip adds 100 steps for a bitmap with pixels and none for an empty one, so impasto doubles the
  // total.
  FProgress.Init(FLayer != nullptr && FLayer->HasImpasto() ? 200 : 100);
  FProgressStart = 0;
  FDocument.Selection().ReleaseMask();
  if (FLayer == nullptr) return false;
  if (auto* text = dynamic_cast<TTextLayer*>(FLayer); text != nullptr && text->Style() == TLayerStyle::Text)
    text->ConvertTo(TLayerStyle::Pixel);
  if (FLayer->Style() != TLayerStyle::Pixel) return false;
  const TRect r = RoundRect(FLayer->Location());
  const int32_t width = FLayer->Pixel().Width(), height = FLayer->Pixel().Height();
  // The gap to one edge becomes the gap to the opposite edge: on a canvas 100 wide, a layer 30
  // wide at left 10 goes to 100 - 10 - 30 = 60.
  int32_t left = r.Left, top = r.Top;
  if (kind == TBitmapMirrorKind::Vertical)
    top = FDocument.Height() - top - height;
  else
    left = FDocument.Width() - left - width;
  FLayer->SetLocation({float(left), float(top), float(left + width), float(top + height)});
  Flip(FLayer->Pixel(), kind);
  Flip(FLayer->Impasto(), kind);
  FLayer->PixelsChanged();
  return true;
}

void TLayerMirror::Flip(TZTKBitmap& bitmap, TBitmapMirrorKind kind) {
  if (bitmap.Empty()) return;
  TBitmapMirror::Mirror(bitmap, kind, [this](uint8_t percent) { FProgress.SetPosition(FProgressStart + percent); });
  // Each bitmap counts 100 steps: the next one starts where this one ended.
  FProgressStart += 100;
}
