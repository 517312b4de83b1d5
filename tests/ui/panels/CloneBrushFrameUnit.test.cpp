#include "ui/panels/CloneBrushFrameUnit.h"

#include "tests/ui/panels/BrushFrameUnit.PanelKit.h"
#include "ui/panels/CloneBrushFrameUnit.BrushCloneHelper.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace ClonePanelTests {

using namespace BrushPanelKit;

class CloneBrushFrame : public testing::Test {
protected:
  CloneBrushFrame() {
    Panels.Kit.Services.Messenger->SubscribeToMessage(MessageClassOf<TColorsCloneModeChanged>(),
                                                      [this](const void*, const TMessageBase&) { ++ColorsMessages; });
    Frame = Panels.Make(QStringLiteral("Clone"));
  }
  bool Enabled(const char* name) const { return Frame->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(); }
  QAbstractButton* CloneBox() const { return Frame->findChild<QAbstractButton*>(QStringLiteral("BrushSetColorCloneBox")); }
  TMessagingColors& Colors() { return *Panels.Kit.Services.Colors; }

  TPanelServices Panels;
  std::unique_ptr<TBrushEntryFrame> Frame;
  int ColorsMessages = 0;
};

TEST_F(CloneBrushFrame, TheListsKeepTheirFallbacks) {
  EXPECT_EQ(TBrushCloneHelper::IndexToMode(-1), TPaintCoreCloneMode::RepeatEdgePixels);
  EXPECT_EQ(TBrushCloneHelper::IndexToMode(3), TPaintCoreCloneMode::RepeatEdgePixels);
  EXPECT_EQ(TBrushCloneHelper::IndexToMode(0), TPaintCoreCloneMode::SourceAreaOnly);
  EXPECT_EQ(TBrushCloneHelper::IndexToMethod(-1), TPaintCoreCloneColorMethod::WithTransparency);
  EXPECT_EQ(TBrushCloneHelper::IndexToMethod(0), TPaintCoreCloneColorMethod::ColorsOnly);
}

// Ticking "Clone Color" in the panel enables its rows and tells the colour service at once.
TEST_F(CloneBrushFrame, TickingCloneColorEnablesItsRowsAndSetsTheColoursCloneMode) {
  EXPECT_FALSE(Enabled("BrushColorCloneModeBox"));
  EXPECT_FALSE(Enabled("BrushColorCloneMethodBox"));
  CloneBox()->setChecked(true);
  EXPECT_EQ(Panels.Kit.Variant->GetSettings().Color_Clone, 1);
  EXPECT_TRUE(Colors().CloneMode);
  EXPECT_TRUE(Enabled("BrushColorCloneModeBox"));
  EXPECT_TRUE(Enabled("BrushColorCloneMethodLabel"));
  EXPECT_EQ(Panels.SettingsMessages, 1) << "no write comes back from the colour service";
  CloneBox()->setChecked(false);
  EXPECT_FALSE(Colors().CloneMode);
  EXPECT_FALSE(Enabled("BrushColorCloneModeBox"));
}

// The mode row needs the Clone method and a type with methods; the box follows CloneColor.
TEST_F(CloneBrushFrame, TheModeRowNeedsTheCloneMethod) {
  for (const TPaintCoreBrushType* type : Panels.Kit.Services.PaintCore->BrushOperators().Types())
    for (TPaintCoreMethod method : {0, 1, 5}) {
      SCOPED_TRACE(testing::Message() << type->ID() << " " << method);
      Panels.SetVariant([&](TPaintCoreBrushSettings& s) {
        s.General_BrushType = type->ID();
        s.General_BrushMethod = method;
      });
      const TPaintCoreFeatures features =
          Panels.Kit.Services.BrushTypes->GetFeatures(Panels.Kit.Variant->GetSettings());
      EXPECT_EQ(Enabled("BrushCloneModeBox"), method == 5 && features.Contains(TPaintCoreFeature::Method));
      EXPECT_EQ(Enabled("BrushCloneModeLabel"), method == 5 && features.Contains(TPaintCoreFeature::Method));
      EXPECT_EQ(Enabled("BrushSetColorCloneBox"), features.Contains(TPaintCoreFeature::CloneColor));
    }
}

// A refresh pushes the variant's switch into the colour service, which announces only a
// change; the announcement writes nothing back.
TEST_F(CloneBrushFrame, ARefreshPushesTheVariantsSwitchWithoutALoop) {
  ColorsMessages = 0;
  Panels.SetVariant([](TPaintCoreBrushSettings& s) { s.Color_Clone = 1; });
  EXPECT_TRUE(Colors().CloneMode);
  EXPECT_EQ(ColorsMessages, 1);
  EXPECT_EQ(Panels.TakeMessages(), 0);
  // The same switch again: the service stays quiet.
  Panels.SetVariant([](TPaintCoreBrushSettings& s) { s.Jitter_Rate = 9; });
  EXPECT_EQ(ColorsMessages, 1);
  EXPECT_EQ(Panels.TakeMessages(), 0);
}

// The colours palette's switch is written straight into the variant, also while the command
// factory refuses actions; without a variant nothing is written.
TEST_F(CloneBrushFrame, TheColoursSwitchIsStoredInTheVariantEvenWhileBlocked) {
  Panels.Kit.Services.Commands->Blocked = true;
  const int actions = Panels.Kit.Services.Commands->Actions;
  Colors().SetCloneMode(true);
  EXPECT_EQ(Panels.Kit.Variant->GetSettings().Color_Clone, 1);
  EXPECT_EQ(Panels.SettingsMessages, 1);
  EXPECT_EQ(Panels.Kit.Services.Commands->Actions, actions);
  EXPECT_TRUE(CloneBox()->isChecked());
  EXPECT_TRUE(Enabled("BrushColorCloneModeBox"));

  Panels.SettingsMessages = 0;
  Panels.Kit.Services.BrushKit.ActivateEmptyCategory();
  Colors().SetCloneMode(false);
  EXPECT_EQ(Panels.SettingsMessages, 0);
  EXPECT_EQ(Panels.Kit.Variant->GetSettings().Color_Clone, 1);
}

} // namespace ClonePanelTests

namespace ClonePanelStressTests {

using namespace BrushPanelKit;

// Switches announced from another thread are stored one at a time on the main thread: the
// variant ends with the last switch and saw one write per change.
TEST(CloneBrushFrameThreads, AStormOfSwitchesFromAnotherThreadStaysSerialised) {
  TPanelServices panels;
  auto frame = panels.Make(QStringLiteral("Clone"));
  constexpr int Switches = 200;
  std::atomic<bool> done{false};
  std::thread sender([&] {
    for (int i = 0; i < Switches; ++i)
      panels.Kit.Services.Colors->SetCloneMode(i % 2 == 0);
    done = true;
  });
  ServeMainThreadUntil([&] { return done.load(); });
  sender.join();
  EXPECT_EQ(panels.SettingsMessages, Switches);
  EXPECT_EQ(panels.Kit.Variant->GetSettings().Color_Clone, 0);
  EXPECT_FALSE(panels.Kit.Services.Colors->CloneMode);
}

} // namespace ClonePanelStressTests

