/*
 * Checks that a gradient can recolour a layer by luminance, dark pixels taking the start colour
 * and bright ones the end colour. Layer makes a document with one pixel layer in a chosen mode,
 * the tests write known pixels into it, and Map runs the mapper on the active layer. The lookup
 * tables are also tested alone, since their size and format depend on the colour mode. The last
 * test runs the mapping inside a history entry, with a selection in place.
 */
#include "document/Core.Gradient.Mapper.h"

#include "document/Core.History.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.Layer.Iterator.h"
#include "tests/document/Core.DocumentPixels.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

namespace {

// Channels here run from 0 to 32768, not 65535. Read with the names, the values stand in the order
// blue, green, red, alpha, and in the 8-bit table Blue16 becomes {255, 0, 0, 255}.
constexpr TColorRGBA16 Blue16{32768, 0, 0, 32768}, Yellow16{0, 32768, 32768, 32768};

class GradientMapperTest : public TDocumentTest {
protected:
  // Replaces the document, so a layer pointer from an earlier call must not be used afterwards.
  TPixelLayer* Layer(TZTKColorMode mode, TZTKColorFormat format, int32_t width = 4, int32_t height = 1) {
    NewDocument(width, height, mode);
    Layers().NewPixel(QStringLiteral("Layer"), width, height, format, {0, 0, 0, 0}, 100, {}, TZTKBlendMode::Blend,
                      false, -1);
    return Layers().Active();
  }
  // Works on the active layer, so a test must have the layer it means active. False means the
  // mapper refused it.
  bool Map(const TGradientData& gradient) {
    return TGradientMapper(*Doc, Layers().ActiveIndex()).Map(gradient, Blue16, Yellow16);
  }
};

TEST_F(GradientMapperTest, TablesSampleTheGradientFromStartToEnd) {
  for (TZTKColorMode mode : {TZTKColorMode::RGB8, TZTKColorMode::RGB16}) {
    TZTKBuffer table;
    table.SetSize(TGradientMapper::LookupSize(mode), 1, TGradientMapper::LookupFormat(mode));
    TGradientMapper::BuildLookupTable(table, TGradientData::CreateDefault(), Blue16, Yellow16);
    if (mode == TZTKColorMode::RGB8) {
      ASSERT_EQ(table.Width(), 256);
      EXPECT_EQ(*reinterpret_cast<TColorRGBA8*>(table.GetPixelPtr(0, 0)), (TColorRGBA8{255, 0, 0, 255}));
      EXPECT_EQ(*reinterpret_cast<TColorRGBA8*>(table.GetPixelPtr(255, 0)), (TColorRGBA8{0, 255, 255, 255}));
    } else {
      // A 16-bit channel has 32769 possible values, 0 to 32768 inclusive, and the table holds one
      // entry for each.
      ASSERT_EQ(table.Width(), 32769);
      EXPECT_EQ(*reinterpret_cast<TColorRGBA16*>(table.GetPixelPtr(32768, 0)), Yellow16);
      // The end colour is reached one entry early: 32767 and 32768 both hold exactly Yellow16.
      EXPECT_EQ(*reinterpret_cast<TColorRGBA16*>(table.GetPixelPtr(32767, 0)), Yellow16);
    }
  }
  TZTKBuffer gray;
  gray.SetSize(256, 1, TZTKColorFormat::Gray8);
  // A table in a format other than the mapper's own is refused with an exception; FAIL is reached
  // only when none is thrown.
  try {
    TGradientMapper::BuildLookupTable(gray, TGradientData::CreateDefault(), Blue16, Yellow16);
    FAIL();
  } catch (const EArgumentError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Invalid LUT color format"));
  }
}

TEST_F(GradientMapperTest, MapsEightBitPixelsByLuminance) {
  TPixelLayer* layer = Layer(TZTKColorMode::RGB8, TZTKColorFormat::RGBA8);
  // White and black hit the two ends of the table. The third pixel has alpha 0 and must keep its
  // colour untouched; the fourth has alpha 1, so it is mapped like opaque white but keeps its
  // alpha of 1.
  const std::vector<TColorRGBA8> pixels{{255, 255, 255, 255}, {0, 0, 0, 255}, {10, 20, 30, 0}, {255, 255, 255, 1}};
  WritePixels<TColorRGBA8>(layer->Pixel(), [&](int32_t x, int32_t) { return pixels[size_t(x)]; });
  ASSERT_TRUE(Map(TGradientData::CreateDefault()));
  const std::vector<TColorRGBA8> expected{{0, 255, 255, 255}, {255, 0, 0, 255}, {10, 20, 30, 0}, {0, 255, 255, 1}};
  EXPECT_EQ(ReadPixels<TColorRGBA8>(layer->Pixel()), expected);
}

TEST_F(GradientMapperTest, MapsSixteenBitPixelsAndClampsDamagedChannels) {
  TPixelLayer* layer = Layer(TZTKColorMode::RGB16, TZTKColorFormat::RGBA16);
  // 65535 lies above the channel maximum of 32768. Without clamping, its luminance would index
  // past the table's last entry; clamped, it maps to Yellow16 as ordinary white does.
  const std::vector<TColorRGBA16> pixels{
      {32768, 32768, 32768, 32768}, {0, 0, 0, 32768}, {65535, 65535, 65535, 32768}, {5, 6, 7, 0}};
  WritePixels<TColorRGBA16>(layer->Pixel(), [&](int32_t x, int32_t) { return pixels[size_t(x)]; });
  ASSERT_TRUE(Map(TGradientData::CreateDefault()));
  const std::vector<TColorRGBA16> expected{Yellow16, Blue16, Yellow16, {5, 6, 7, 0}};
  EXPECT_EQ(ReadPixels<TColorRGBA16>(layer->Pixel()), expected);
}

TEST_F(GradientMapperTest, TheGradientsOwnShapeDoesNotMatter) {
  std::vector<std::vector<TColorRGBA8>> results;
  // Type and angle differ while the blend mode is the same, so equal results show that the mapper
  // uses only the colours along the gradient.
  for (TGradientData g : {TGradientData::Create(TGradientType::Radial, 90, TGradientBlendMode::Plain),
                          TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Plain)}) {
    TPixelLayer* layer = Layer(TZTKColorMode::RGB8, TZTKColorFormat::RGBA8, 256, 3);
    // The channels run in different directions across 256 columns, which gives many different
    // luminances to compare.
    WritePixels<TColorRGBA8>(layer->Pixel(), [](int32_t x, int32_t y) {
      return TColorRGBA8{uint8_t(x), uint8_t(255 - x), uint8_t(x * y), 255};
    });
    ASSERT_TRUE(Map(g));
    results.push_back(ReadPixels<TColorRGBA8>(layer->Pixel()));
  }
  EXPECT_EQ(results[0], results[1]);
}

