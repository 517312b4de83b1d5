/*
 * Drives the size panel with fake services to check that the captured-brush library, the brush
 * variant and the panel's box agree, and how the reset button derives a size. A change enters
 * through the box, the library or the variant, and the tests then read the other sides. The
 * fixture also collects the content of each variant change it hears of, so the number of messages
 * is tested along with the values.
 */
#include "ui/panels/SizeBrushFrameUnit.h"

#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "tests/ui/panels/BrushFrameUnit.TestKit.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <gtest/gtest.h>

namespace {

const QUuid ChalkID{QStringLiteral("{11111111-2222-4333-8444-555555555555}")};
const QUuid CharcoalID{QStringLiteral("{66666666-7777-4888-9999-AAAAAAAAAAAA}")};

class SizeBrushFrame : public testing::Test {
protected:
  SizeBrushFrame() {
    // The library is filled before the frame is built and told that the session has begun, so both
    // steps find the two brushes.
    Kit.Services.Captured->Entries = {{ChalkID, QStringLiteral("Chalk")}, {CharcoalID, QStringLiteral("Charcoal")}};
    Frame = std::make_unique<TSizeBrushFrame>(Kit.Services.Container);
    Kit.Services.Messenger->SendMessage(this, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
    // Subscribing last keeps whatever the set-up sends out of Contents.
    Kit.Services.Messenger->SubscribeToMessage(
        MessageClassOf<TBrushVariantChangedMessage>(), [this](const void*, const TMessageBase& message) {
          Contents.push_back(
              TBrushVariantChangedContent(static_cast<const TBrushVariantChangedMessage&>(message).ValueB()));
        });
  }
  TOVTPresetComboBox* CapturedBox() const {
    return Frame->findChild<TOVTPresetComboBox*>(QStringLiteral("BrushCapturedBox"));
  }
  int SizeShown() const { return Frame->findChild<TOVTTrackBarEdit*>(QStringLiteral("BrushSizeEdit"))->Value(); }
  void ActiveCaptured(int32_t width, int32_t height) {
    Kit.Services.Captured->ActiveData =
        std::make_shared<const TPaintCoreBuffer>(TPaintCoreBuffer::Create(width, height, TZTKColorFormat::Gray8));
  }

  TBrushPaletteServices Kit;
  std::unique_ptr<TSizeBrushFrame> Frame;
  std::vector<TBrushVariantChangedContent> Contents;
};

TEST_F(SizeBrushFrame, ChoosingACapturedBrushStoresItsIdAndNameInOnePresetsChange) {
  CapturedBox()->SetSelected(CharcoalID);
  EXPECT_EQ(Kit.Services.Captured->Active, CharcoalID);
  // One entry, not two: if id and name came in separate changes, a listener could see the new id
  // with the old name.
  EXPECT_EQ(Contents, std::vector{TBrushVariantChangedContent::Presets});
  const TBrushVariantPresets presets = Kit.Variant->GetPresets();
  EXPECT_EQ(presets.CapturedId, CharcoalID);
  EXPECT_EQ(presets.CapturedName, QStringLiteral("Charcoal"));
}

TEST_F(SizeBrushFrame, ACapturedBrushGoneBeforeTheChoiceRaisesAndKeepsThePresets) {
  const TBrushVariantPresets before = Kit.Variant->GetPresets();
  // Removes Charcoal, the last entry, without telling the frame, so the choice meets a brush the
  // library no longer has.
  Kit.Services.Captured->Entries.pop_back();
  EXPECT_THROW(CapturedBox()->SetSelected(CharcoalID), EVelmiraError);
  EXPECT_TRUE(Kit.Variant->GetPresets() == before);
  // The count has to return to 0 although an exception ended the write; otherwise the frame would
  // seem to be updating for good.
  EXPECT_EQ(Frame->UpdateCount(), 0);
}

// The library's active item and the variant's captured brush name the same brush after a
// change on either side.
TEST_F(SizeBrushFrame, KeepsTheLibrarysActiveItemAndTheVariantsCapturedBrushInStep) {
  // Chosen elsewhere (the preset manager): stored in the variant, shown in the box.
  Kit.Services.Captured->SetActiveItem(CharcoalID);
  EXPECT_EQ(Kit.Variant->GetPresets().CapturedId, CharcoalID);
  EXPECT_EQ(Kit.Variant->GetPresets().CapturedName, QStringLiteral("Charcoal"));
  EXPECT_EQ(CapturedBox()->Selected(), CharcoalID);
  // A single message shows that the box, when it follows the library, does not store the presets a
  // second time.
  EXPECT_EQ(Contents, std::vector{TBrushVariantChangedContent::Presets});

  // The variant's presets changed (another variant, a recording): the library follows.
  Kit.Variant->SetPresets(TBrushVariantPresets{ChalkID, QStringLiteral("Chalk")});
  EXPECT_EQ(Kit.Services.Captured->Active, ChalkID);
  EXPECT_EQ(CapturedBox()->Selected(), ChalkID);
  // Read again after the library has followed: its own change must not come back and alter the
  // presets.
  const TBrushVariantPresets presets = Kit.Variant->GetPresets();
  EXPECT_EQ(presets.CapturedId, ChalkID);
  EXPECT_EQ(presets.CapturedName, QStringLiteral("Chalk"));
}

TEST_F(SizeBrushFrame, ResetSizeTakesTheLargerSideOfTheActiveCapturedBrush) {
  // The larger side wins whichever it is: 35 by 60 gives 60, 80 by 12 gives 80. A side of 1600 is
  // cut to 999.
  const struct {
    int32_t Width, Height;
    int Size;
  } cases[] = {{1600, 900, 999}, {35, 60, 60}, {80, 12, 80}};
  for (const auto& c : cases) {
    ActiveCaptured(c.Width, c.Height);
    // The default type lacks the Captured feature, so the button is disabled: press it as its
    // click would.
    Frame->BrushCapturedResetSizeBtnClick();
    EXPECT_EQ(SizeShown(), c.Size);
    // The edit alone is not enough; the size must have reached the variant too.
    EXPECT_EQ(Kit.Variant->GetSettings().Size_Size, c.Size);
  }
}

TEST_F(SizeBrushFrame, ResetSizeWithoutAnActiveCapturedBrushDoesNothing) {
  const uint16_t before = Kit.Variant->GetSettings().Size_Size;
  Frame->BrushCapturedResetSizeBtnClick();
  EXPECT_EQ(Kit.Variant->GetSettings().Size_Size, before);
  EXPECT_TRUE(Contents.empty());
}

} // namespace
