/*
 * Checks when an imagestamp can be captured and what the capture command receives. CanCapture is
 * asked about documents with different colour formats and selections. Capture takes name, segment
 * size and count from a scripted dialog, refuses empty or used names, and otherwise passes the
 * values to the recording command runner. The library holds the single item "Dots" for the name
 * clash.
 */
#include "ui/presetmanager/PresetManagerFormUnit.ImagestampHelper.h"

#include "commands/Velmira.Command.CaptureImagestamp.h"
#include "tests/ui/presetmanager/PresetManagerFormUnit.TestKit.h"

#include <gtest/gtest.h>

namespace PresetManagerHelperTests {

class ImagestampHelperTest : public THelperTest {
protected:
  void SetUp() override {
    THelperTest::SetUp();
    Library->Append(QStringLiteral("Dots"));
  }
  std::shared_ptr<TKitImagestampLibrary> Library = std::make_shared<TKitImagestampLibrary>();
  TPresetManagerImagestampHelper Helper{Library, Dialogs, PresetDialogs, Localization, Documents, Commands};
};

TEST_F(ImagestampHelperTest, CaptureNeedsAnRgbaLayer) {
  // Each call opens another document that becomes the active one. The first two differ only in the
  // layer format, so the alpha channel decides between them. The third changes the colour mode
  // alone, and the last drops the selection alone.
  OpenDocument(true, TActiveLayer::Pixel, TZTKColorMode::RGB8, TZTKColorFormat::RGB8);
  EXPECT_FALSE(Helper.CanCapture()) << "RGB8";
  OpenDocument(true, TActiveLayer::Pixel, TZTKColorMode::RGB8, TZTKColorFormat::RGBA8);
  EXPECT_TRUE(Helper.CanCapture()) << "RGBA8";
  OpenDocument(true, TActiveLayer::Pixel, TZTKColorMode::RGB16, TZTKColorFormat::RGBA8);
  EXPECT_TRUE(Helper.CanCapture()) << "RGBA16";
  OpenDocument(false, TActiveLayer::Pixel, TZTKColorMode::RGB16, TZTKColorFormat::RGBA8);
  EXPECT_FALSE(Helper.CanCapture()) << "no selection";
}

TEST_F(ImagestampHelperTest, CaptureRunsTheCommandWithTheWindowsSegments) {
  // The lambda first checks the offered defaults, an empty 0 by 0 size and one segment, and then
  // replaces them. Width 8 and height 6 differ, so exchanged dimensions would be noticed.
  PresetDialogs->SaveImagestampAnswer = [](QString& name, QSize& size, int32_t& count) {
    EXPECT_EQ(name, QStringLiteral("New imagestamp"));
    EXPECT_EQ(size, QSize(0, 0));
    EXPECT_EQ(count, 1);
    name = QStringLiteral("Leaves");
    size = QSize(8, 6);
    count = 4;
    return true;
  };
  Helper.Capture();
  EXPECT_EQ(PresetDialogs->Captions, QStringList{QStringLiteral("Capture Imagestamp")});
  ASSERT_EQ(Commands->Calls.size(), 1u);
  EXPECT_EQ(Commands->Calls[0].Name, QStringLiteral("CaptureImagestamp"));
  const auto* parameter = dynamic_cast<const TCaptureImagestampCommandParameter*>(Commands->Calls[0].Parameter.get());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->FName, QStringLiteral("Leaves"));
  // The outer parentheses are needed because the preprocessor does not treat braces as grouping
  // and would split the macro argument at the comma.
  EXPECT_EQ(parameter->FSegmentSize, (TSize{8, 6}));
  EXPECT_EQ(parameter->FSegmentCount, 4);
}

// The two refusals differ in what the user sees: an empty name ends silently, while "dots" clashes
// with "Dots" and warns. The command list is checked once, after both.
TEST_F(ImagestampHelperTest, EmptyNamesAndNamesInUseRunNothing) {
  PresetDialogs->SaveImagestampAnswer = [](QString& name, QSize&, int32_t&) {
    name.clear();
    return true;
  };
  Helper.Capture();
  EXPECT_TRUE(Dialogs->Boxes().empty());
  PresetDialogs->SaveImagestampAnswer = [](QString& name, QSize&, int32_t&) {
    name = QStringLiteral("dots");
    return true;
  };
  Helper.Capture();
  EXPECT_TRUE(Commands->Calls.empty());
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_TRUE(IsWarning(
      Dialogs->Boxes()[0],
      QStringLiteral("That imagestamp already exists. Please choose a different name for this imagestamp.")));
}

} // namespace PresetManagerHelperTests
