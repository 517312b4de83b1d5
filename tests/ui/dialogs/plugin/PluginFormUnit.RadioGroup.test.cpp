#include "ui/dialogs/plugin/PluginFormUnit.RadioGroup.h"

#include "tests/ui/dialogs/plugin/PluginDialogTestKit.h"

namespace PluginRadioGroupTests {

using namespace PluginDialogTestKit;

// The callback reads the group's index through the entry, as a plug-in would.
int32_t (*ReadIndex)(void*) = nullptr;
void* ReadGroup = nullptr;
void OnGroupClick() { KitRecord(1, ReadIndex(ReadGroup)); }

class PluginRadioGroup : public TPluginDialogTest {
protected:
  PluginRadioGroup() { ReadIndex = Groups().GetItemIndex; }
  TPluginDlgMgrRadioGroupBlock& Groups() { return *Block().RadioGroupBlock; }
  static std::vector<QRadioButton*> Options(QGroupBox* box) {
    std::vector<QRadioButton*> options;
    for (QRadioButton* option : box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      options.push_back(option);
    return options;
  }
};

}  // namespace PluginRadioGroupTests

using namespace PluginRadioGroupTests;

TEST_F(PluginRadioGroup, OptionsStandUnderOneAnotherAcrossTheFrame) {
  void* group = nullptr;
  ASSERT_EQ(Groups().New(&group, FForm, u"Edges"), -1);
  auto* box = Widget<QGroupBox>(0);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title(), "Edges");
  EXPECT_EQ(box->size(), QSize(185, 105));
  EXPECT_EQ(Groups().GetItemIndex(group), 0);
  for (const char16_t* item : {u"Soft", u"Hard", u"None"})
    ASSERT_EQ(Groups().AddItem(group, item), -1);
  const std::vector<QRadioButton*> options = Options(box);
  ASSERT_EQ(options.size(), 3u);
  // 18, 18 + 79/3 = 44.33 and 70.67, placed on whole pixels.
  const std::vector<QPoint> at = {{8, 18}, {8, 44}, {8, 71}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(options[i]->pos(), at[i]) << i;
    EXPECT_EQ(options[i]->width(), 169) << i;
  }
  EXPECT_EQ(options[1]->text(), "Hard");
  EXPECT_TRUE(options[0]->isChecked());
  EXPECT_FALSE(options[1]->isChecked() || options[2]->isChecked());

  ASSERT_EQ(Groups().SetHeight(group, 205), -1);
  EXPECT_EQ(options[1]->pos(), QPoint(8, 18 + 60));
  ASSERT_EQ(Groups().SetWidth(group, 100), -1);
  EXPECT_EQ(options[2]->width(), 84);
}

TEST_F(PluginRadioGroup, AChoiceCallsBackForLoserAndWinnerBothReadingTheNewIndex) {
  void* group = nullptr;
  ASSERT_EQ(Groups().New(&group, FForm, u"Edges"), -1);
  for (const char16_t* item : {u"Soft", u"Hard", u"None"})
    ASSERT_EQ(Groups().AddItem(group, item), -1);
  EXPECT_TRUE(TakeKitCalls().empty());
  ReadGroup = group;
  ASSERT_EQ(Groups().SetClickHandler(group, &OnGroupClick), -1);
  const std::vector<QRadioButton*> options = Options(Widget<QGroupBox>(0));

  // The user's choice: inside the click, on the main thread.
  options[1]->click();
  const std::thread::id main = std::this_thread::get_id();
  EXPECT_EQ(TakeKitCalls(), (std::vector<TKitCall>{{1, main, 1}, {1, main, 1}}));

  std::thread::id workerId;
  std::vector<TKitCall> afterOther, afterSame;
  OnWorker([&] {
    workerId = std::this_thread::get_id();
    EXPECT_EQ(Groups().SetItemIndex(group, 2), -1);
    afterOther = TakeKitCalls();
    EXPECT_EQ(Groups().SetItemIndex(group, 2), -1);
    afterSame = TakeKitCalls();
  });
  EXPECT_EQ(afterOther, (std::vector<TKitCall>{{1, workerId, 2}, {1, workerId, 2}}));
  EXPECT_TRUE(afterSame.empty());
  EXPECT_TRUE(options[2]->isChecked() && !options[1]->isChecked());

  for (const int32_t outside : {-1, 3})
    EXPECT_EQ(Groups().SetItemIndex(group, outside), 0);
  EXPECT_EQ(Lines(TZTKLoggerSeverity::Error, "{TPluginDlgMgrRadioGroupBlockFactory} SetItemIndex: "), 2);
  EXPECT_EQ(Groups().GetItemIndex(group), 2);
  EXPECT_TRUE(TakeKitCalls().empty());
}

TEST_F(PluginRadioGroup, TwoGroupsKeepOneCheckedOptionEach) {
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(Groups().New(&first, FForm, u"Edges"), -1);
  ASSERT_EQ(Groups().New(&second, FForm, u"Corners"), -1);
  ASSERT_EQ(Groups().AddItem(first, u"Soft"), -1);
  ASSERT_EQ(Groups().AddItem(second, u"Round"), -1);
  QRadioButton* soft = Options(Widget<QGroupBox>(0)).at(0);
  QRadioButton* round = Options(Widget<QGroupBox>(1)).at(0);
  EXPECT_TRUE(soft->isChecked() && round->isChecked());
  round->click();
  EXPECT_TRUE(soft->isChecked() && round->isChecked());
  EXPECT_EQ(Groups().GetItemIndex(first), 0);
  EXPECT_EQ(Groups().GetItemIndex(second), 0);
}
