/*
 * Tests the imagestamp frame: its reset button takes the brush size from the active stamp, and its
 * box chooses a stamp in the library without touching the variant. Stamp data comes from a fake
 * library and size changes end in the brush variant, where message counts and whole-settings
 * comparisons show what was written. The library has to be filled before the panel kit makes the
 * frame.
 */
#include "ui/panels/ImagestampBrushFrameUnit.h"

#include "paintcore/Core.PaintCore.Imagestamp.h"
#include "tests/ui/panels/BrushFrameUnit.PanelKit.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"

#include <gtest/gtest.h>

namespace ImagestampPanelTests {

using namespace BrushPanelKit;

const QUuid LeafID{QStringLiteral("{41111111-2222-4333-8444-555555555555}")};
const QUuid StarID{QStringLiteral("{46666666-7777-4888-9999-AAAAAAAAAAAA}")};

class ImagestampBrushFrame : public testing::Test {
protected:
  ImagestampBrushFrame() {
    Stamps().Entries = {{LeafID, QStringLiteral("Leaf")}, {StarID, QStringLiteral("Star")}};
    Stamps().Active = LeafID;
    // Ownership moves from the kit's pointer to Frame. The static_cast is not checked at run time,
    // so the name given to Make must belong to exactly this frame class.
    Frame.reset(static_cast<TImagestampBrushFrame*>(Panels.Make(QStringLiteral("Imagestamp")).release()));
  }
  TFakeImagestampLibrary& Stamps() { return *Panels.Kit.Services.Imagestamp; }
  // Replaces the library's active data without a message, so the reset has to read the stamp at
  // the moment of the click.
  void ActiveStamp(int32_t width, int32_t height) {
    auto stamp = std::make_shared<TPaintCoreImagestamp>();
    stamp->Create(width, height, width, height, 1);
    Stamps().ActiveData = stamp;
  }
  bool Enabled(const char* name) const { return Frame->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(); }

  // Declared before Frame, so the services are still there when the frame is destroyed.
  TPanelServices Panels;
  std::unique_ptr<TImagestampBrushFrame> Frame;
};

// The larger side of the stamp's segment, within the size's range, in one write.
TEST_F(ImagestampBrushFrame, ResetSizeTakesTheStampsLargerSideWithinTheRange) {
  // 120 by 80 and 80 by 120 both give 120, so the larger side counts and not simply the width.
  // 1600 and 70000 lie above the range and end at 999.
  const struct {
    int32_t Width, Height;
    uint16_t Size;
  } cases[] = {{120, 80, 120}, {80, 120, 120}, {1600, 20, 999}, {70000, 4, 999}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Width);
    // Every case starts at 20. Otherwise the second case would find 120 already set, and its reset
    // would change nothing.
    Panels.SetVariant([](TPaintCoreBrushSettings& s) { s.Size_Size = 20; });
    ActiveStamp(c.Width, c.Height);
    TPaintCoreBrushSettings expected = Panels.Kit.Variant->GetSettings();
    expected.Size_Size = c.Size;
    Frame->BrushImagestampResetSizeBtnClick();
    EXPECT_EQ(Panels.TakeMessages(), 1);
    // Compares the complete settings, so a reset that altered something besides the size would
    // fail.
    EXPECT_TRUE(Panels.Kit.Variant->GetSettings() == expected);
  }
}

TEST_F(ImagestampBrushFrame, ResetSizeDoesNothingWithoutAStampOrAVariant) {
  Stamps().ActiveData = nullptr;
  const TPaintCoreBrushSettings settings = Panels.Kit.Variant->GetSettings();
  Frame->BrushImagestampResetSizeBtnClick();
  EXPECT_EQ(Panels.TakeMessages(), 0);
  EXPECT_TRUE(Panels.Kit.Variant->GetSettings() == settings);

  // The stamp is back, so in this half only the lack of an active variant can stop the reset.
  ActiveStamp(120, 80);
  Panels.Kit.Services.BrushKit.ActivateEmptyCategory();
  Frame->BrushImagestampResetSizeBtnClick();
  EXPECT_EQ(Panels.TakeMessages(), 0);
  EXPECT_TRUE(Panels.Kit.Variant->GetSettings() == settings);
}

TEST_F(ImagestampBrushFrame, AnEmptyLibraryLeavesTheBoxEmptyAndResetDoesNothing) {
  Stamps().Entries.clear();
  Stamps().Active = QUuid();
  Stamps().ActiveData = nullptr;
  // The fake was emptied directly, so the frame learns of it through this message.
  Panels.Kit.Services.Messenger->SendMessage(this, TImagestampLibraryActiveChangedMessage(QUuid()));
  EXPECT_EQ(Frame->ImagestampBox()->OnGetItemsCount(), 0);
  EXPECT_TRUE(Frame->ImagestampBox()->Selected().isNull());
  Frame->BrushImagestampResetSizeBtnClick();
  EXPECT_EQ(Panels.TakeMessages(), 0);
}

// Choosing a stamp is the library's business; the expression row needs the stamp's feature too.
TEST_F(ImagestampBrushFrame, TheStampIsTheLibrarysAndTheExpressionNeedsBothFeatures) {
  const TPaintCoreBrushSettings settings = Panels.Kit.Variant->GetSettings();
  Frame->ImagestampBox()->SetSelected(StarID);
  EXPECT_EQ(Stamps().Active, StarID);
  // No variant message: the chosen stamp is kept by the library and is not part of the brush
  // settings.
  EXPECT_EQ(Panels.TakeMessages(), 0);
  EXPECT_TRUE(Panels.Kit.Variant->GetSettings() == settings);
  for (const TPaintCoreBrushType* type : Panels.Kit.Services.PaintCore->BrushOperators().Types()) {
    SCOPED_TRACE(type->ID());
    Panels.SetVariant([&](TPaintCoreBrushSettings& s) { s.General_BrushType = type->ID(); });
    const TPaintCoreFeatures features = Panels.Kit.Services.BrushTypes->GetFeatures(Panels.Kit.Variant->GetSettings());
    const bool stamp = features.Contains(TPaintCoreFeature::Imagestamp);
    EXPECT_EQ(Enabled("BrushImagestampBox"), stamp);
    EXPECT_EQ(Enabled("BrushImagestampResetSizeBtn"), stamp);
    // A type with just one of the two features must leave the expression box disabled.
    EXPECT_EQ(Enabled("BrushExpressionImagestampBox"),
              stamp && features.Contains(TPaintCoreFeature::ImagestampExpression));
  }
}

} // namespace ImagestampPanelTests
