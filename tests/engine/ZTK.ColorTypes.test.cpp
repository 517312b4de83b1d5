/*
 * Pins down the numeric and memory layout of the pixel types: ordinals, bytes per pixel, colour
 * modes, record sizes and channel order. One table drives the format checks, and the record tests
 * compare the structs with the same BytesPerPixel values. Code that copies pixels as raw bytes
 * depends on these layouts, so a failure here means that stored or shared pixel data would be read
 * differently.
 */
#include "engine/base/ZTK.ColorTypes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct TFormatCase {
  const char* name;
  TZTKColorFormat format;
  int ordinal;
  int bytesPerPixel;
  TZTKColorMode mode;
};

// The mode tells only the channel depth: gray and impasto formats of 8 bits also answer RGB8.
// Impasto has three channels, so it needs 3 or 6 bytes, like RGB.
constexpr TFormatCase kFormatCases[] = {
    {"None", TZTKColorFormat::None, 0, 0, TZTKColorMode::None},
    {"Gray8", TZTKColorFormat::Gray8, 1, 1, TZTKColorMode::RGB8},
    {"RGB8", TZTKColorFormat::RGB8, 2, 3, TZTKColorMode::RGB8},
    {"RGBA8", TZTKColorFormat::RGBA8, 3, 4, TZTKColorMode::RGB8},
    {"Impasto8", TZTKColorFormat::Impasto8, 4, 3, TZTKColorMode::RGB8},
    {"Gray16", TZTKColorFormat::Gray16, 5, 2, TZTKColorMode::RGB16},
    {"RGB16", TZTKColorFormat::RGB16, 6, 6, TZTKColorMode::RGB16},
    {"RGBA16", TZTKColorFormat::RGBA16, 7, 8, TZTKColorMode::RGB16},
    {"Impasto16", TZTKColorFormat::Impasto16, 8, 6, TZTKColorMode::RGB16},
};

}  // namespace

TEST(ZTKColorFormat, OrdinalsBytesPerPixelAndModesFollowTheTable) {
  // Stops compilation when a format is added without a row in the table.
  static_assert(std::size(kFormatCases) == ZTKColorFormatCount);
  for (const TFormatCase& c : kFormatCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.format), c.ordinal);
    EXPECT_EQ(BytesPerPixel(c.format), c.bytesPerPixel);
    EXPECT_EQ(ColorModeOf(c.format), c.mode);
  }
}

TEST(ZTKColorFormat, ValuesOutsideTheTableHaveNoPixelSizeAndNoMode) {
  // 9 is the first ordinal after Impasto16, which is 8.
  for (int ordinal : {9, 42, 255}) {
    SCOPED_TRACE(ordinal);
    EXPECT_EQ(BytesPerPixel(static_cast<TZTKColorFormat>(ordinal)), 0);
    EXPECT_EQ(ColorModeOf(static_cast<TZTKColorFormat>(ordinal)), TZTKColorMode::None);
  }
}

TEST(ZTKColorMode, OrdinalsAreStable) {
  EXPECT_EQ(static_cast<int>(TZTKColorMode::None), 0);
  EXPECT_EQ(static_cast<int>(TZTKColorMode::RGB8), 1);
  EXPECT_EQ(static_cast<int>(TZTKColorMode::RGB16), 2);
}

TEST(ZTKPixelRecords, SizesMatchBytesPerPixel) {
  // Equal sizes prove that the compiler adds no padding. RGB8 must take exactly 3 bytes, or rows
  // of packed pixels would drift by a byte per pixel.
  EXPECT_EQ(sizeof(TColorGray8), size_t(BytesPerPixel(TZTKColorFormat::Gray8)));
  EXPECT_EQ(sizeof(TColorRGB8), size_t(BytesPerPixel(TZTKColorFormat::RGB8)));
  EXPECT_EQ(sizeof(TColorRGBA8), size_t(BytesPerPixel(TZTKColorFormat::RGBA8)));
  EXPECT_EQ(sizeof(TColorImp8), size_t(BytesPerPixel(TZTKColorFormat::Impasto8)));
  EXPECT_EQ(sizeof(TColorGray16), size_t(BytesPerPixel(TZTKColorFormat::Gray16)));
  EXPECT_EQ(sizeof(TColorRGB16), size_t(BytesPerPixel(TZTKColorFormat::RGB16)));
  EXPECT_EQ(sizeof(TColorRGBA16), size_t(BytesPerPixel(TZTKColorFormat::RGBA16)));
  EXPECT_EQ(sizeof(TColorImp16), size_t(BytesPerPixel(TZTKColorFormat::Impasto16)));
}

TEST(ZTKPixelRecords, RGBA8ReadAsWordHasAlphaInTheTopByte) {
  const TColorRGBA8 pixel{0x11, 0x22, 0x33, 0x44};
  uint32_t word = 0;
  // Copied with memcpy because reading the struct through a uint32_t pointer would break the
  // aliasing rules. On a little-endian machine the first channel, 0x11, lands in the lowest byte.
  std::memcpy(&word, &pixel, sizeof word);
  EXPECT_EQ(word, 0x44332211u);
}

TEST(ZTKPixelRecords, SixteenBitChannelsLieInMemoryOrderLittleEndian) {
  const TColorRGBA16 pixel{0x0102, 0x0304, 0x0506, 0x8000};
  const uint8_t expected[] = {0x02, 0x01, 0x04, 0x03, 0x06, 0x05, 0x00, 0x80};
  EXPECT_EQ(std::memcmp(&pixel, expected, sizeof expected), 0);
  const TColorImp16 relief{1, 2, 3};
  const uint8_t expectedRelief[] = {1, 0, 2, 0, 3, 0};
  EXPECT_EQ(std::memcmp(&relief, expectedRelief, sizeof expectedRelief), 0);
}

TEST(ZTKPixelRecords, ChannelFullValues) {
  EXPECT_EQ(ZTKChannel8Full, 255);
  // Full intensity in 16 bits is 32768, not 65535, so dividing by it is a shift by 15.
  EXPECT_EQ(ZTKChannel16Full, 0x8000);
}
