#include "commands/Velmira.Command.CaptureGradient.h"

#include "engine/ZTK.BitmapHelper.h"
#include "tests/commands/Velmira.Commands.PresetKit.h"

#include <gtest/gtest.h>

namespace {

class CaptureGradient : public TPresetCommandTest {
protected:
  std::shared_ptr<TCaptureGradientCommand> NewCommand() {
    return std::make_shared<TCaptureGradientCommand>(Presets, Progress, Localization, Check);
  }
  static std::shared_ptr<TCaptureGradientCommandParameter> Named(const QString& name) {
    return std::make_shared<TCaptureGradientCommandParameter>(name);
  }
};

TEST(GradientFromRow, OneColourIsOneBandAcrossTheRange) {
  const std::vector<TColorRGBA8> row(5, TColorRGBA8{0, 0, 255, 255});
  const TGradientData gradient = GradientFromRow(row.data(), int32_t(row.size()));
  EXPECT_EQ(gradient.Typ, TGradientType::Linear);
  EXPECT_EQ(gradient.BlendMode, TGradientBlendMode::Custom);
  ASSERT_EQ(gradient.SegmentCount(), 1);
  const TGradientDataSegment& band = gradient.Segment(0);
  EXPECT_EQ(band.Left, 0.0f);
  EXPECT_EQ(band.Middle, 0.5f);
  EXPECT_EQ(band.Right, 1.0f);
  EXPECT_EQ(band.LeftColor, TGradientColor::Create(1, 0, 0, 1));
  EXPECT_EQ(GradientFromRow(nullptr, 0).SegmentCount(), 0);
}

TEST(GradientFromRow, ABandEndsAtTheStepWhereTheNextRunStarts) {
  std::vector<TColorRGBA8> row(9, TColorRGBA8{0, 0, 0, 255});
  for (size_t i = 3; i < row.size(); ++i) row[i] = TColorRGBA8{255, 255, 255, 255};
  const TGradientData gradient = GradientFromRow(row.data(), int32_t(row.size()));
  ASSERT_EQ(gradient.SegmentCount(), 2);
  const float step = float(1.0 / 10.0);
  EXPECT_EQ(gradient.Segment(0).Right, step * 3.0f);
  EXPECT_FLOAT_EQ(gradient.Segment(0).Right, 0.3f);
  EXPECT_EQ(gradient.Segment(0).LeftColor, TGradientColor::Create(0, 0, 0, 1));
  EXPECT_EQ(gradient.Segment(0).RightColor, TGradientColor::Create(0, 0, 0, 1));
  EXPECT_EQ(gradient.Segment(1).Left, gradient.Segment(0).Right);
  EXPECT_EQ(gradient.Segment(1).Right, 1.0f);
  EXPECT_EQ(gradient.Segment(1).LeftColor, TGradientColor::Create(1, 1, 1, 1));
}

TEST_F(CaptureGradient, Refusals) {
  auto document = OpenFilled(1, 1100, 20, TColorRGBA8{1, 2, 3, 255}, {0, 0, 1001, 1});
  auto unselected = OpenFilled(2, 10, 10, TColorRGBA8{1, 2, 3, 255}, {});
  EXPECT_EQ(NewCommand()->CanExecute(document, Named("G")), TCanExecuteResult::SizeNotSupported);
  EXPECT_EQ(NewCommand()->CanExecute(unselected, Named("G")), TCanExecuteResult::SizeNotSupported);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Named("G")), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, Named("")), TCanExecuteResult::InvalidParameter);
  document->Data()->Selection().CreateMask({0, 0, 1000, 1}, ZTKChannel16Full);
  EXPECT_EQ(NewCommand()->CanExecute(document, Named("G")), TCanExecuteResult::Ok);
  EXPECT_EQ(Check->LastRequired, 1000 * 4 + 1048576);
}

TEST_F(CaptureGradient, TheFirstRowOfTheLayerBecomesTheActiveGradient) {
  auto document = OpenFilled(1, 20, 5, TColorRGBA8{0, 0, 0, 255}, {0, 0, 9, 3});
  TPixelLayer& layer = *document->Data()->Layer().Active();
  TZTKBitmapHelper(layer.Pixel()).FillRect(3, 0, 20, 1, TColorRGBA8{255, 0, 0, 128});
  ASSERT_TRUE(RunUnchanged(*NewCommand(), document, Named("Row")));
  const auto item = Presets->GradientLibrary->Item(Presets->GradientLibrary->GetActiveItem());
  ASSERT_TRUE(item);
  ASSERT_EQ(item->Data().SegmentCount(), 2);
  EXPECT_FLOAT_EQ(item->Data().Segment(0).Right, 0.3f);
  EXPECT_EQ(item->Data().Segment(1).LeftColor, TGradientColor::FromColorRGBA8(TColorRGBA8{255, 0, 0, 128}));
}

TEST_F(CaptureGradient, AGroupLayerGivesNoGradient) {
  auto document = OpenLayered(1);
  document->Data()->Layer().SetActiveIndex(Group);
  document->Data()->Selection().CreateMask({0, 0, 5, 5}, ZTKChannel16Full);
  EXPECT_FALSE(RunUnchanged(*NewCommand(), document, Named("G")));
  EXPECT_EQ(Presets->GradientLibrary->Count(), 0u);
}

}  // namespace
