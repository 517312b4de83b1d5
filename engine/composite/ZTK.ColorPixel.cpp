/*
 * Turns an RGBA colour into the bytes of one pixel and repeats those bytes over a run. Both
 * PixelOf overloads go through one template, which compares the requested format with the four of
 * their own channel width. ConvertedPixelOf narrows a 16-bit colour first where the format needs
 * it, and the resulting TZTKPixel is what FillPixels takes.
 */
#include "engine/composite/ZTK.ColorPixel.h"

#include "engine/base/ZTK.LowLevel.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>
#include <cstring>

namespace {

// The shapes shared by both channel widths.
template <class TColor, class TGray, class TRGB, class TImp>
TZTKPixel Shape(const TColor& c, TZTKColorFormat format, TZTKColorFormat gray,
                TZTKColorFormat rgb, TZTKColorFormat rgba, TZTKColorFormat impasto) {
  if (format == gray) {
    return PixelFromRecord(TGray(c.R));
  }
  if (format == rgb) {
    return PixelFromRecord(TRGB{c.B, c.G, c.R});
  }
  if (format == rgba) {
    return PixelFromRecord(c);
  }
  if (format == impasto) {
    return PixelFromRecord(TImp{c.R, c.G, c.B});
  }
  // With Size 0, FillPixels computes a total of 0 and writes nothing.
  return {};
}

}  // namespace

TZTKPixel PixelOf(const TColorRGBA8& color, TZTKColorFormat format) {
  using F = TZTKColorFormat;
  return Shape<TColorRGBA8, TColorGray8, TColorRGB8, TColorImp8>(color, format, F::Gray8, F::RGB8,
                                                                 F::RGBA8, F::Impasto8);
}

TZTKPixel PixelOf(const TColorRGBA16& color, TZTKColorFormat format) {
  using F = TZTKColorFormat;
  return Shape<TColorRGBA16, TColorGray16, TColorRGB16, TColorImp16>(
      color, format, F::Gray16, F::RGB16, F::RGBA16, F::Impasto16);
}

TZTKPixel ConvertedPixelOf(const TColorRGBA16& color, TZTKColorFormat format) {
  if (ColorModeOf(format) != TZTKColorMode::RGB8) {
    return PixelOf(color, format);
  }
  // Alpha goes through the same table as the colours: 32768 becomes 255, 16448 becomes 128.
  const TColorRGBA8 narrow{Channel16To8[color.B], Channel16To8[color.G], Channel16To8[color.R],
                           Channel16To8[color.A]};
  return PixelOf(narrow, format);
}

void FillPixels(uint8_t* dest, std::size_t count, const TZTKPixel& pixel) {
  if (pixel.Size == 1) {
    std::memset(dest, pixel.Bytes[0], count);
    return;
  }
  if (pixel.Size == 4) {
    uint32_t word = 0;
    std::memcpy(&word, pixel.Bytes.data(), 4);
    FillLongword(dest, count, word);
    return;
  }
  // An empty run has to leave here, because the first copy below writes a whole pixel
  // unconditionally.
  if (count == 0) {
    return;
  }
  // One pixel, then the filled part copied onto the rest, doubling: a few large copies
  // instead of one small copy per pixel.
  const std::size_t total = count * std::size_t(pixel.Size);
  std::memcpy(dest, pixel.Bytes.data(), std::size_t(pixel.Size));
  // Three-byte pixels with count 5 give total 15: filled runs 3, 6, 12, and the last copy is cut
  // to 3 bytes. No copy exceeds filled, so source and target never overlap.
  for (std::size_t filled = std::size_t(pixel.Size); filled < total; filled *= 2) {
    std::memcpy(dest + filled, dest, std::min(filled, total - filled));
  }
}
