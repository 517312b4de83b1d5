#pragma once
// The fill colour of a bitmap transformation, kept as the raw bytes of one pixel; it must be
// given in the format of the bitmaps it is used with.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>
#include <vector>

class TBitmapTransformColor {
public:
  TBitmapTransformColor() = default;
  explicit TBitmapTransformColor(TColorGray8 value);
  explicit TBitmapTransformColor(const TColorRGB8& value);
  explicit TBitmapTransformColor(const TColorRGBA8& value);
  explicit TBitmapTransformColor(const TColorImp8& value);
  explicit TBitmapTransformColor(TColorGray16 value);
  explicit TBitmapTransformColor(const TColorRGB16& value);
  explicit TBitmapTransformColor(const TColorRGBA16& value);
  explicit TBitmapTransformColor(const TColorImp16& value);

  int32_t Bpp() const { return static_cast<int32_t>(FValue.size()); }
  const uint8_t* Value() const { return FValue.data(); }
  bool Valid() const { return !FValue.empty(); }

private:
  std::vector<uint8_t> FValue;
};
