/*
 * Checks conversion between 8-bit channels, full at 255, and 16-bit channels, full at 32768.
 * Single colours, impasto values and whole buffers go through the block that Convert() returns,
 * between Begin and End, with no document open. A result of 0 means converted and -2 means the
 * arguments were refused.
 */
#include "plugins/blocks/Velmira.PluginHost.ConvertBlock.h"

#include "tests/plugins/blocks/PixelBlocksTestKit.h"

#include <cmath>
#include <limits>

using PluginConvertBlock = TPixelBlocksTest;

TEST_F(PluginConvertBlock, ChannelsConvertByTheEnginesTables) {
  Begin(nullptr);
  TPluginConvertBlock& convert = Convert();
  EXPECT_EQ(convert.BlockVersion, 1);
  struct TCase {
    uint8_t value8;
    uint16_t value16;
  };
  // The scale is 32768 / 255, about 128.502, so 1 becomes 128.502 and rounds to 129, while 128
  // becomes 16448.25 and rounds to 16448.
  const TCase wide[] = {{0, 0}, {1, 129}, {128, 16448}, {255, 32768}};
  for (const TCase& c : wide) {
    TColorGray16 out = 0;
    ASSERT_EQ(convert.Gray8To16(&c.value8, &out), 0);
    EXPECT_EQ(out, c.value16) << int(c.value8);
  }
  // Going down, 64 * 255 / 32768 is 0.498 and gives 0, while 65 gives 0.506 and so 1. The middle,
  // 16384, is exactly 127.5 and goes up to 128. Anything above 32768 is held at 255 and must not
  // wrap.
  const TCase narrow[] = {{255, 32768}, {0, 64}, {1, 65}, {128, 16384}, {255, 32769}, {255, 65535}};
  for (const TCase& c : narrow) {
    TColorGray8 out = 0;
    ASSERT_EQ(convert.Gray16To8(&c.value16, &out), 0);
    EXPECT_EQ(out, c.value8) << c.value16;
  }
  // Every 8-bit value against the formula.
  for (int v = 0; v < 256; ++v) {
    const TColorGray8 in = uint8_t(v);
    TColorGray16 out = 0;
    convert.Gray8To16(&in, &out);
    EXPECT_EQ(out, uint16_t(std::nearbyint(v * 32768.0 / 255))) << v;
  }
  const TColorRGB8 rgb{0, 128, 255};
  TColorRGB16 rgb16{};
  ASSERT_EQ(convert.RGB8To16(&rgb, &rgb16), 0);
  EXPECT_EQ(rgb16.B, 0);
  EXPECT_EQ(rgb16.G, 16448);
  EXPECT_EQ(rgb16.R, 32768);
  // The alpha of 40000 lies above full scale, so it shows the clamp in a whole colour too.
  const TColorRGBA16 rgba16{32768, 16384, 65, 40000};
  TColorRGBA8 rgba{};
  ASSERT_EQ(convert.RGBA16To8(&rgba16, &rgba), 0);
  EXPECT_EQ((std::array<int, 4>{rgba.B, rgba.G, rgba.R, rgba.A}), (std::array<int, 4>{255, 128, 1, 255}));
  const TColorImp8 imp{128, 1, 255};
  TColorImp16 imp16{};
  ASSERT_EQ(convert.Impasto8To16(&imp, &imp16), 0);
  EXPECT_EQ((std::array<int, 3>{imp16.X, imp16.Y, imp16.M}), (std::array<int, 3>{16448, 129, 32768}));
  TColorImp8 back{};
  ASSERT_EQ(convert.Impasto16To8(&imp16, &back), 0);
  EXPECT_EQ((std::array<int, 3>{back.X, back.Y, back.M}), (std::array<int, 3>{128, 1, 255}));
  End();
}

TEST_F(PluginConvertBlock, BuffersCountChannelValues) {
  Begin(nullptr);
  TPluginConvertBlock& convert = Convert();
  const uint8_t in[30] = {0, 1, 128, 255};
  // One element more than is converted: the marker in out[30] would be overwritten if the count
  // meant pixels or bytes.
  uint16_t out[31];
  std::fill(std::begin(out), std::end(out), 0xEEEE);
  ASSERT_EQ(convert.Buffer8To16(in, out, 30), 0);
  EXPECT_EQ(out[2], 16448);
  EXPECT_EQ(out[3], 32768);
  EXPECT_EQ(out[30], 0xEEEE) << "Count counts channel values";
  uint8_t narrowed[30];
  ASSERT_EQ(convert.Buffer16To8(out, narrowed, 30), 0);
  EXPECT_EQ(std::vector<uint8_t>(narrowed, narrowed + 4), std::vector<uint8_t>(in, in + 4));
  // Zero is refused like a negative count, and the refusal must come before any write: out[0] is
  // still 0 afterwards.
  for (int32_t count : {0, -1, std::numeric_limits<int32_t>::min()}) {
    EXPECT_EQ(convert.Buffer8To16(in, out, count), -2);
    EXPECT_EQ(convert.Buffer16To8(out, narrowed, count), -2);
    EXPECT_EQ(convert.Impasto8ToRGB8(in, narrowed, count), -2);
  }
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(convert.Buffer8To16(nullptr, out, 3), -2);
  EXPECT_EQ(convert.Buffer16To8(out, nullptr, 3), -2);
  EXPECT_EQ(convert.Gray8To16(nullptr, out), -2);
  EXPECT_EQ(convert.RGBA16To8(nullptr, nullptr), -2);
  EXPECT_EQ(convert.Impasto16ToRGBA16(nullptr, out, 1), -2);
  End();
}

TEST_F(PluginConvertBlock, LightingWithoutADocumentChangesNothing) {
  Begin(nullptr);
  const TColorImp8 depth[2] = {{200, 10, 255}, {0, 255, 255}};
  TColorRGB8 colour[2] = {{10, 20, 30}, {40, 50, 60}};
  EXPECT_EQ(Convert().Impasto8ToRGB8(depth, colour, 2), 0);
  EXPECT_EQ(colour[0].B, 10);
  EXPECT_EQ(colour[1].R, 60);
  End();
}
