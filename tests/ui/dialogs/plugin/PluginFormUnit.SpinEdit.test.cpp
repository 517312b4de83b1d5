/*
 * Drives the integer and float spin edit blocks that plug-ins call, on a real plug-in form made
 * through the dialog manager block. The fixture resets the callback counter and opens one form; a
 * test then creates an edit on that form and compares what the block reads back with the state of
 * the widget behind it. Range clamping, single-precision narrowing and change callbacks are
 * checked this way.
 */
#include "ui/dialogs/plugin/PluginFormUnit.SpinEdit.h"

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace PluginSpinEditTests {

int SpinChanges = 0;
void OnSpinChanged() { ++SpinChanges; }

class PluginSpinEdit : public ::testing::Test {
protected:
  PluginSpinEdit() {
    SpinChanges = 0;
    FBlock.Initialize(nullptr);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Plug-in"), -1);
  }
  ~PluginSpinEdit() override { FBlock.Clear(); }

  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  // Finds a control by its generated object name, counted from 0; the result is null if the name
  // or the widget type does not match.
  static TOVTComboTrackBar* Widget(int index) {
    return TPluginFormWindow::Current()->Layout()->findChild<TOVTComboTrackBar*>(
        QStringLiteral("PluginControl%1").arg(index));
  }

  TLoggerCapture FLog;
  TPluginDlgMgrBlockFactory FBlock{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                   {std::make_shared<TPluginFormFactory>()}};
  void* FForm = nullptr;
};

}  // namespace PluginSpinEditTests

using namespace PluginSpinEditTests;

TEST_F(PluginSpinEdit, WholeNumbersPassThroughASingle) {
  TPluginDlgMgrSpinEditBlock& spin = *Block().SpinEditBlock;
  void* edit = nullptr;
  ASSERT_EQ(spin.New(&edit, FForm, 0, 1 << 25), -1);
  TOVTComboTrackBar* widget = Widget(0);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->ValueType(), TOVTComboTrackBar::TValueType::Integer);
  EXPECT_EQ(widget->width(), 45);
  spin.SetChangedHandler(edit, &OnSpinChanged);
  // The range is 0 to 1 << 25. 16777217 has no exact single-precision value and reads back as
  // 16777216, and -7 is clamped to 0. All three writes change the value, hence three callbacks.
  for (const auto& [value, expected] :
       std::vector<std::pair<int32_t, int32_t>>{{42, 42}, {(1 << 24) + 1, 1 << 24}, {-7, 0}}) {
    EXPECT_EQ(spin.SetValue(edit, value), -1);
    EXPECT_EQ(spin.GetValue(edit), expected) << value;
  }
  EXPECT_EQ(SpinChanges, 3);
  // The edit already holds 0 from the clamped -7, so this write must not call back.
  spin.SetValue(edit, 0);
  EXPECT_EQ(SpinChanges, 3);
  const int height = widget->height();
  EXPECT_EQ(spin.SetWidth(edit, 80), -1);
  EXPECT_EQ(widget->size(), QSize(80, height));
}

TEST_F(PluginSpinEdit, FloatsReadBackNarrowed) {
  TPluginDlgMgrFloatSpinEditBlock& spin = *Block().FloatSpinEditBlock;
  void* edit = nullptr;
  ASSERT_EQ(spin.New(&edit, FForm, 0.0f, 1.0f), -1);
  EXPECT_EQ(Widget(0)->ValueType(), TOVTComboTrackBar::TValueType::Float);
  EXPECT_EQ(spin.SetValue(edit, 0.25f), -1);
  EXPECT_EQ(spin.GetValue(edit), 0.25f);
  EXPECT_EQ(spin.SetValue(edit, 0.1f), -1);
  EXPECT_EQ(spin.GetValue(edit), 0.1f);
  // Above the maximum of 1.0, so it is clamped.
  EXPECT_EQ(spin.SetValue(edit, 3.0f), -1);
  EXPECT_EQ(spin.GetValue(edit), 1.0f);
  // A read after Free yields the sentinel -2147483648.0f, which lies outside the edit's range.
  spin.Free(&edit);
  EXPECT_EQ(spin.GetValue(edit), -2147483648.0f);
}
