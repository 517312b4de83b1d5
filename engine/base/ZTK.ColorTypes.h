#pragma once
// Pixel formats, colour modes and pixel records of the tiled image engine.
// Every map, tile and compositing routine is written for one of these formats.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "pixel records assume little-endian memory order");

// The ordinal of a format indexes the compositing tables: keep the order.
enum class TZTKColorFormat : uint8_t {
  None,
  Gray8,
  RGB8,
  RGBA8,
  Impasto8,
  Gray16,
  RGB16,
  RGBA16,
  Impasto16,
};

inline constexpr std::size_t ZTKColorFormatCount = 9;

// The colour mode of a document; all its layers use formats of that mode.
enum class TZTKColorMode : uint8_t { None, RGB8, RGB16 };

// Bytes per pixel of each format, indexed by the format's ordinal.
inline constexpr std::array<int, ZTKColorFormatCount> ZTKBytesPerPixel = {0, 1, 3, 4, 3, 2, 6, 8, 6};

// The single mapping from format to pixel size; values outside the enumeration give 0.
int BytesPerPixel(TZTKColorFormat format);

// RGB8 for the 8-bit formats, RGB16 for the 16-bit ones, None for None and unknown values.
TZTKColorMode ColorModeOf(TZTKColorFormat format);

// Full intensity of a channel: 255 for 8 bits, 32768 (not 65535) for 16 bits.
inline constexpr uint8_t ZTKChannel8Full = 255;
inline constexpr uint16_t ZTKChannel16Full = 32768;

// Pixel records: packed, fields in memory order.
using TColorGray8 = uint8_t;
using pColorGray8 = TColorGray8*;
using pColorGray8Array = TColorGray8*;  // an open run of gray pixels

using TColorGray16 = uint16_t;
using pColorGray16 = TColorGray16*;
using TArrayOfColorGray16 = std::vector<TColorGray16>;

struct TColorRGB8 {
  uint8_t B, G, R;
  friend bool operator==(const TColorRGB8&, const TColorRGB8&) = default;
};
using pColorRGB8 = TColorRGB8*;

struct TColorRGB16 {
  uint16_t B, G, R;
  friend bool operator==(const TColorRGB16&, const TColorRGB16&) = default;
};
using pColorRGB16 = TColorRGB16*;

// Read as one little-endian 32-bit word, A is the top byte (0xAARRGGBB).
struct TColorRGBA8 {
  uint8_t B, G, R, A;
  friend bool operator==(const TColorRGBA8&, const TColorRGBA8&) = default;
};
using pColorRGBA8 = TColorRGBA8*;

struct TColorRGBA16 {
  uint16_t B, G, R, A;
  friend bool operator==(const TColorRGBA16&, const TColorRGBA16&) = default;
};
using pColorRGBA16 = TColorRGBA16*;

// Impasto relief: X and Y slopes and the depth M; a colour poured in sends R to X, G to Y, B to M.
struct TColorImp8 {
  uint8_t X, Y, M;
  friend bool operator==(const TColorImp8&, const TColorImp8&) = default;
};
using pColorImp8 = TColorImp8*;

struct TColorImp16 {
  uint16_t X, Y, M;
  friend bool operator==(const TColorImp16&, const TColorImp16&) = default;
};
using pColorImp16 = TColorImp16*;

struct TColorHSL {
  float H, S, L;
  friend bool operator==(const TColorHSL&, const TColorHSL&) = default;
};
using pColorHSL = TColorHSL*;

static_assert(sizeof(TColorRGB8) == 3 && sizeof(TColorRGBA8) == 4 && sizeof(TColorImp8) == 3);
static_assert(sizeof(TColorRGB16) == 6 && sizeof(TColorRGBA16) == 8 && sizeof(TColorImp16) == 6);
static_assert(sizeof(TColorHSL) == 12);
