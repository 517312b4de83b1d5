/*
 * Checks when the stroke panel enables its smoothing and merge controls, and how it lists the
 * merge modes. Smoothing depends on both a user preference and the brush type, the merge controls
 * on the features of the type alone. The tests change these through the preferences and the
 * variant, then read the enabled state of controls found by object name.
 */
#include "ui/panels/StrokeBrushFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "tests/ui/panels/BrushFrameUnit.PanelKit.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/panels/StrokeBrushFrameUnit.BrushStrokeAttributeHelper.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace StrokePanelTests {

using namespace BrushPanelKit;

class StrokeBrushFrame : public testing::Test {
protected:
  StrokeBrushFrame() { Frame = Panels.Make(QStringLiteral("Stroke")); }
  // The name must belong to an existing control, as the result of findChild is used directly.
  bool Enabled(const char* name) const { return Frame->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(); }
  // The value is stored before the message goes out: the message carries none, so a receiver has
  // to read the preference itself.
  void Prefer(bool smoothing) {
    Panels.Kit.Preferences->SetValue(TPreferencesEntry::BrushSmoothing, smoothing);
    Panels.Kit.Services.Messenger->SendMessage(this, TPreferencesChangedMessage());
  }
  // Declared before Frame, so that the frame is destroyed first, while its services still exist.
  TPanelServices Panels;
  std::unique_ptr<TBrushEntryFrame> Frame;
};

TEST_F(StrokeBrushFrame, SmoothingNeedsThePreferenceAndATypeThatTakesIt) {
  for (bool preferred : {true, false}) {
    Prefer(preferred);
    for (TPaintCoreType type = 0; type <= 9; ++type) {
      SCOPED_TRACE(testing::Message() << preferred << " " << type);
      Panels.SetVariant([type](TPaintCoreBrushSettings& s) { s.General_BrushType = type; });
      // Types 0, 1, 2, 6 and 7 take smoothing. With the preference on, type 6 enables the row and
      // type 3 does not; with it off, neither does.
      const bool takes = type <= 2 || type == 6 || type == 7;
      EXPECT_EQ(Enabled("BrushSmoothingEdit"), preferred && takes);
      EXPECT_EQ(Enabled("BrushSmoothingLabel"), preferred && takes);
      // The merge controls are compared with what the type service reports for the settings just
      // stored. The preference plays no part, so both rounds expect the same.
      const TPaintCoreFeatures features =
          Panels.Kit.Services.BrushTypes->GetFeatures(Panels.Kit.Variant->GetSettings());
      EXPECT_EQ(Enabled("BrushMergeModeBox"), features.Contains(TPaintCoreFeature::StrokeAttribute));
      EXPECT_EQ(Enabled("BrushMergeOpacityEdit"), features.Contains(TPaintCoreFeature::StrokeAttribute));
      EXPECT_EQ(Enabled("BrushExpressionMergeOpacityBox"),
                features.Contains(TPaintCoreFeature::StrokeAttributeExpression));
    }
  }
}

// The preference switches the row at once, even when it changes while the panel writes.
TEST_F(StrokeBrushFrame, APreferenceChangeIsFollowedWhateverTheUpdateCount) {
  Panels.SetVariant([](TPaintCoreBrushSettings& s) { s.General_BrushType = 0; });
  // The starting state has to be enabled, or the switch to false below would prove nothing.
  ASSERT_TRUE(Enabled("BrushSmoothingEdit"));
  Prefer(false);
  EXPECT_FALSE(Enabled("BrushSmoothingEdit"));
  Prefer(true);
  EXPECT_TRUE(Enabled("BrushSmoothingEdit"));

  // -1 stands for no message yet. After the first one the handler returns early, so the preference
  // is switched once and the count noted is the one during the panel's write.
  int countSeen = -1;
  Panels.Kit.Services.Messenger->SubscribeToMessage(MessageClassOf<TBrushVariantChangedMessage>(),
                                                    [&](const void*, const TMessageBase&) {
                                                      if (countSeen >= 0)
                                                        return;
                                                      countSeen = Frame->UpdateCount();
                                                      Prefer(false);
                                                    });
  // The edit makes the panel write the variant, and the handler above runs inside that write. The
  // preference thus goes off while the update count is above 0, and the row must still follow.
  Frame->findChild<TOVTTrackBarEdit*>(QStringLiteral("BrushMergeOpacityEdit"))->SetValue(42);
  EXPECT_GT(countSeen, 0);
  EXPECT_FALSE(Enabled("BrushSmoothingEdit"));
}

TEST_F(StrokeBrushFrame, TheMergeModesListInTheEnginesOrder) {
  auto* box = Frame->findChild<QComboBox*>(QStringLiteral("BrushMergeModeBox"));
  ASSERT_EQ(box->count(), 14);
  EXPECT_EQ(box->itemText(0), QStringLiteral("Normal"));
  EXPECT_EQ(box->itemText(8), QStringLiteral("Linear Burn"));
  EXPECT_EQ(box->itemText(13), QStringLiteral("Overlay"));
  EXPECT_EQ(box->maxVisibleItems(), 14);
  // Row 8 reads Linear Burn but its value is named Substractive, so rows and values must be
  // matched by position, not by name.
  EXPECT_EQ(TBrushStrokeAttributeHelper::IndexToAttribute(8), TPaintCoreStrokeAttribute::Substractive);
  // Outside 0 to 13 the answer is None, without an exception.
  for (int index : {-1, 14, 200})
    EXPECT_EQ(TBrushStrokeAttributeHelper::IndexToAttribute(index), TPaintCoreStrokeAttribute::None);
}

} // namespace StrokePanelTests
