/*
 * Exercises a drop-down helper that keeps a style and a size for each preset kind and builds a
 * menu from that kind's library. The fixture gives the helper a fake tool set and libraries that
 * share one messenger, so a test can change the tool or read the library from outside and see the
 * effect through the helper. Each test gets a fresh fixture, so styles, sizes and active items do
 * not carry over.
 */
#include "app/standins/Velmira.StandIn.PresetSelector.h"

#include "tests/support/Velmira.StandIn.PresetLibraries.h"
#include "tests/app/TestApplication.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.TestPresetLibraries.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

class TPresetSelectorTestTool : public ITool {
public:
  bool InUse = false;
  TToolName Name() const override { return TToolName::Brush; }
  void Initialize() override {}
  bool GetInUse() const override { return InUse; }
  TToolOptions GetOptions() const override { return {}; }
};

// Hands out the same tool whatever name is asked for, so changing Active changes what the helper
// sees.
class TPresetSelectorTestTools : public ITools {
public:
  std::shared_ptr<TPresetSelectorTestTool> Active = std::make_shared<TPresetSelectorTestTool>();
  void Initialize() override {}
  bool LoadFrom(const TSessionValues*) override { return false; }
  bool SaveTo(TSessionValues*) override { return false; }
  void SetActive(TToolName) override {}
  std::shared_ptr<ITool> GetActive() const override { return Active; }
  std::shared_ptr<ITool> GetTool(TToolName) const override { return Active; }
  std::vector<std::shared_ptr<ITool>> GetTools() const override { return {Active}; }
};

class StandInPresetSelector : public testing::Test {
protected:
  // QMenu and QWidget need a running application object before they are constructed.
  void SetUp() override { TestApplication(); }

  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TPresetSelectorTestTools> Tools = std::make_shared<TPresetSelectorTestTools>();
  // Members are built in declaration order, so Messenger must stay above this line and Helper
  // below everything it is given.
  TTestPresetLibraries Libraries{Messenger};
  std::shared_ptr<TStandInCapturedLibrary> Captured = std::make_shared<TStandInCapturedLibrary>(Messenger);
  std::shared_ptr<TImagestampLibrary> Imagestamp = Libraries.Imagestamp;
  TStandInPresetSelectorHelper Helper{Tools, Libraries.Paper, Captured, Imagestamp, Libraries.Gradient};
};

TEST_F(StandInPresetSelector, RemembersEachKindsDropDownNoSmallerThanItsMinimum) {
  EXPECT_EQ(Helper.GetStyle(TPresetManagerSelector::Paper), 1);
  EXPECT_EQ(Helper.GetSize(TPresetManagerSelector::Gradient), QSizeF(220, 300));
  EXPECT_EQ(Helper.GetMinSize(TPresetManagerSelector::Captured), QSize(120, 150));
  Helper.SetStyle(TPresetManagerSelector::Paper, 2);
  Helper.SetSize(TPresetManagerSelector::Gradient, QSizeF(400, 90));
  EXPECT_EQ(Helper.GetStyle(TPresetManagerSelector::Paper), 2);
  EXPECT_EQ(Helper.GetStyle(TPresetManagerSelector::Gradient), 1);
  // The height 90 comes back as 150 while the width 400 is kept, so each dimension is limited on
  // its own.
  EXPECT_EQ(Helper.GetSize(TPresetManagerSelector::Gradient), QSizeF(400, 150));
  EXPECT_EQ(Helper.GetSize(TPresetManagerSelector::Paper), QSizeF(220, 300));
}

TEST_F(StandInPresetSelector, TheMenuListsTheKindsLibraryAndChoosesTheActiveItem) {
  // With a null parent nothing else deletes the menu, so the test owns it.
  std::unique_ptr<QMenu> menu(Helper.CreatePresetMenu(TPresetManagerSelector::Imagestamp, nullptr));
  ASSERT_TRUE(menu);
  const QList<QAction*> actions = menu->actions();
  // The library's four stamps, then the capture, which has no selection to capture here.
  ASSERT_EQ(actions.size(), 6);
  EXPECT_TRUE(actions[4]->isSeparator());
  EXPECT_EQ(actions[5]->objectName(), QStringLiteral("CaptureImagestampItem"));
  EXPECT_FALSE(actions[5]->isEnabled());
  EXPECT_EQ(actions[1]->text(), QStringLiteral("Squares"));
  EXPECT_TRUE(actions[0]->isChecked());
  EXPECT_FALSE(actions[1]->isChecked());
  // Item 0 was the active one, so triggering index 2 has to produce a real change in the library.
  actions[2]->trigger();
  EXPECT_EQ(Imagestamp->GetActiveItem(), Imagestamp->GetItemID(2));
  // The helper was given no custom shape library; that kind yields null rather than an empty menu.
  EXPECT_EQ(Helper.CreatePresetMenu(TPresetManagerSelector::CustomShape, nullptr), nullptr);
}

TEST_F(StandInPresetSelector, NoMenuWhileAToolIsInUse) {
  // The menu is looked up among this widget's children, so it has to be created with the control
  // as its parent.
  QWidget control;
  Tools->Active->InUse = true;
  Helper.ShowPopupMenu(&control, TPresetManagerSelector::Paper);
  EXPECT_TRUE(control.findChildren<QMenu*>().isEmpty());
  Tools->Active->InUse = false;
  Helper.ShowPopupMenu(&control, TPresetManagerSelector::Paper);
  EXPECT_EQ(control.findChildren<QMenu*>().size(), 1);
}

} // namespace
