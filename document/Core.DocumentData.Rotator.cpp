/*
 * Turns a document by quarter turns, working out each new position from the canvas size before the
 * turn. Rotate swaps the canvas sides for the 90 and 270 degree turns, then sets the location and
 * turns the bitmaps of layers and saved selections, moves the guides and records the change last.
 */
#include "document/Core.DocumentData.Rotator.h"

#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"

using TAngle = TBitmapRotateAngle;

// w and h are the unturned bitmap's size. CW90 on a 100 x 50 canvas takes {10, 5, 30, 15} with w
// 20 and h 10 to {35, 10, 45, 30}: the old bottom edge becomes the left one.
TRect TDocumentDataRotator::RotateLocation(TBitmapRotateAngle angle, const TRect& at, int32_t w, int32_t h,
                                           TSize canvas) {
  const int32_t W = canvas.cx, H = canvas.cy;
  switch (angle) {
    case TAngle::CW90: return {H - at.Top - h, at.Left, H - at.Top, at.Right};
    case TAngle::CW180: return {W - at.Left - w, H - at.Top - h, W - at.Left, H - at.Top};
    case TAngle::CW270: return {at.Top, W - at.Left - w, at.Bottom, W - at.Left};
  }
  return at;
}

TZTKGuideItem TDocumentDataRotator::RotateGuide(TBitmapRotateAngle angle, const TZTKGuideItem& guide, TSize canvas) {
  using O = TZTKGuideOrientation;
  const bool vertical = guide.Orientation == O::Vertical;
  const int32_t p = guide.Position;
  switch (angle) {
    // On a canvas 50 high, a horizontal guide at 5 becomes a vertical one at 45.
    case TAngle::CW90: return vertical ? TZTKGuideItem{O::Horizontal, p} : TZTKGuideItem{O::Vertical, canvas.cy - p};
    case TAngle::CW180: return {guide.Orientation, (vertical ? canvas.cx : canvas.cy) - p};
    case TAngle::CW270: return vertical ? TZTKGuideItem{O::Horizontal, canvas.cx - p} : TZTKGuideItem{O::Vertical, p};
  }
  return guide;
}

bool TDocumentDataRotator::Rotate(TBitmapRotateAngle angle) {
  TLayerAccess& layers = FDocument.Layer();
  TSelections& selections = FDocument.Selections();
  TGridAccess& grid = FDocument.Grid();
  TZTKUpdateBracket update(FDocument.Data());
  StartProgress(BitmapSteps() + grid.GuidesCount());
  // Must be read before ResizeCanvas, after which the document reports the swapped sides.
  FOriginalSize = {FDocument.Width(), FDocument.Height()};
  FDocument.Selection().ReleaseMask();
  if (angle != TAngle::CW180) ResizeCanvas(FOriginalSize.cy, FOriginalSize.cx);
  for (int32_t i = 0; i < layers.Count(); ++i) {
    TPixelLayer& layer = *layers.GetLayer(i);
    if (!HasPixels(layer)) continue;
    TZTKUpdateBracket layerUpdate(layer);
    ConvertToPixel(layer);
    // Worked out before Turn, while the bitmap still has its old width and height.
    const TRect at = RotateLocation(angle, RoundRect(layer.Location()), layer.Pixel().Width(),
                                    layer.Pixel().Height(), FOriginalSize);
    layer.SetLocation({float(at.Left), float(at.Top), float(at.Right), float(at.Bottom)});
    Turn(layer.Pixel(), angle);
    Turn(layer.Impasto(), angle);
  }
  for (int32_t i = 0; i < selections.Count(); ++i) {
    TSelectionItem& item = *selections.Get(i);
    item.SetLocation(RotateLocation(angle, item.Location(), item.Mask().Width(), item.Mask().Height(), FOriginalSize));
    Turn(item.Mask(), angle);
  }
  for (int32_t i = 0; i < grid.GuidesCount(); ++i) {
    grid.SetGuide(i, RotateGuide(angle, grid.GetGuide(i), FOriginalSize));
    StepProgress();
  }
  RecordWholeDocument();
  return true;
}

void TDocumentDataRotator::Turn(TZTKBitmap& bitmap, TBitmapRotateAngle angle) {
  // An empty bitmap takes no share of the progress.
  if (!bitmap.Empty()) TBitmapRotate::Turn(bitmap, angle, BitmapProgress());
}
