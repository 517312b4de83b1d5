/*
 * Reads the square around a point from the bitmap's tiles in one block, sums its pixels on the
 * 16-bit scale and divides by the number of pixels counted. The bitmap's colour format picks the
 * pixel type, and the sums run in 64 bits.
 */
#include "paintcore/Core.PaintCore.ColorPicker.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

struct TSums {
  uint64_t B = 0, G = 0, R = 0, A = 0, Count = 0;
  void Add(uint32_t b, uint32_t g, uint32_t r, uint32_t a) {
    B += b;
    G += g;
    R += r;
    A += a;
    ++Count;
  }
};

// The buffer must hold pixels packed without row padding, sizeof(P) bytes apart. Copying each one
// out avoids reading raw bytes through a P pointer.
template <class P, class Add>
void Visit(const uint8_t* data, std::size_t pixels, Add add) {
  for (std::size_t i = 0; i < pixels; ++i) {
    P p;
    std::memcpy(&p, data + i * sizeof(P), sizeof(P));
    add(p);
  }
}

}  // namespace

bool PaintCoreSampleAverageColor(const TZTKBitmap& bitmap, int32_t x, int32_t y, int32_t radius, TColorRGBA16& color) {
  color = {0, 0, 0, 0};
  TZTKTileManager* tiles = bitmap.TileManager();
  const int64_t w = bitmap.Width(), h = bitmap.Height();
  if (tiles == nullptr || w <= 0 || h <= 0) return false;
  // Widening to 64 bits first keeps x - radius and x + radius from overflowing. With x = 5, radius
  // = 2 and a wide bitmap, x1 = 3 and x2 = 7, so columns 3 to 6 are read.
  const auto x1 = static_cast<int32_t>(std::clamp<int64_t>(int64_t(x) - radius, 0, w - 1));
  const auto x2 = static_cast<int32_t>(std::clamp<int64_t>(int64_t(x) + radius, 0, w - 1));
  const auto y1 = static_cast<int32_t>(std::clamp<int64_t>(int64_t(y) - radius, 0, h - 1));
  const auto y2 = static_cast<int32_t>(std::clamp<int64_t>(int64_t(y) + radius, 0, h - 1));
  // Radius 0, or a square wholly off the bitmap, clamps both ends to the same value and ends here.
  if (x2 - x1 <= 0 || y2 - y1 <= 0) return false;
  const int32_t bpp = bitmap.Bpp();
  const std::size_t pixels = std::size_t(x2 - x1) * std::size_t(y2 - y1);
  // Every byte is overwritten by the read: no clearing of up to 200 x 200 pixels per dab.
  const std::unique_ptr<uint8_t[]> data(new uint8_t[pixels * std::size_t(bpp)]);
  tiles->ReadTileData(x1, y1, x2 - 1, y2 - 1, data.get(), (x2 - x1) * bpp);
  TSums s;
  switch (bitmap.ColorFormat()) {
    case TZTKColorFormat::RGB8:
      Visit<TColorRGB8>(data.get(), pixels, [&](const TColorRGB8& p) {
        s.Add(Channel8To16[p.B], Channel8To16[p.G], Channel8To16[p.R], 32768);
      });
      break;
    case TZTKColorFormat::RGBA8:
      Visit<TColorRGBA8>(data.get(), pixels, [&](const TColorRGBA8& p) {
        // A skipped pixel also stays out of Count, so one opaque pixel among three transparent
        // ones averages to full alpha, not a quarter.
        if (p.A != 0) s.Add(Channel8To16[p.B], Channel8To16[p.G], Channel8To16[p.R], Channel8To16[p.A]);
      });
      break;
    case TZTKColorFormat::RGB16:
      Visit<TColorRGB16>(data.get(), pixels, [&](const TColorRGB16& p) { s.Add(p.B, p.G, p.R, 32768); });
      break;
    case TZTKColorFormat::RGBA16:
      Visit<TColorRGBA16>(data.get(), pixels, [&](const TColorRGBA16& p) {
        if (p.A != 0) s.Add(p.B, p.G, p.R, p.A);
      });
      break;
    // Other formats add nothing, so Count stays 0 and the call returns false.
    default:
      break;
  }
  if (s.Count == 0) return false;
  color = {static_cast<uint16_t>(s.B / s.Count), static_cast<uint16_t>(s.G / s.Count),
           static_cast<uint16_t>(s.R / s.Count), static_cast<uint16_t>(s.A / s.Count)};
  return true;
}
