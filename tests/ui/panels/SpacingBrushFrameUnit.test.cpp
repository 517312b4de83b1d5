#include "ui/panels/SpacingBrushFrameUnit.h"

#include "tests/ui/panels/BrushFrameUnit.PanelKit.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace SpacingPanelTests {

using namespace BrushPanelKit;

bool Enabled(const TBrushEntryFrame& frame, const char* name) {
  QWidget* control = frame.findChild<QWidget*>(QString::fromLatin1(name));
  return control && control->isEnabled();
}

class SpacingBrushFrame : public testing::Test {
protected:
  TPanelServices Panels;
};

// Continuous deposition, on the Spacing and Jitter panels alike, follows the type alone: the
// rate row stays usable with the box unticked.
TEST_F(SpacingBrushFrame, ContinuousDepositionFollowsTheBrushType) {
  auto spacing = Panels.Make(QStringLiteral("Spacing"));
  auto jitter = Panels.Make(QStringLiteral("Jitter"));
  Panels.SetInput([](TBrushVariantInput& input) { input.Continous = false; });
  for (TPaintCoreType type = 0; type <= 9; ++type) {
    SCOPED_TRACE(type);
    Panels.SetVariant([type](TPaintCoreBrushSettings& s) { s.General_BrushType = type; });
    const bool continous = type <= 4 || type == 7;
    EXPECT_EQ(Enabled(*spacing, "BrushContinousBox"), continous);
    EXPECT_EQ(Enabled(*spacing, "BrushContinousRateEdit"), continous);
    EXPECT_EQ(Enabled(*spacing, "BrushContinousRateLabel"), continous);
    EXPECT_EQ(Enabled(*jitter, "BrushContinousDriftBox"), continous);
    const TPaintCoreFeatures features = Panels.Kit.Services.BrushTypes->GetFeatures(Panels.Kit.Variant->GetSettings());
    EXPECT_EQ(Enabled(*spacing, "BrushSpacingEdit"), features.Contains(TPaintCoreFeature::Spacing));
    EXPECT_EQ(Enabled(*spacing, "BrushSpacingMinEdit"), features.Contains(TPaintCoreFeature::Spacing));
    EXPECT_EQ(Enabled(*jitter, "BrushJitterScaleWithSizeBox"), features.Contains(TPaintCoreFeature::Jitter));
    EXPECT_EQ(Enabled(*jitter, "BrushExpressionJitterBox"), features.Contains(TPaintCoreFeature::JitterExpression));
  }
}

// The drift box writes the input record only. The Spacing panel, which shows input, refreshes
// on it; the Jitter panel, which wrote it, does not; Blending and Water never look at input.
// A refresh is seen by a control disabled by hand coming back.
TEST_F(SpacingBrushFrame, AnInputChangeRefreshesOnlyThePanelsThatShowInputAndDidNotWriteIt) {
  auto spacing = Panels.Make(QStringLiteral("Spacing"));
  auto jitter = Panels.Make(QStringLiteral("Jitter"));
  auto blending = Panels.Make(QStringLiteral("Blending"));
  auto water = Panels.Make(QStringLiteral("Water"));
  Panels.SetVariant([](TPaintCoreBrushSettings& s) { s.General_BrushType = 0; });
  const TPaintCoreBrushSettings settings = Panels.Kit.Variant->GetSettings();
  const TBrushVariantInput input = Panels.Kit.Variant->GetInput();
  QWidget* marks[] = {spacing->findChild<QWidget*>(QStringLiteral("BrushContinousBox")),
                      jitter->findChild<QWidget*>(QStringLiteral("BrushContinousDriftBox")),
                      blending->findChild<QWidget*>(QStringLiteral("BrushResatEdit")),
                      water->findChild<QWidget*>(QStringLiteral("BrushWaterFlowEdit"))};
  for (QWidget* mark : marks) {
    ASSERT_NE(mark, nullptr);
    mark->setEnabled(false);
  }
  auto* drift = jitter->findChild<QAbstractButton*>(QStringLiteral("BrushContinousDriftBox"));
  drift->setChecked(!drift->isChecked());
  EXPECT_EQ(Panels.InputMessages, 1);
  EXPECT_EQ(Panels.SettingsMessages, 0);
  EXPECT_TRUE(Panels.Kit.Variant->GetSettings() == settings);
  EXPECT_EQ(Panels.Kit.Variant->GetInput().ContinousDrift, !input.ContinousDrift);
  EXPECT_EQ(Panels.Kit.Variant->GetInput().ContinousRate, input.ContinousRate);
  EXPECT_TRUE(marks[0]->isEnabled()) << "Spacing refreshed";
  EXPECT_FALSE(marks[1]->isEnabled()) << "Jitter wrote it";
  EXPECT_FALSE(marks[2]->isEnabled()) << "Blending ignores input";
  EXPECT_FALSE(marks[3]->isEnabled()) << "Water ignores input";

  // From elsewhere, Jitter refreshes too; Blending and Water still do not.
  marks[0]->setEnabled(false);
  Panels.SetInput([](TBrushVariantInput& changed) { changed.Smoothing = 7; });
  EXPECT_TRUE(marks[0]->isEnabled());
  EXPECT_TRUE(marks[1]->isEnabled());
  EXPECT_FALSE(marks[2]->isEnabled());
  EXPECT_FALSE(marks[3]->isEnabled());
}

} // namespace SpacingPanelTests
