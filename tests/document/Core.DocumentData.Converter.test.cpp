/*
 * Checks the conversion of a whole document between 8 and 16 bits per channel. The fixture's Build
 * makes the document, and the tests compare captured states before and after Convert, passing the
 * widening step through ExpectUndoRedo to get the state it leaves.
 */
#include "document/Core.DocumentData.Converter.h"

#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/document/Core.DocumentData.OperationTest.h"

namespace {

class ConverterTest : public TDocumentOperationTest {
protected:
  // Unlike a crop, a conversion lists ColorMode and SelectionDeletion, because it changes the mode
  // and drops the live selection.
  static constexpr std::initializer_list<K> ConvertKinds{
      K::DocumentSnapshot, K::ColorMode,           K::LayerProperties, K::ActiveLayer,       K::PixelLayerData,
      K::TextLayerData,    K::LayerArrangement,    K::ActiveSelection, K::SelectionsProperties, K::SelectionsData,
      K::SelectionDeletion, K::SelectionData};
};

TEST_F(ConverterTest, EightToSixteenConvertsEveryBitmapAndRemovesTheSelection) {
  Build();
  Doc->Selection().CreateMask({10, 10, 50, 50}, 32768);
  const TBitmapState background = StateOf(Layers().GetLayer(0)->Pixel());
  const TDocumentState after =
      ExpectUndoRedo(ConvertKinds, [&] { return TDocumentDataConverter(*Doc).Convert(TZTKColorMode::RGB16); });
  EXPECT_EQ(after.Mode, TZTKColorMode::RGB16);
  EXPECT_FALSE(after.SelectionPresent);
  EXPECT_EQ(after.Layers[0].Pixel.Format, TZTKColorFormat::RGB16);
  EXPECT_EQ(after.Layers[1].Pixel.Format, TZTKColorFormat::RGBA16);
  EXPECT_EQ(after.Layers[1].Impasto.Format, TZTKColorFormat::Impasto16);
  for (const TSavedSelectionState& saved : after.Saved) EXPECT_EQ(saved.Mask.Format, TZTKColorFormat::Gray16);
  // Every channel goes through the channel table.
  const auto& wide = after.Layers[0].Pixel.Bytes;
  // Each channel grows from one byte to two. The check is fatal because the loop below indexes up
  // to twice the old size.
  ASSERT_EQ(wide.size(), background.Bytes.size() * 2);
  // 997 leaves a remainder of 1 when divided by 3, so successive samples rotate through the three
  // channels.
  for (qsizetype i = 0; i < background.Bytes.size(); i += 997) {
    // The low byte comes first: 0x05 followed by 0x0A reads as 0x0A05. The casts to uint8_t stop a
    // negative char from spilling sign bits into the result.
    const uint16_t value = uint16_t(uint8_t(wide[2 * i]) | uint8_t(wide[2 * i + 1]) << 8);
    EXPECT_EQ(value, Channel8To16[uint8_t(background.Bytes[i])]) << "byte " << i;
  }
}

TEST_F(ConverterTest, EightToSixteenToEightIsExact) {
  Build();
  // No live selection is made here, since widening would remove it and the final comparison would
  // fail.
  const TDocumentState before = Capture();
  ASSERT_TRUE(TDocumentDataConverter(*Doc).Convert(TZTKColorMode::RGB16));
  ASSERT_TRUE(TDocumentDataConverter(*Doc).Convert(TZTKColorMode::RGB8));
  EXPECT_TRUE(Capture() == before);
}

TEST_F(ConverterTest, TheCurrentModeChangesNothingAndKeepsTheSelection) {
  Build();
  Doc->Selection().CreateMask({10, 10, 50, 50}, 32768);
  const TDocumentState before = Capture();
  EXPECT_FALSE(TDocumentDataConverter(*Doc).Convert(TZTKColorMode::RGB8));
  EXPECT_FALSE(TDocumentDataConverter(*Doc).Convert(TZTKColorMode::None));
  EXPECT_TRUE(Capture() == before);
}

}  // namespace
