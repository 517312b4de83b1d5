#pragma once
// Collects the distinct colours of a bitmap's area into a swatch list: a colour joins the list
// unless a swatch already there lies within the tolerance of it. Each distinct colour is
// tested once (a bit per 24-bit colour remembers those seen), and the test looks only at the
// swatches of the neighbouring cells of a grid as wide as the tolerance, so the time grows
// with the pixels and the distinct colours, not with their product.

#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class TColorCollector {
public:
  // tolerance in percent of a channel's range (0 .. 100, larger values count as 100); the
  // swatches present take part in the test.
  explicit TColorCollector(uint8_t tolerance, std::vector<TColorRGB8> swatches = {});
  // limit: the largest difference per channel (0 .. 255) that counts as near.
  static TColorCollector WithChannelLimit(int32_t limit, std::vector<TColorRGB8> swatches = {});

  // The largest difference, per channel in 0 .. 255, that counts as within the tolerance.
  static int32_t ChannelLimit(uint8_t tolerance);

  void Add(TColorRGB8 color);
  // The pixels of area (clipped to the bitmap) with alpha above 0; 16-bit channels count by
  // their 8-bit value. Raises EBitmapNotImplemented for a format without colour channels.
  void AddBitmap(const TZTKBitmap& bitmap, const TRect& area);
  // count pixels of the format, packed, in that order; the same rules as AddBitmap.
  void AddPixels(const uint8_t* pixels, size_t count, TZTKColorFormat format);
  // Whether AddPixels takes the format.
  static bool HasColorChannels(TZTKColorFormat format);

  const std::vector<TColorRGB8>& Swatches() const { return FSwatches; }
  std::vector<TColorRGB8> TakeSwatches() { return std::move(FSwatches); }

private:
  TColorCollector(int32_t limit, std::vector<TColorRGB8>&& swatches, int);
  bool IsNear(TColorRGB8 color) const;
  uint32_t CellOf(int32_t r, int32_t g, int32_t b) const;
  void Append(TColorRGB8 color);

  int32_t FLimit;
  int32_t FCellSide;
  std::vector<TColorRGB8> FSwatches;
  // One bit per 24-bit colour already tested.
  std::vector<uint64_t> FSeen;
  // The colour added last, which runs of one colour skip.
  TColorRGB8 FLast{};
  bool FAny = false;
  // Swatch indices per cell; used only with a tolerance above 0.
  std::unordered_map<uint32_t, std::vector<uint32_t>> FCells;
};
