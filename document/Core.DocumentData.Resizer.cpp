/*
 * Shifts a document's contents by one offset while giving the canvas a new size. The anchor form
 * turns the anchor into an offset and hands over to the offset form, which does the work. There
 * the canvas is resized first, then layers, saved selections and guides are shifted in turn, and
 * the change is recorded last. A background layer is rebuilt at the canvas size from a copy of its
 * old pixels.
 */
#include "document/Core.DocumentData.Resizer.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"

namespace {

// Fills the bitmap outside inner (which lies inside it) with the colour, as four bands.
template <class TColor>
void FillOutside(TZTKBitmap& bitmap, const TRect& inner, const TColor& color) {
  TZTKBitmapHelper helper(bitmap);
  const int32_t w = bitmap.Width(), h = bitmap.Height();
  if (inner.IsEmpty()) {
    helper.FillRect(0, 0, w, h, color);
    return;
  }
  // The top and bottom bands span the full width and the side bands just inner's rows, so no pixel
  // is filled twice. In a 100 x 80 bitmap, inner {10, 5, 90, 75} gives 5 rows above and below and
  // 10 columns left and right.
  const TRect bands[] = {{0, 0, w, inner.Top},
                         {0, inner.Bottom, w, h},
                         {0, inner.Top, inner.Left, inner.Bottom},
                         {inner.Right, inner.Top, w, inner.Bottom}};
  for (const TRect& band : bands)
    if (!band.IsEmpty()) helper.FillRect(band.Left, band.Top, band.Right, band.Bottom, color);
}

}  // namespace

// Relies on the enum running row by row: Right is 5, so column 2 and row 1. From 100 x 100 to 151
// x 80 that gives {51, -10}.
TPoint TDocumentDataResizer::AnchorOffset(TSize oldSize, TSize newSize, TResizeAnchor anchor) {
  const int32_t dx = newSize.cx - oldSize.cx, dy = newSize.cy - oldSize.cy;
  const int32_t column = int32_t(anchor) % 3, row = int32_t(anchor) / 3;
  // Column and row 0, 1, 2: no share, half, all of the difference.
  auto share = [](int32_t difference, int32_t part) { return part == 0 ? 0 : part == 1 ? difference / 2 : difference; };
  return {share(dx, column), share(dy, row)};
}

bool TDocumentDataResizer::Resize(int32_t newWidth, int32_t newHeight, TResizeAnchor anchor, TColorRGB8 fillColor) {
  const TPoint offset =
      AnchorOffset({FDocument.Width(), FDocument.Height()}, {newWidth, newHeight}, anchor);
  return Resize(newWidth, newHeight, offset, fillColor);
}

bool TDocumentDataResizer::Resize(int32_t newWidth, int32_t newHeight, TPoint offset, TColorRGB8 fillColor) {
  // A side of 0 would divide by zero in the views and later operations.
  if (newWidth <= 0 || newHeight <= 0) return false;
  if (newWidth == FDocument.Width() && newHeight == FDocument.Height()) return false;
  TLayerAccess& layers = FDocument.Layer();
  TSelections& selections = FDocument.Selections();
  TGridAccess& grid = FDocument.Grid();
  TZTKUpdateBracket update(FDocument.Data());
  FNewSize = {newWidth, newHeight};
  StartProgress(layers.Count() + selections.Count() + grid.GuidesCount());
  FDocument.Selection().ReleaseMask();
  ResizeCanvas(newWidth, newHeight);
  const float dx = float(offset.X), dy = float(offset.Y);
  for (int32_t i = 0; i < layers.Count(); ++i) {
    TPixelLayer& layer = *layers.GetLayer(i);
    if (HasPixels(layer)) {
      TZTKUpdateBracket pixelUpdate(layer.Pixel());
      if (layer.IsBackground()) {
        RebuildBackground(layer, offset, fillColor);
      } else {
        // Rounded before the move, so the layer lands on whole pixels.
        const TRect at = RoundRect(layer.Location());
        layer.SetLocation(MoveRect(TFloatRect{float(at.Left), float(at.Top), float(at.Right), float(at.Bottom)}, dx, dy));
      }
    }
    // Counted for layers without pixels too, as they are in the total.
    StepProgress();
  }
  for (int32_t i = 0; i < selections.Count(); ++i) {
    TSelectionItem& item = *selections.Get(i);
    item.SetLocation(MoveRect(item.Location(), offset.X, offset.Y));
    StepProgress();
  }
  for (int32_t i = 0; i < grid.GuidesCount(); ++i) {
    TZTKGuideItem guide = grid.GetGuide(i);
    guide.Position += guide.Orientation == TZTKGuideOrientation::Vertical ? offset.X : offset.Y;
    grid.SetGuide(i, guide);
    StepProgress();
  }
  RecordWholeDocument();
  return true;
}

void TDocumentDataResizer::RebuildBackground(TPixelLayer& layer, TPoint offset, TColorRGB8 fillColor) {
  auto rebuild = [&](TZTKBitmap& bitmap, bool clear) {
    if (bitmap.Empty()) return;
    TZTKBitmap copy;
    // The old pixels are needed after SetSize, so they are kept in a copy first.
    copy.Assign(&bitmap);
    bitmap.SetSize(FNewSize.cx, FNewSize.cy, bitmap.ColorFormat());
    if (clear) {
      // The part the old pixels will cover: 100 columns at offset -20 cover 0 to 80 of the new
      // width. If it is empty, the whole bitmap gets the colour.
      const TRect covered = IntersectRect(MoveRect(copy.BoundsRect(), offset.X, offset.Y), bitmap.BoundsRect());
      if (bitmap.ColorFormat() == TZTKColorFormat::RGB8)
        FillOutside(bitmap, covered, fillColor);
      else if (bitmap.ColorFormat() == TZTKColorFormat::RGB16)
        FillOutside(bitmap, covered, WidenColor(fillColor));
    }
    CopyBitmapRect(copy, copy.BoundsRect(), bitmap, offset);
  };
  rebuild(layer.Pixel(), true);
  rebuild(layer.Impasto(), false);
  layer.SetLocation({0, 0, float(FNewSize.cx), float(FNewSize.cy)});
}
