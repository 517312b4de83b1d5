/*
 * Turns pixels into a list of distinct colours in which the first of several near ones wins, so
 * the result depends on pixel order. A bitmap is read in packed bands, whose visible pixels become
 * 8-bit colours and pass three filters of rising cost: the previous colour, the seen bits, the
 * search for a near swatch. The cells hold positions in the swatch list, so both grow together.
 */
#include "core/bitmap/Core.Bitmap.ColorCollector.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Rows read at a time: one tile row, so that a band touches each tile once.
constexpr int32_t BandRows = 64;

// The upper bits pick a 64-bit word of the seen set and the low six a bit in it: (1, 2, 3) gives
// 66051, word 1032, bit 3.
uint32_t Key(TColorRGB8 color) { return uint32_t(color.R) << 16 | uint32_t(color.G) << 8 | color.B; }

// Calls add with every pixel of a band whose alpha is above 0, as an 8-bit colour.
template <class TAdd>
void AddBand(const uint8_t* pixels, size_t count, TZTKColorFormat format, TAdd add) {
  switch (format) {
  case TZTKColorFormat::RGB8:
    for (size_t i = 0; i < count; ++i, pixels += 3) add(TColorRGB8{pixels[0], pixels[1], pixels[2]});
    return;
  case TZTKColorFormat::RGBA8:
    for (size_t i = 0; i < count; ++i, pixels += 4)
      if (pixels[3] != 0) add(TColorRGB8{pixels[0], pixels[1], pixels[2]});
    return;
  case TZTKColorFormat::RGB16:
  case TZTKColorFormat::RGBA16: {
    const bool alpha = format == TZTKColorFormat::RGBA16;
    const auto* channels = reinterpret_cast<const uint16_t*>(pixels);
    const size_t step = alpha ? 4 : 3;
    for (size_t i = 0; i < count; ++i, channels += step)
      if (!alpha || Channel16To8[channels[3]] != 0)
        add(TColorRGB8{Channel16To8[channels[0]], Channel16To8[channels[1]], Channel16To8[channels[2]]});
    return;
  }
  default:
    throw EBitmapNotImplemented("The colour format has no colour channels to collect");
  }
}

}  // namespace

TColorCollector::TColorCollector(uint8_t tolerance, std::vector<TColorRGB8> swatches)
    : TColorCollector(ChannelLimit(tolerance), std::move(swatches), 0) {}

// The clamp also protects the cell arithmetic: a limit of -1 would make the cell side 0, a
// divisor.
TColorCollector TColorCollector::WithChannelLimit(int32_t limit, std::vector<TColorRGB8> swatches) {
  return TColorCollector(std::clamp(limit, 0, 255), std::move(swatches), 0);
}

// The unnamed int only tells this overload from the public one. The cell side is computed from
// FLimit, which therefore has to be declared first.
TColorCollector::TColorCollector(int32_t limit, std::vector<TColorRGB8>&& swatches, int)
    : FLimit(limit), FCellSide(FLimit + 1), FSeen((size_t(1) << 24) / 64) {
  // Given swatches are all kept, even equal or near ones; their bits stop the same colours from
  // being appended again.
  for (const TColorRGB8 color : swatches) {
    FSeen[Key(color) >> 6] |= uint64_t(1) << (Key(color) & 63);
    Append(color);
  }
}

int32_t TColorCollector::ChannelLimit(uint8_t tolerance) {
  // Halves to even: 2 % is 5.1, 50 % is 127.5 and so 128.
  const int32_t scaled = int32_t(std::min<uint8_t>(tolerance, 100)) * 255;
  const int32_t whole = scaled / 100, rest = scaled % 100;
  // 10 % is 25.5 and goes up to 26, while 30 % is 76.5 and stays at 76.
  return whole + (rest > 50 || (rest == 50 && whole % 2 == 1) ? 1 : 0);
}

uint32_t TColorCollector::CellOf(int32_t r, int32_t g, int32_t b) const {
  return uint32_t(r / FCellSide) << 16 | uint32_t(g / FCellSide) << 8 | uint32_t(b / FCellSide);
}

void TColorCollector::Append(TColorRGB8 color) {
  // The index is the size before the push, so this line must come first.
  if (FLimit > 0) FCells[CellOf(color.R, color.G, color.B)].push_back(uint32_t(FSwatches.size()));
  FSwatches.push_back(color);
}

bool TColorCollector::IsNear(TColorRGB8 color) const {
  // A swatch within the limit lies in the colour's cell or a neighbouring one, since a cell is
  // one step wider than the limit.
  const int32_t cr = color.R / FCellSide, cg = color.G / FCellSide, cb = color.B / FCellSide;
  // Cells below 0 are cut off because a negative index would wrap in the packed key; one past the
  // last cell is simply not found.
  for (int32_t r = std::max(cr - 1, 0); r <= cr + 1; ++r)
    for (int32_t g = std::max(cg - 1, 0); g <= cg + 1; ++g)
      for (int32_t b = std::max(cb - 1, 0); b <= cb + 1; ++b) {
        const auto found = FCells.find(uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
        if (found == FCells.end()) continue;
        // Sharing a neighbouring cell is not enough: with limit 5, cells 12 ... 17 and 18 ... 23
        // hold values up to 11 apart.
        for (const uint32_t index : found->second) {
          const TColorRGB8 swatch = FSwatches[index];
          if (std::abs(swatch.R - color.R) <= FLimit && std::abs(swatch.G - color.G) <= FLimit &&
              std::abs(swatch.B - color.B) <= FLimit)
            return true;
        }
      }
  return false;
}

void TColorCollector::Add(TColorRGB8 color) {
  const uint32_t key = Key(color);
  uint64_t& word = FSeen[key >> 6];
  const uint64_t bit = uint64_t(1) << (key & 63);
  if (word & bit) return;
  // Set before the nearness test, so a rejected colour is remembered too; adding swatches can't
  // make it acceptable later.
  word |= bit;
  // With no tolerance a near swatch is an equal one, which the seen bit already caught.
  if (FLimit == 0 || !IsNear(color)) Append(color);
}

void TColorCollector::AddBitmap(const TZTKBitmap& bitmap, const TRect& area) {
  const TRect clipped = IntersectRect(area, bitmap.BoundsRect());
  if (clipped.IsEmpty()) return;
  const TZTKColorFormat format = bitmap.ColorFormat();
  const size_t width = size_t(clipped.Width());
  std::vector<uint8_t> band(width * size_t(BandRows) * size_t(BytesPerPixel(format)));
  const TZTKBitmapHelper reader(const_cast<TZTKBitmap&>(bitmap));
  for (int32_t top = clipped.Top; top < clipped.Bottom; top += BandRows) {
    const int32_t bottom = std::min(top + BandRows, clipped.Bottom);
    reader.ReadRect(clipped.Left, top, clipped.Right, bottom, band.data());
    AddPixels(band.data(), width * size_t(bottom - top), format);
  }
}

bool TColorCollector::HasColorChannels(TZTKColorFormat format) {
  return format == TZTKColorFormat::RGB8 || format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGB16 ||
         format == TZTKColorFormat::RGBA16;
}

void TColorCollector::AddPixels(const uint8_t* pixels, size_t count, TZTKColorFormat format) {
  AddBand(pixels, count, format, [this](TColorRGB8 color) {
    // Runs of one colour are common in paintings; skip them without the bit lookup.
    if (FAny && color == FLast) return;
    // Until this is set, FLast holds no real colour and must not swallow an equal first pixel.
    // Both fields outlive the call, so a run continues across bands.
    FAny = true;
    FLast = color;
    Add(color);
  });
}
