#pragma once
// Small helpers of the bitmap algorithm tests: bitmaps filled from plain pixel arrays and read
// back whole, over a started engine.

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <cstring>
#include <vector>

// A bitmap of Format whose pixels are the packed Pixels (width x height of them).
template <class T>
void FillBitmap(TZTKBitmap& bitmap, int32_t width, int32_t height, TZTKColorFormat format, const std::vector<T>& pixels) {
  bitmap.SetSize(width, height, format);
  TZTKBitmapHelper(bitmap).WriteRect(0, 0, width, height, pixels.data());
}

// The whole bitmap as packed values of T (T being a channel or a pixel record).
template <class T>
std::vector<T> BitmapValues(TZTKBitmap& bitmap) {
  std::vector<uint8_t> bytes(static_cast<size_t>(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
  std::vector<T> values(bytes.size() / sizeof(T));
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
  return values;
}
