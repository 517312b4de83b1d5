/*
 * Checks that the grain frame's texture box mirrors the paper library in both directions and that
 * the Grain feature of the brush type enables its rows together. Choosing a paper must reach the
 * library and leave the brush variant alone, which is checked through a message counter and by
 * comparing settings and presets. The fixture fills the library before it makes the frame, then
 * sends the session message, and starts counting last.
 */
#include "ui/panels/GrainBrushFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/panels/BrushFrameUnit.TestKit.h"
#include "ui/controls/OVT.FMX.TextureComboBox.h"

#include <gtest/gtest.h>

namespace {

const QUuid CanvasID{QStringLiteral("{21111111-2222-4333-8444-555555555555}")};
const QUuid LinenID{QStringLiteral("{76666666-7777-4888-9999-AAAAAAAAAAAA}")};

class GrainBrushFrame : public testing::Test {
protected:
  GrainBrushFrame() {
    Kit.Services.Paper->Entries = {{CanvasID, QStringLiteral("Canvas")}, {LinenID, QStringLiteral("Linen")}};
    Kit.Services.Paper->Active = CanvasID;
    Frame = std::make_unique<TGrainBrushFrame>(Kit.Services.Container);
    Kit.Services.Messenger->SendMessage(this, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
    // Subscribed after the frame is made and the session has started, so variant messages from the
    // setup do not count.
    Kit.Services.Messenger->SubscribeToMessage(MessageClassOf<TBrushVariantChangedMessage>(),
                                               [this](const void*, const TMessageBase&) { ++VariantMessages; });
  }
  TOVTTextureComboBox* TextureBox() const {
    return Frame->findChild<TOVTTextureComboBox*>(QStringLiteral("BrushGrainTextureBox"));
  }
  // Looks for a plain QWidget, because the names belong to controls of different classes.
  QWidget* Control(const char* name) const { return Frame->findChild<QWidget*>(QString::fromLatin1(name)); }

  // Declared before Frame so that the services outlive it.
  TBrushPaletteServices Kit;
  std::unique_ptr<TGrainBrushFrame> Frame;
  int VariantMessages = 0;
};

// The paper is the library's: choosing one writes no variant, and a paper chosen elsewhere is
// shown.
TEST_F(GrainBrushFrame, TheTextureRowShowsAndChoosesThePaperLibrarysActiveItem) {
  ASSERT_NE(TextureBox(), nullptr);
  ASSERT_NE(Control("BrushGrainTextureLabel"), nullptr);
  EXPECT_EQ(TextureBox()->Selected(), CanvasID);
  // Copies taken before the choice, to be compared with the variant afterwards.
  const TPaintCoreBrushSettings settings = Kit.Variant->GetSettings();
  const TBrushVariantPresets presets = Kit.Variant->GetPresets();

  TextureBox()->SetSelected(LinenID);
  EXPECT_EQ(Kit.Services.Paper->Active, LinenID);
  // Exactly one change: showing the new choice must not select it in the library a second time.
  EXPECT_EQ(Kit.Services.Paper->ActiveChanges, 1);
  EXPECT_EQ(VariantMessages, 0);
  EXPECT_TRUE(Kit.Variant->GetSettings() == settings);
  EXPECT_TRUE(Kit.Variant->GetPresets() == presets);

  // The opposite direction: the change starts in the library and the box follows.
  Kit.Services.Paper->SetActiveItem(CanvasID);
  EXPECT_EQ(TextureBox()->Selected(), CanvasID);
  EXPECT_EQ(VariantMessages, 0);
}

// The Grain feature enables the texture, the amount and "Randomize Texture" together.
TEST_F(GrainBrushFrame, TheGrainFeatureEnablesTheTextureWithTheGrainRows) {
  using F = TPaintCoreFeature;
  int32_t count = 0;
  // Indexed by whether the type has the Grain feature. Without the check after the loop, the test
  // would also pass if the types were all of one kind and half the rule were never tried.
  bool sawBoth[2] = {false, false};
  for (const TPaintCoreBrushType* type : Kit.Services.PaintCore->BrushOperators().Types()) {
    Kit.Services.BrushSettings->UpdateSettings(
        count, [&](TPaintCoreBrushSettings& s) { s.General_BrushType = type->ID(); });
    const bool grain = Kit.Services.BrushTypes->GetFeatures(Kit.Variant->GetSettings()).Contains(F::Grain);
    sawBoth[grain] = true;
    SCOPED_TRACE(type->ID());
    for (const char* name : {"BrushGrainTextureBox", "BrushGrainEdit", "BrushGrainRandomizeBox"})
      EXPECT_EQ(Control(name)->isEnabled(), grain) << name;
  }
  EXPECT_TRUE(sawBoth[0] && sawBoth[1]);
}

} // namespace
