#pragma once
// Helpers for the compositing tests: table look-ups by format and mode, and pixel runs of any
// format filled with seeded random channels that favour the alpha values the routines branch on.

#include "engine/composite/ZTK.Composite.h"

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <random>
#include <type_traits>
#include <vector>

TPixelCombineEvent PixelEntry(TZTKColorFormat source, TZTKColorFormat dest, TZTKBlendMode mode);
TLineCombineEvent LineEntry(TZTKColorFormat source, TZTKColorFormat dest, TZTKBlendMode mode);

// Readable format names in test names and failure messages.
const char* FormatName(TZTKColorFormat format);
void PrintTo(TZTKColorFormat format, std::ostream* os);

// Full scale of a format's channels: 255 or 32768.
uint16_t FullOf(TZTKColorFormat format);
bool HasAlpha(TZTKColorFormat format);

// Count pixels of the format as bytes. Each channel is 0 or full a quarter of the time each and
// otherwise anything in 0..full. With outOfRange, 16-bit channels take any 16-bit value.
std::vector<uint8_t> RandomPixels(TZTKColorFormat format, std::size_t count, std::mt19937& random,
                                  bool outOfRange = false);

template <class Px>
constexpr TZTKColorFormat FormatOf() {
  if constexpr (std::is_same_v<Px, TColorGray8>) return TZTKColorFormat::Gray8;
  else if constexpr (std::is_same_v<Px, TColorRGB8>) return TZTKColorFormat::RGB8;
  else if constexpr (std::is_same_v<Px, TColorRGBA8>) return TZTKColorFormat::RGBA8;
  else if constexpr (std::is_same_v<Px, TColorGray16>) return TZTKColorFormat::Gray16;
  else if constexpr (std::is_same_v<Px, TColorRGB16>) return TZTKColorFormat::RGB16;
  else return TZTKColorFormat::RGBA16;
}

// The first weight w (0, step, 2·step, … up to full) at which result(w) leaves the straight
// way from d to the target result(full) by the given levels or more, or steps back towards d;
// -1 when there is none.
template <class Result>
int64_t FirstWeightOffTheWayToTheTarget(Result result, int64_t d, int64_t full, int64_t step, int64_t levels) {
  const int64_t target = result(full), towards = target >= d ? 1 : -1;
  int64_t previous = d;
  for (int64_t w = 0; w <= full; w += step) {
    const int64_t r = result(w), onTheWay = d * (full - w) + target * w;
    if (std::abs(r * full - onTheWay) >= levels * full || (r - previous) * towards < 0) return w;
    previous = r;
  }
  return -1;
}

// The destination pixel b after the pixel-combine entry of (f's format, b's format, mode).
template <class S, class D>
D CombinedPixel(TZTKBlendMode mode, S f, D b, uint16_t master) {
  PixelEntry(FormatOf<S>(), FormatOf<D>(), mode)(&f, &b, master, nullptr);
  return b;
}

// The same through the line-combine entry with a run of one pixel.
template <class S, class D>
D CombinedLine(TZTKBlendMode mode, S f, D b, uint16_t master) {
  LineEntry(FormatOf<S>(), FormatOf<D>(), mode)(&f, &b, 1, master, nullptr);
  return b;
}

// Every pixel b of a run of count after the line-combine entry, with f for every source pixel:
// long runs take the vector paths.
template <class S, class D>
std::vector<D> CombinedRun(TZTKBlendMode mode, S f, D b, uint16_t master, std::size_t count) {
  std::vector<S> src(count, f);
  std::vector<D> dst(count, b);
  LineEntry(FormatOf<S>(), FormatOf<D>(), mode)(src.data(), dst.data(), uint32_t(count), master, nullptr);
  return dst;
}
