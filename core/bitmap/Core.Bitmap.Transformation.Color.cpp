/*
 * Turns a typed pixel into its raw bytes, so that one class can carry a fill of any of eight pixel
 * types and its users need only compare sizes and copy bytes.
 */
#include "core/bitmap/Core.Bitmap.Transformation.Color.h"

#include <cstring>

namespace {

// T must be trivially copyable, as memcpy takes the object's bytes as they lie in memory.
// sizeof(T) becomes Bpp, which tells pixel sizes apart but not two types of equal size.
template <class T>
std::vector<uint8_t> BytesOf(const T& value) {
  std::vector<uint8_t> bytes(sizeof(T));
  std::memcpy(bytes.data(), &value, sizeof(T));
  return bytes;
}

}  // namespace

TBitmapTransformColor::TBitmapTransformColor(TColorGray8 value) : FValue(BytesOf(value)) {}
TBitmapTransformColor::TBitmapTransformColor(const TColorRGB8& value) : FValue(BytesOf(value)) {}
TBitmapTransformColor::TBitmapTransformColor(const TColorRGBA8& value) : FValue(BytesOf(value)) {}
TBitmapTransformColor::TBitmapTransformColor(const TColorImp8& value) : FValue(BytesOf(value)) {}
TBitmapTransformColor::TBitmapTransformColor(TColorGray16 value) : FValue(BytesOf(value)) {}
TBitmapTransformColor::TBitmapTransformColor(const TColorRGB16& value) : FValue(BytesOf(value)) {}
TBitmapTransformColor::TBitmapTransformColor(const TColorRGBA16& value) : FValue(BytesOf(value)) {}
TBitmapTransformColor::TBitmapTransformColor(const TColorImp16& value) : FValue(BytesOf(value)) {}
