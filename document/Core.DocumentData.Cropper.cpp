/*
 * Shrinks the canvas first, then cuts each layer and saved selection in its own coordinates and
 * shifts its location to the new origin. Guides and the live selection are only shifted. The live
 * selection, when there is one, decides what the bitmaps keep, while the clipped area decides the
 * canvas size and the shift.
 */
#include "document/Core.DocumentData.Cropper.h"

#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"

namespace {

// A rectangle without area becomes all zeros, so that what it cuts ends up 0 x 0 in place.
TRect Cut(const TRect& rect) {
  return rect.IsEmpty() ? TRect{} : rect;
}

}  // namespace

bool TDocumentDataCropper::Crop(const TRect& area) {
  const TRect part = IntersectRect(area, FDocument.Bounds());
  // Comparing sizes is enough: the part lies inside the canvas, so equal width and height mean it
  // is the whole canvas.
  if (part.IsEmpty() || (part.Width() == FDocument.Width() && part.Height() == FDocument.Height())) return false;
  TLayerAccess& layers = FDocument.Layer();
  TSelections& selections = FDocument.Selections();
  TGridAccess& grid = FDocument.Grid();
  TSelectionAccess& selection = FDocument.Selection();
  TZTKUpdateBracket update(FDocument.Data());
  FNewSize = {int32_t(part.Width()), int32_t(part.Height())};
  StartProgress(layers.Count() + selections.Count() + grid.GuidesCount());
  ResizeCanvas(FNewSize.cx, FNewSize.cy);
  // Without a selection the background would keep its old size: cut everything to the part.
  const bool selected = selection.IsPresent();
  for (int32_t i = 0; i < layers.Count(); ++i) {
    TPixelLayer& layer = *layers.GetLayer(i);
    if (HasPixels(layer)) {
      const TFloatRect at = layer.Location();
      // The cut is in the layer's own pixels. Without a selection, a part spanning 100 to 300 and
      // a 200 pixel wide layer at 30 give 70 to 270, limited to 70 to 200.
      const TRect r = Cut(selected ? RoundRect(selection.LocationToLayer(&layer))
                                   : IntersectRect(MoveRect(part, -RoundToInt32(at.Left), -RoundToInt32(at.Top)),
                                                   layer.Pixel().BoundsRect()));
      CropBitmap(layer.Pixel(), r);
      CropBitmap(layer.Impasto(), r);
      // Continuing that example, 30 + 70 - 100 puts the layer at 0 with width 130. The unrounded
      // location is used, so a fractional offset survives the crop.
      const float left = at.Left + float(r.Left - part.Left), top = at.Top + float(r.Top - part.Top);
      layer.SetLocation({left, top, left + float(r.Width()), top + float(r.Height())});
    }
    StepProgress();
  }
  for (int32_t i = 0; i < selections.Count(); ++i) {
    TSelectionItem& item = *selections.Get(i);
    const TRect at = item.Location();
    const TRect r = Cut(selected ? selection.LocationToSelectionItem(&item)
                                 : IntersectRect(MoveRect(part, -at.Left, -at.Top), item.Mask().BoundsRect()));
    CropBitmap(item.Mask(), r);
    const int32_t left = at.Left + r.Left - part.Left, top = at.Top + r.Top - part.Top;
    item.SetLocation({left, top, left + int32_t(r.Width()), top + int32_t(r.Height())});
    StepProgress();
  }
  for (int32_t i = 0; i < grid.GuidesCount(); ++i) {
    TZTKGuideItem guide = grid.GetGuide(i);
    // A vertical guide at 250 moves to 150 when the part starts at 100. Guides outside the part
    // are kept, with positions beyond the new canvas.
    guide.Position -= guide.Orientation == TZTKGuideOrientation::Vertical ? part.Left : part.Top;
    grid.SetGuide(i, guide);
    StepProgress();
  }
  // The selection moves last because the loops above still need it in the old canvas coordinates.
  if (selected) {
    TZTKUpdateBracket selectionUpdate(FDocument.Data().Selection());
    selection.SetLocation(MoveRect(selection.Location(), float(-part.Left), float(-part.Top)));
  }
  RecordWholeDocument();
  return true;
}
