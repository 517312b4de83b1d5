/*
 * Scales a document in place inside one update bracket on the engine document. The two factors
 * come from the old canvas size, and layers, saved selections and guides then go through them in
 * turn. Bitmaps pass through Resample, while text layers get new metrics and are laid out again.
 * The whole document is recorded as changed at the end.
 */
#include "document/Core.DocumentData.Scaler.h"

#include "core/bitmap/Core.Bitmap.Scale.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>

namespace {

TFloatRect ScaleRect(const TFloatRect& r, float sx, float sy) {
  return {r.Left * sx, r.Top * sy, r.Right * sx, r.Bottom * sy};
}

int32_t ScaleSide(int32_t side, float factor) {
  // Without the floor of 1 a thin side would vanish: 3 pixels at factor 0.1 give 0.3, which rounds
  // to 0.
  return std::max(1, RoundToInt32(float(side) * factor));
}

}  // namespace

bool TDocumentDataScaler::Scale(int32_t newWidth, int32_t newHeight, TBitmapScaleQuality quality) {
  if (newWidth <= 0 || newHeight <= 0) return false;
  if (newWidth == FDocument.Width() && newHeight == FDocument.Height()) return false;
  // Taken before ResizeCanvas, since they divide by the old size. Going from 1000 x 800 to 500 x
  // 800 gives sx 0.5 and sy 1.
  const float sx = float(newWidth) / float(FDocument.Width()), sy = float(newHeight) / float(FDocument.Height());
  TLayerAccess& layers = FDocument.Layer();
  TSelections& selections = FDocument.Selections();
  TGridAccess& grid = FDocument.Grid();
  TZTKUpdateBracket update(FDocument.Data());
  StartProgress(BitmapSteps() + grid.GuidesCount());
  FDocument.Selection().ReleaseMask();
  ResizeCanvas(newWidth, newHeight);
  for (int32_t i = 0; i < layers.Count(); ++i) {
    TPixelLayer& layer = *layers.GetLayer(i);
    if (!HasPixels(layer)) continue;
    TZTKUpdateBracket layerUpdate(layer);
    // Layer places stay fractional; only saved selections are rounded to whole pixels below.
    layer.SetLocation(ScaleRect(layer.Location(), sx, sy));
    if (auto* text = dynamic_cast<TTextLayer*>(&layer); text != nullptr && layer.Style() == TLayerStyle::Text) {
      // The location holds the anchor moved by the alignment's displacement: scale both, or a
      // centred or right-aligned text drifts from its anchor when it is laid out again.
      text->SetFontSize(RoundToInt32(float(text->FontSize()) * sx));
      // Font size and displacement both follow sx, so under uneven factors the height of the text
      // does not follow sy.
      text->SetDisplacement(RoundToInt32(float(text->Displacement()) * sx));
      text->UpdateText();
      continue;
    }
    Resample(layer.Pixel(), sx, sy, quality);
    Resample(layer.Impasto(), sx, sy, quality);
  }
  for (int32_t i = 0; i < selections.Count(); ++i) {
    TSelectionItem& item = *selections.Get(i);
    const TRect& at = item.Location();
    item.SetLocation(RoundRect(ScaleRect({float(at.Left), float(at.Top), float(at.Right), float(at.Bottom)}, sx, sy)));
    Resample(item.Mask(), sx, sy, quality);
  }
  for (int32_t i = 0; i < grid.GuidesCount(); ++i) {
    TZTKGuideItem guide = grid.GetGuide(i);
    // A vertical guide's position is an x coordinate, so it moves with the width; the others move
    // with the height.
    const float factor = guide.Orientation == TZTKGuideOrientation::Vertical ? sx : sy;
    guide.Position = RoundToInt32(float(guide.Position) * factor);
    grid.SetGuide(i, guide);
    StepProgress();
  }
  RecordWholeDocument();
  return true;
}

// Leaves an empty bitmap alone. Sides are rounded one by one, so a small bitmap may keep its size
// although the canvas changes.
void TDocumentDataScaler::Resample(TZTKBitmap& bitmap, float sx, float sy, TBitmapScaleQuality quality) {
  if (bitmap.Empty()) return;
  const TProcessProgressEvent progress = BitmapProgress();
  const int32_t width = ScaleSide(bitmap.Width(), sx), height = ScaleSide(bitmap.Height(), sy);
  // A side that stays the same on both axes needs no resampling, and the resampler would
  // refuse it and leave the new bitmap blank.
  if (width == bitmap.Width() && height == bitmap.Height()) return;
  TZTKUpdateBracket update(bitmap);
  TZTKBitmap copy;
  // The bitmap is its own destination: the copy has to hold the old pixels before SetSize gives
  // the bitmap its new sides.
  copy.Assign(&bitmap);
  bitmap.SetSize(width, height, bitmap.ColorFormat());
  TBitmapScale::Scale(copy, bitmap, quality, progress);
}
