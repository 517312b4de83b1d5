/*
 * Works out, in layer pixels, where a fill may go and which pixels it takes. CreateFillMask moves
 * the start point to the layer's origin, grows the mask within GetFillBounds and finally cuts it
 * with the selection.
 */
#include "tools/Velmira.Tools.PaintBucket.Mask.h"

#include "core/bitmap/Core.Bitmap.Mask.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Selection.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"

#include <algorithm>

TPoint GetLayerOrigin(const TPixelLayer& layer) {
  const TRect location = RoundRect(layer.Location());
  return {location.Left, location.Top};
}

TRect GetFillBounds(const TDocumentData& data, const TPixelLayer& layer) {
  const TRect selection = RoundRect(data.Selection().LocationToLayer(&layer));
  const TPoint origin = GetLayerOrigin(layer);
  // In layer pixels the document starts at minus the origin. For a document 100 wide and a layer
  // at X = 20 it spans -20 to 80, so a selection reaching from 10 to 90 is cut to 10 to 80. The 64
  // bits keep the negation and the subtraction from overflowing.
  const int64_t left = std::max<int64_t>(selection.Left, -int64_t(origin.X));
  const int64_t top = std::max<int64_t>(selection.Top, -int64_t(origin.Y));
  const int64_t right = std::min<int64_t>(selection.Right, int64_t(data.Width()) - origin.X);
  const int64_t bottom = std::min<int64_t>(selection.Bottom, int64_t(data.Height()) - origin.Y);
  if (right < left || bottom < top)
    return {0, 0, 0, 0};
  return {int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
}

std::unique_ptr<TZTKBitmap> CreateFillMask(const TDocumentData& data, TPixelLayer& layer, TPoint pos,
                                           bool contiguous, uint8_t tolerance) {
  const TPoint origin = GetLayerOrigin(layer);
  // Computed in 64 bits and then limited to the 32-bit range, so a far-off point cannot wrap
  // round.
  const TPoint start{Saturated(int64_t(pos.X) - origin.X), Saturated(int64_t(pos.Y) - origin.Y)};
  // Transparent-start matching on: only a transparent start reaches transparent pixels, and
  // then by their alpha alone.
  std::unique_ptr<TZTKBitmap> mask = TBitmapMask::CreateFromPoint(layer.Pixel(), start, GetFillBounds(data, layer),
                                                                   tolerance, false, true, contiguous);
  if (mask && !mask->Empty() && data.Selection().IsPresent())
    AddMaskBitmap(*mask, data.Selection().Mask(), layer.Location(), RoundRect(data.Selection().Location()),
                  TZTKSelectionAddMode::Cut, false);
  return mask;
}
