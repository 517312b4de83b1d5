/*
 * Picks a colour from the active layer or the whole document, as a single pixel or as the average
 * of a square around it. Everything goes through PickPixel, which delivers 16 bits per channel and
 * reports fully transparent pixels as not picked.
 */
#include "tools/Velmira.Tools.Dropper.Picker.h"

#include "document/Core.DocumentData.h"
#include "document/Velmira.DocumentColorPicker.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <array>

bool PickPixel(const TDocumentData& data, TPoint pos, bool allLayer, TColorRGBA16& color) {
  TDocumentColorPickerColor picked = TDocumentColorPickerColor::Create(data.Mode());
  const bool read = allLayer ? PickDocumentColor(data, pos.X, pos.Y, picked)
                             : PickLayerColor(data.Layer().Active(), pos.X, pos.Y, picked);
  if (!read)
    return false;
  switch (picked.Mode) {
    case TZTKColorMode::RGB8: {
      const TColorRGBA8 c = picked.ToColorRGBA8();
      // 8-bit channels are widened through the table, in the order blue, green, red, alpha.
      color = {Channel8To16[c.B], Channel8To16[c.G], Channel8To16[c.R], Channel8To16[c.A]};
      break;
    }
    case TZTKColorMode::RGB16: color = picked.ToColorRGBA16(); break;
    default: return false;
  }
  return color.A > 0;
}

bool PickAverage(const TDocumentData& data, TPoint pos, bool allLayer, int32_t lo, int32_t hi, TColorRGBA16& color) {
  std::array<uint64_t, 4> sums{};
  uint64_t count = 0;
  for (int64_t dy = lo; dy <= hi; ++dy) {
    for (int64_t dx = lo; dx <= hi; ++dx) {
      // Computed in 64 bits: at X = INT32_MAX an offset of 1 would overflow 32 bits; here it is
      // just skipped.
      const int64_t x = pos.X + dx, y = pos.Y + dy;
      if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX)
        continue;
      TColorRGBA16 sample;
      if (!PickPixel(data, {int32_t(x), int32_t(y)}, allLayer, sample))
        continue;
      sums[0] += sample.B;
      sums[1] += sample.G;
      sums[2] += sample.R;
      sums[3] += sample.A;
      ++count;
    }
  }
  if (count == 0)
    return false;
  // Divides by the pixels actually read: if 5 of 9 fail or are transparent, the sums are divided
  // by 4.
  color = {uint16_t(sums[0] / count), uint16_t(sums[1] / count), uint16_t(sums[2] / count), uint16_t(sums[3] / count)};
  return color.A > 0;
}

bool PickOne(const TDocumentData& data, TPoint pos, bool allLayer, TColorRGBA16& color) {
  return PickPixel(data, pos, allLayer, color);
}

bool PickThree(const TDocumentData& data, TPoint pos, bool allLayer, TColorRGBA16& color) {
  // Offsets -1 to 1 cover 3 by 3 pixels.
  return PickAverage(data, pos, allLayer, -1, 1, color);
}

bool PickFive(const TDocumentData& data, TPoint pos, bool allLayer, TColorRGBA16& color) {
  return PickAverage(data, pos, allLayer, -2, 2, color);
}
