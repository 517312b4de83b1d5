/*
 * Checks the combo box of a plug-in form from both sides: through the function block, as a plug-in
 * calls it, and on the Qt widget, as a user works it. The fixture creates the form and resets the
 * shared callback state, which records how often the change handler ran and whether it ever ran
 * away from the main thread.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Combobox.h"

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/ui/dialogs/plugin/PluginFormTestKit.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace PluginComboboxTests {

// Atomic because the handler can run on the worker while the test body reads the results on the
// main thread.
std::atomic<int> ComboChanges{0};
std::atomic<bool> ComboChangedOffMain{false};
// Needs no atomic: the constructor writes it before a test starts its worker, and it is only read
// after that.
std::thread::id ComboMainThreadId;
void OnComboChanged() {
  ++ComboChanges;
  if (std::this_thread::get_id() != ComboMainThreadId)
    ComboChangedOffMain = true;
}

class PluginCombobox : public ::testing::Test {
protected:
  PluginCombobox() {
    ComboChanges = 0;
    ComboChangedOffMain = false;
    ComboMainThreadId = std::this_thread::get_id();
    FBlock.Initialize(nullptr);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Plug-in"), -1);
  }
  ~PluginCombobox() override { FBlock.Clear(); }

  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrComboBoxBlock& Combo() { return *Block().ComboBoxBlock; }
  static TOVTComboBox* Widget(int index) {
    return TPluginFormWindow::Current()->Layout()->findChild<TOVTComboBox*>(
        QStringLiteral("PluginControl%1").arg(index));
  }

  TLoggerCapture FLog;
  TPluginDlgMgrBlockFactory FBlock{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                   {std::make_shared<TPluginFormFactory>()}};
  void* FForm = nullptr;
};

}  // namespace PluginComboboxTests

using namespace PluginComboboxTests;

TEST_F(PluginCombobox, ANewListIsEmptyShowsTenRowsAndKeepsDuplicates) {
  void* combo = nullptr;
  ASSERT_EQ(Combo().New(&combo, FForm), -1);
  TOVTComboBox* widget = Widget(0);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->maxVisibleItems(), 10);
  EXPECT_EQ(Combo().GetWidth(combo), 145);
  EXPECT_EQ(Combo().GetItemCount(combo), 0);
  EXPECT_EQ(Combo().GetItemIndex(combo), -1);
  // Set before the list is filled, so that a selection caused by adding items would be counted.
  Combo().SetChangedHandler(combo, &OnComboChanged);
  for (const char16_t* text : {u"Gaussian", u"Box", u"Gaussian"})
    EXPECT_EQ(Combo().SetItem(combo, text), -1);
  // Filling the list selects nothing and reports nothing.
  EXPECT_EQ(Combo().GetItemIndex(combo), -1);
  EXPECT_EQ(widget->currentIndex(), -1);
  EXPECT_EQ(ComboChanges, 0);
  EXPECT_EQ(widget->count(), 3);
  EXPECT_EQ(QString::fromUtf16(Combo().GetItem(combo, 2)), "Gaussian");
  // Taken just before the failing call, so the check covers that call's own log line and no
  // earlier one.
  const std::size_t before = FLog.Lines().size();
  EXPECT_EQ(Combo().GetItem(combo, 3), nullptr);
  ASSERT_EQ(FLog.Lines().size(), before + 1);
  EXPECT_TRUE(FLog.Lines().back().Msg.startsWith("{TPluginDlgMgrComboboxBlockFactory} GetItem: "))
      << FLog.Lines().back().Msg.toStdString();
}

TEST_F(PluginCombobox, SelectingFromAWorkerCallsBackThereTheUserOnTheMainThread) {
  void* combo = nullptr;
  ASSERT_EQ(Combo().New(&combo, FForm), -1);
  TOVTComboBox* widget = Widget(0);
  for (const char16_t* text : {u"Low", u"Medium", u"High"})
    Combo().SetItem(combo, text);
  Combo().SetChangedHandler(combo, &OnComboChanged);

  std::vector<std::pair<int32_t, int>> seen;
  RunOnPluginThread([&] {
    for (int32_t index : {1, 1, 5, -1}) {
      const TPluginBool ok = Combo().SetItemIndex(combo, index);
      // A refused call is stored as 100 + 0, which cannot be mistaken for an index. With three
      // items, 1 selects and reports, 1 again succeeds silently, 5 is refused, and -1 clears the
      // selection and reports, so the count ends at 2.
      seen.emplace_back(ok == -1 ? Combo().GetItemIndex(combo) : 100 + ok, ComboChanges.load());
    }
  });
  EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int>>{{1, 1}, {1, 1}, {100, 1}, {-1, 2}}));
  EXPECT_TRUE(ComboChangedOffMain);

  ComboChangedOffMain = false;
  // Changing the widget directly plays the user's part; the handler then runs on this thread and
  // brings the count to 3.
  widget->setCurrentIndex(2);
  EXPECT_EQ(Combo().GetItemIndex(combo), 2);
  EXPECT_EQ(ComboChanges, 3);
  EXPECT_FALSE(ComboChangedOffMain);
}
