/*
 * Calls the combobox entries of the dialog block through its record and checks them against fake
 * controls. The fixture initializes the block on the session and opens one form; each test then
 * makes a combobox on that form and compares return values, logged lines and the fake's state.
 * Setters answer -1 for success and 0 for failure, while failed reads answer -1 or null.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ComboboxSubBlock.h"

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/plugins/blocks/UIBlocksTestKit.h"
#include "tests/plugins/dialogs/DlgMgrFakeControls.h"

#include <cstddef>

namespace DlgMgrComboboxTests {

using namespace DlgMgrFakes;

// The changed handler takes no argument, so its count lives outside the fixture. The tests share
// it, which is why the constructor zeroes it.
int ComboChanges = 0;
void CountComboChange() { ++ComboChanges; }

class PluginDlgMgrCombobox : public TUIBlocksTest {
protected:
  PluginDlgMgrCombobox() {
    ComboChanges = 0;
    FBlock.Initialize(FSession);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Blur"), -1);
  }
  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrComboBoxBlock& Combo() { return *Block().ComboBoxBlock; }

  std::shared_ptr<TFakeFormFactory> FForms = std::make_shared<TFakeFormFactory>();
  TPluginDlgMgrBlockFactory FBlock{FDialogs, FStrings, {FForms}};
  void* FForm = nullptr;
};

}  // namespace DlgMgrComboboxTests

using namespace DlgMgrComboboxTests;

TEST_F(PluginDlgMgrCombobox, ListsKeepEveryTextInOrder) {
  EXPECT_EQ(sizeof(TPluginDlgMgrComboBoxBlock), 156u);
  EXPECT_EQ(offsetof(TPluginDlgMgrComboBoxBlock, GetItem), 124u);
  // A non-null start value lets the check after the failed New prove that the handle was cleared.
  void* combo = reinterpret_cast<void*>(3);
  EXPECT_EQ(Combo().New(&combo, reinterpret_cast<void*>(999999)), 0);
  EXPECT_EQ(combo, nullptr);
  ASSERT_EQ(Combo().New(&combo, FForm), -1);
  ASSERT_EQ(FForms->Comboboxes.size(), 1u);
  EXPECT_EQ(FForms->Form->Adopted.back(), FForms->Comboboxes[0]);
  EXPECT_EQ(Combo().GetItemCount(combo), 0);
  EXPECT_EQ(Combo().GetItemIndex(combo), -1);
  EXPECT_EQ(Combo().GetWidth(combo), 145);

  // The repeated text must get a slot of its own: three additions give three items, with Soft
  // again at index 2.
  for (const char16_t* text : {u"Soft", u"Hard", u"Soft"})
    EXPECT_EQ(Combo().SetItem(combo, text), -1);
  EXPECT_EQ(Combo().GetItemCount(combo), 3);
  EXPECT_EQ(Combo().GetItemIndex(combo), -1);
  EXPECT_EQ(QString::fromUtf16(Combo().GetItem(combo, 1)), "Hard");
  EXPECT_EQ(QString::fromUtf16(Combo().GetItem(combo, 2)), "Soft");
  EXPECT_EQ(Combo().GetItem(combo, 3), nullptr);
  EXPECT_EQ(Combo().GetItem(combo, -1), nullptr);
  EXPECT_EQ(Errors("{TPluginDlgMgrComboboxBlockFactory} GetItem: "), 2);
  // Null text is accepted and stored as an empty item, so index 3, refused above, now exists.
  EXPECT_EQ(Combo().SetItem(combo, nullptr), -1);
  EXPECT_EQ(QString::fromUtf16(Combo().GetItem(combo, 3)), "");
}

TEST_F(PluginDlgMgrCombobox, SelectingCallsBackOnlyOnAChange) {
  void* combo = nullptr;
  ASSERT_EQ(Combo().New(&combo, FForm), -1);
  for (const char16_t* text : {u"Red", u"Green", u"Blue"})
    Combo().SetItem(combo, text);
  EXPECT_EQ(Combo().SetChangedHandler(combo, &CountComboChange), -1);
  EXPECT_EQ(Combo().SetItemIndex(combo, 2), -1);
  EXPECT_EQ(Combo().GetItemIndex(combo), 2);
  EXPECT_EQ(Combo().SetItemIndex(combo, 2), -1);
  EXPECT_EQ(ComboChanges, 1);
  // With three items the accepted range is -1 to 2, where -1 clears the selection. Selecting 2 and
  // later clearing it make the two changes counted at the end.
  for (int32_t bad : {3, -2, 1000})
    EXPECT_EQ(Combo().SetItemIndex(combo, bad), 0) << bad;
  EXPECT_EQ(Errors("{TPluginDlgMgrComboboxBlockFactory} SetItemIndex: "), 3);
  EXPECT_EQ(Combo().GetItemIndex(combo), 2);
  EXPECT_EQ(Combo().SetItemIndex(combo, -1), -1);
  EXPECT_EQ(Combo().GetItemIndex(combo), -1);
  EXPECT_EQ(ComboChanges, 2);
}

TEST_F(PluginDlgMgrCombobox, UnknownHandlesFailWithTheirValues) {
  void* combo = nullptr;
  ASSERT_EQ(Combo().New(&combo, FForm), -1);
  // This handle is live but of another kind. GetItemIndex answers -1 for it, the same value as for
  // no selection.
  void* check = nullptr;
  ASSERT_EQ(Block().CheckBoxBlock->New(&check, FForm, u"Keep"), -1);
  EXPECT_EQ(Combo().GetItemIndex(check), -1);
  EXPECT_EQ(Combo().GetItemCount(check), -1);
  EXPECT_EQ(Combo().GetItem(check, 0), nullptr);
  EXPECT_EQ(Combo().SetItem(nullptr, u"x"), 0);
  EXPECT_EQ(Errors("{TPluginDlgMgrComboboxBlockFactory} GetItemCount: "), 1);
  EXPECT_EQ(Combo().Free(&combo), -1);
  EXPECT_EQ(combo, nullptr);
  EXPECT_EQ(FForms->Comboboxes[0]->Releases(), 1);
  EXPECT_EQ(Combo().GetItemCount(combo), -1);
}
