#include "commands/Velmira.Command.CaptureImagestamp.h"

#include "engine/ZTK.BitmapHelper.h"
#include "tests/commands/Velmira.Commands.PresetKit.h"

#include <gtest/gtest.h>

namespace {

class CaptureImagestamp : public TPresetCommandTest {
protected:
  std::shared_ptr<TCaptureImagestampCommand> NewCommand() {
    return std::make_shared<TCaptureImagestampCommand>(Presets, Progress, Localization, Check);
  }
  static std::shared_ptr<TCaptureImagestampCommandParameter> Stamp(TSize segment, int32_t count) {
    return std::make_shared<TCaptureImagestampCommandParameter>(QStringLiteral("Stamp"), segment, count);
  }
  // Blue 10, green 20, red 30 in the layer: red first in the stamp.
  const TColorRGBA8 Color{10, 20, 30, 200};
};

TEST_F(CaptureImagestamp, Refusals) {
  auto document = OpenFilled(1, 1100, 20, Color, {0, 0, 1001, 10});
  auto huge = OpenFilled(2, 4100, 4, Color, {0, 0, 4001, 2});
  auto unselected = OpenFilled(3, 50, 20, Color, {});
  const struct {
    const char* Name;
    std::shared_ptr<IDocument> Document;
    TCommandParameterPtr Parameter;
    TCanExecuteResult Expected;
  } cases[] = {
      {"another class", document, std::make_shared<TCountedParameter>(), TCanExecuteResult::InvalidParameter},
      {"no name", document, std::make_shared<TCaptureImagestampCommandParameter>("", TSize{0, 0}, 1),
       TCanExecuteResult::InvalidParameter},
      {"no segments", document, Stamp({0, 0}, 0), TCanExecuteResult::InvalidParameter},
      {"no document", nullptr, Stamp({0, 0}, 1), TCanExecuteResult::InvalidParameter},
      {"a zero side", document, Stamp({0, 5}, 1), TCanExecuteResult::InvalidParameter},
      {"negative sides", document, Stamp({-1, -1}, 1), TCanExecuteResult::InvalidParameter},
      {"more segments than held", document, Stamp({1, 1}, 1000000), TCanExecuteResult::InvalidParameter},
      {"4001 wide", huge, Stamp({0, 0}, 1), TCanExecuteResult::SizeNotSupported},
      {"no selection", unselected, Stamp({0, 0}, 1), TCanExecuteResult::SizeNotSupported},
      {"1001 wide", document, Stamp({0, 0}, 1), TCanExecuteResult::Ok},
      {"every pixel a segment", document, Stamp({1, 1}, 10010), TCanExecuteResult::Ok},
  };
  for (const auto& c : cases) EXPECT_EQ(NewCommand()->CanExecute(c.Document, c.Parameter), c.Expected) << c.Name;
  // The widened stamp counts: 1001 x 10 widened to 1040 x 10 by segments of 80 x 10.
  EXPECT_EQ(NewCommand()->CanExecute(document, Stamp({80, 10}, 13)), TCanExecuteResult::Ok);
  EXPECT_EQ(Check->LastRequired, 1001 * 10 * 4 + 1040 * 10 * 4);
  Check->MemoryLimit = 1001 * 10 * 4 + 1040 * 10 * 4;
  EXPECT_EQ(NewCommand()->CanExecute(document, Stamp({80, 10}, 13)), TCanExecuteResult::OutOfMemory);
}

TEST_F(CaptureImagestamp, SegmentsWidenTheStampWithTransparentPixels) {
  auto document = OpenFilled(1, 200, 100, Color, {10, 20, 110, 70});
  ASSERT_TRUE(RunUnchanged(*NewCommand(), document, Stamp({30, 25}, 8)));
  const auto item = Presets->ImagestampLibrary->Item(Presets->ImagestampLibrary->GetActiveItem());
  ASSERT_TRUE(item);
  const TPaintCoreImagestamp& stamp = item->Data();
  EXPECT_EQ(stamp.Stamp().Width(), 120);
  EXPECT_EQ(stamp.Stamp().Height(), 50);
  EXPECT_EQ(stamp.SegmentSize(), (TSize{30, 25}));
  EXPECT_EQ(stamp.SegmentCount(), 8);
  const uint8_t* inside = stamp.Stamp().Pixel(99, 49);
  EXPECT_EQ((std::array<uint8_t, 4>{inside[0], inside[1], inside[2], inside[3]}),
            (std::array<uint8_t, 4>{30, 20, 10, 200}));
  for (int32_t x = 100; x < 120; ++x)
    for (int32_t y = 0; y < 50; ++y) ASSERT_EQ(*reinterpret_cast<const uint32_t*>(stamp.Stamp().Pixel(x, y)), 0u);
}

TEST_F(CaptureImagestamp, WholeStampsOffTheLayerAndDeepLayers) {
  // A layer of 20 x 10 at (5, 5); the selection reaches past it on every side.
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16, false);
  TDocumentData& data = *document->Data();
  data.Layer().NewPixel(QStringLiteral("Layer 1"), 20, 10, TZTKColorFormat::RGBA16, TColorRGBA8{0, 0, 0, 0}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
  TPixelLayer& layer = *data.Layer().Active();
  layer.SetLocation({5, 5, 25, 15});
  TZTKBitmapHelper(layer.Pixel()).FillRect(0, 0, 20, 10, TColorRGBA16{0, 16448, 32768, 32768});
  data.Selection().CreateMask({0, 0, 30, 20}, ZTKChannel16Full);
  ASSERT_TRUE(RunUnchanged(*NewCommand(), document, Stamp({0, 0}, 7)));
  const auto item = Presets->ImagestampLibrary->Item(Presets->ImagestampLibrary->GetActiveItem());
  ASSERT_TRUE(item);
  const TPaintCoreImagestamp& stamp = item->Data();
  EXPECT_EQ(stamp.SegmentSize(), (TSize{30, 20}));
  EXPECT_EQ(stamp.SegmentCount(), 1);
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(stamp.Stamp().Pixel(4, 4)), 0u);
  const uint8_t* on = stamp.Stamp().Pixel(5, 5);
  EXPECT_EQ(on[0], 255);
  EXPECT_EQ(on[2], 0);
  EXPECT_EQ(on[3], 255);
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(stamp.Stamp().Pixel(25, 15)), 0u);
}

TEST_F(CaptureImagestamp, TheBackgroundHasNoTransparencyToCapture) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8, false);
  document->Data()->Selection().CreateMask({0, 0, 10, 10}, ZTKChannel16Full);
  TCanExecuteResult result{};
  EXPECT_FALSE(RunUnchanged(*NewCommand(), document, Stamp({0, 0}, 1), &result));
  EXPECT_EQ(result, TCanExecuteResult::Ok);
  EXPECT_EQ(Presets->ImagestampLibrary->Count(), 0u);
  EXPECT_EQ(Presets->ImagestampLibrary->Activations, 0);
}

}  // namespace