TEST_F(GradientMapperTest, TransparentEntriesKeepTheDarkestPixels) {
  TPixelLayer* layer = Layer(TZTKColorMode::RGB8, TZTKColorFormat::RGBA8);
  // With the default gradient, opaque black becomes {255, 0, 0, 255}. Here the start of the
  // gradient is transparent, so the pixel stays black and its alpha stays 255.
  WritePixels<TColorRGBA8>(layer->Pixel(), [](int32_t, int32_t) { return TColorRGBA8{0, 0, 0, 255}; });
  ASSERT_TRUE(Map(TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Transparent)));
  EXPECT_EQ(ReadPixels<TColorRGBA8>(layer->Pixel())[0], (TColorRGBA8{0, 0, 0, 255}));
}

TEST_F(GradientMapperTest, RefusesTextAndGroupLayers) {
  NewDocument();
  Layers().NewText(QStringLiteral("T"), 100, {}, TZTKBlendMode::Blend, false, -1);
  EXPECT_FALSE(Map(TGradientData::CreateDefault()));
  AddGroup();
  EXPECT_FALSE(Map(TGradientData::CreateDefault()));
}

TEST_F(GradientMapperTest, MapUndoesAndRedoesBitExact) {
  TPixelLayer* layer = Layer(TZTKColorMode::RGB8, TZTKColorFormat::RGBA8, 300, 140);
  WritePixels<TColorRGBA8>(layer->Pixel(), [](int32_t x, int32_t y) {
    // The sums wrap at 256, so alpha is 0 where x + y is 0 or 256, and the undo covers transparent
    // pixels as well.
    return TColorRGBA8{uint8_t(x), uint8_t(y), uint8_t(x ^ y), uint8_t(x + y)};
  });
  Doc->Selection().CreateMask({30, 10, 250, 130}, 16000);
  const auto before = ReadPixels<TColorRGBA8>(layer->Pixel());
  THistoryItem* item = Doc->History().BeginAdd(QStringLiteral("Map"), THistoryEntryKind::Default);
  // The layer must be pushed before Map changes it, as the entry can only give back the pixels it
  // was shown.
  item->PixelLayerData().Push(layer);
  ASSERT_TRUE(Map(TGradientData::CreateDefault()));
  Doc->History().EndAdd();
  const auto mapped = ReadPixels<TColorRGBA8>(layer->Pixel());
  // Without a visible change, the undo and redo checks below would pass even if they did nothing.
  ASSERT_NE(mapped, before);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Doc->History().StepBack(options));
  EXPECT_EQ(ReadPixels<TColorRGBA8>(Layers().GetByID(layer->ID())->Pixel()), before);
  ASSERT_TRUE(Doc->History().StepForward(options));
  EXPECT_EQ(ReadPixels<TColorRGBA8>(Layers().GetByID(layer->ID())->Pixel()), mapped);
}

}  // namespace
