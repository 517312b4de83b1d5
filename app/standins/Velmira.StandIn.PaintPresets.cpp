/*
 * Gathers a bitmap area's colours into the swatches, adding to the present ones when append is
 * set; a false result leaves them unchanged.
 */
#include "app/standins/Velmira.StandIn.PaintPresets.h"

#include "core/bitmap/Core.Bitmap.ColorCollector.h"

bool TStandInColorSetLibrary::CaptureSwatches(const TZTKBitmap* bitmap, const TRect& area, uint8_t tolerance,
                                              bool append) {
  if (!bitmap || bitmap->Empty() || IntersectRect(area, bitmap->BoundsRect()).IsEmpty())
    return false;
  TColorCollector collector(tolerance, append ? Swatches() : std::vector<TColorRGB8>());
  collector.AddBitmap(*bitmap, area);
  std::vector<TColorRGB8> swatches = collector.TakeSwatches();
  // When nothing was collected, the set becomes one black swatch.
  if (swatches.empty())
    swatches.push_back(TColorRGB8{0, 0, 0});
  SetSwatches(std::move(swatches));
  return true;
}
