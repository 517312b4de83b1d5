#include "document/Core.DocumentData.Mirror.h"

#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"

TRect TDocumentDataMirror::MirrorLocation(TBitmapMirrorKind kind, const TRect& at, int32_t w, int32_t h) const {
  int32_t left = at.Left, top = at.Top;
  if (kind == TBitmapMirrorKind::Vertical)
    top = FDocument.Height() - top - h;
  else
    left = FDocument.Width() - left - w;
  return {left, top, left + w, top + h};
}

bool TDocumentDataMirror::Mirror(TBitmapMirrorKind kind) {
  TLayerAccess& layers = FDocument.Layer();
  TSelections& selections = FDocument.Selections();
  TGridAccess& grid = FDocument.Grid();
  TZTKUpdateBracket update(FDocument.Data());
  StartProgress(BitmapSteps() + grid.GuidesCount());
  FDocument.Selection().ReleaseMask();
  auto flip = [&](TZTKBitmap& bitmap) {
    if (!bitmap.Empty()) TBitmapMirror::Mirror(bitmap, kind, BitmapProgress());
  };
  for (int32_t i = 0; i < layers.Count(); ++i) {
    TPixelLayer& layer = *layers.GetLayer(i);
    if (!HasPixels(layer)) continue;
    TZTKUpdateBracket layerUpdate(layer);
    ConvertToPixel(layer);
    if (!layer.IsBackground()) {
      const TRect at =
          MirrorLocation(kind, RoundRect(layer.Location()), layer.Pixel().Width(), layer.Pixel().Height());
      layer.SetLocation({float(at.Left), float(at.Top), float(at.Right), float(at.Bottom)});
    }
    flip(layer.Pixel());
    flip(layer.Impasto());
  }
  for (int32_t i = 0; i < selections.Count(); ++i) {
    TSelectionItem& item = *selections.Get(i);
    item.SetLocation(MirrorLocation(kind, item.Location(), item.Mask().Width(), item.Mask().Height()));
    flip(item.Mask());
  }
  for (int32_t i = 0; i < grid.GuidesCount(); ++i) {
    TZTKGuideItem guide = grid.GetGuide(i);
    if (kind == TBitmapMirrorKind::Horizontal && guide.Orientation == TZTKGuideOrientation::Vertical)
      guide.Position = FDocument.Width() - guide.Position;
    else if (kind == TBitmapMirrorKind::Vertical && guide.Orientation == TZTKGuideOrientation::Horizontal)
      guide.Position = FDocument.Height() - guide.Position;
    grid.SetGuide(i, guide);
    StepProgress();
  }
  RecordWholeDocument();
  return true;
}
