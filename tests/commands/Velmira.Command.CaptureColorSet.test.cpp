#include "commands/Velmira.Command.CaptureColorSet.h"

#include "tests/commands/Velmira.Commands.PresetKit.h"

#include <gtest/gtest.h>

namespace {

class CaptureColorSet : public TPresetCommandTest {
protected:
  std::shared_ptr<TCaptureColorSetCommand> NewCommand() {
    return std::make_shared<TCaptureColorSetCommand>(Progress, Presets->ColorSetLibrary, Localization, Check);
  }
  static std::shared_ptr<TCaptureColorSetCommandParameter> Colors(uint8_t tolerance, bool allLayers, bool replace) {
    return std::make_shared<TCaptureColorSetCommandParameter>(tolerance, allLayers, replace);
  }
};

TEST_F(CaptureColorSet, Refusals) {
  auto document = OpenLayered(1);
  EXPECT_EQ(NewCommand()->CanExecute(document, Colors(101, false, false)), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Colors(0, false, false)), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, Colors(100, false, false)), TCanExecuteResult::Ok);
  EXPECT_EQ(NewCommand()->CanExecute(document, Colors(100, true, false)), TCanExecuteResult::Ok);
  EXPECT_EQ(Check->LastRequired, 40 * 30 * 4);
  Check->MemoryLimit = 40 * 30 * 4;
  EXPECT_EQ(NewCommand()->CanExecute(document, Colors(0, true, false)), TCanExecuteResult::OutOfMemory);
  EXPECT_EQ(NewCommand()->CanExecute(document, Colors(0, false, false)), TCanExecuteResult::Ok);
}

TEST_F(CaptureColorSet, TheAreaIsTheSelectionOnTheLayerOrOnTheRenderedDocument) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  data.Layer().SetActiveIndex(Layer1);  // 20 x 15 at (2, 3)
  ASSERT_TRUE(RunUnchanged(*NewCommand(), document, Colors(5, false, false)));
  data.Selection().CreateMask({4, 5, 30, 10}, ZTKChannel16Full);
  ASSERT_TRUE(RunUnchanged(*NewCommand(), document, Colors(5, false, true)));
  ASSERT_TRUE(RunUnchanged(*NewCommand(), document, Colors(7, true, false)));
  data.Selection().ReleaseMask();
  ASSERT_TRUE(RunUnchanged(*NewCommand(), document, Colors(0, true, true)));
  const auto& captures = Presets->ColorSetLibrary->Captures;
  ASSERT_EQ(captures.size(), 4u);
  const struct {
    int32_t Width, Height;
    TZTKColorFormat Format;
    TRect Area;
    uint8_t Tolerance;
    bool Append;
  } expected[] = {{20, 15, TZTKColorFormat::RGBA8, {0, 0, 20, 15}, 5, true},
                  {20, 15, TZTKColorFormat::RGBA8, {2, 2, 20, 7}, 5, false},
                  {40, 30, TZTKColorFormat::RGBA8, {4, 5, 30, 10}, 7, true},
                  {40, 30, TZTKColorFormat::RGBA8, {0, 0, 40, 30}, 0, false}};
  for (size_t i = 0; i < captures.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(captures[i].Width, expected[i].Width);
    EXPECT_EQ(captures[i].Height, expected[i].Height);
    EXPECT_EQ(captures[i].Format, expected[i].Format);
    EXPECT_EQ(captures[i].Area, expected[i].Area);
    EXPECT_EQ(captures[i].Tolerance, expected[i].Tolerance);
    EXPECT_EQ(captures[i].Append, expected[i].Append);
  }
}

TEST_F(CaptureColorSet, AGroupLayerHasNoColoursOfItsOwn) {
  auto document = OpenLayered(1);
  document->Data()->Layer().SetActiveIndex(Group);
  EXPECT_FALSE(RunUnchanged(*NewCommand(), document, Colors(0, false, false)));
  EXPECT_TRUE(Presets->ColorSetLibrary->Captures.empty());
}

}  // namespace
