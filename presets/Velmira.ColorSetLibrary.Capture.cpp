/*
 * Clips the area, turns the tolerance into a whole channel limit and feeds the pixels block by
 * block to a colour collector, which holds the swatch list during the scan and hands it back
 * afterwards.
 */
#include "presets/Velmira.ColorSetLibrary.Capture.h"

#include "core/bitmap/Core.Bitmap.ColorCollector.h"
#include "engine/ZTK.BitmapHelper.h"
#include "presets/Velmira.ColorSetLibrary.ACOFileFormat.h"

#include <algorithm>
#include <cmath>

TColorSetCapture::TColorSetCapture(std::vector<TColorRGB8>& swatches) : FSwatches(swatches) {}

int32_t TColorSetCapture::ChannelLimit(uint8_t tolerance) {
  // A whole difference is within the single-precision threshold up to its floor.
  const float threshold = std::min(1.0f, float(tolerance) / 200.0f) * 150.0f;
  // Tolerance 50 gives 37.5, so 37; from 200 upwards it stays at 150. At 0 only identical colours
  // count as near.
  return int32_t(std::floor(threshold));
}

void TColorSetCapture::Capture(const TZTKBitmap& bitmap, const TRect& area, uint8_t tolerance, bool append) {
  if (!append)
    FSwatches.clear();
  const TRect clipped = IntersectRect(area, bitmap.BoundsRect());
  if (!clipped.IsEmpty() && TColorCollector::HasColorChannels(bitmap.ColorFormat()))
    CaptureArea(bitmap, clipped, ChannelLimit(tolerance));
  // This also covers an area wholly outside the bitmap, so the caller never gets an empty list.
  if (FSwatches.empty())
    FSwatches.push_back({0, 0, 0});
}

void TColorSetCapture::CaptureArea(const TZTKBitmap& bitmap, const TRect& area, int32_t limit) {
  // The existing swatches move into the collector, so new pixels are compared with them too.
  // FSwatches must not be used until TakeSwatches returns the list.
  TColorCollector collector = TColorCollector::WithChannelLimit(limit, std::move(FSwatches));
  const TZTKColorFormat format = bitmap.ColorFormat();
  std::vector<uint8_t> block(size_t(BlockSize) * BlockSize * size_t(BytesPerPixel(format)));
  const TZTKBitmapHelper reader(const_cast<TZTKBitmap&>(bitmap));
  // The limit is tested between blocks only, so one block can push the list past it; the trim at
  // the end makes up for that.
  for (int32_t top = area.Top; top < area.Bottom && collector.Swatches().size() < size_t(ACOMaxEntries);
       top += BlockSize) {
    const int32_t bottom = std::min(top + BlockSize, area.Bottom);
    for (int32_t left = area.Left; left < area.Right && collector.Swatches().size() < size_t(ACOMaxEntries);
         left += BlockSize) {
      const int32_t right = std::min(left + BlockSize, area.Right);
      reader.ReadRect(left, top, right, bottom, block.data());
      // Edge blocks are smaller: an area 100 wide is read as 64 and then 36 columns. The count
      // must match the rectangle just read, or leftovers of the previous block would be added as
      // colours.
      collector.AddPixels(block.data(), size_t(right - left) * size_t(bottom - top), format);
    }
  }
  FSwatches = collector.TakeSwatches();
  // Colours are only ever appended, so the first ones kept are those a stop at the limit keeps.
  if (FSwatches.size() > size_t(ACOMaxEntries))
    FSwatches.resize(size_t(ACOMaxEntries));
}
