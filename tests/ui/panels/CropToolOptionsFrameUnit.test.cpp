/*
 * Tests the crop tool's option row against a fake tool that writes down each call as text.
 * Controls are moved and the recorded calls compared, or the tool's fields are changed directly
 * and a message makes the frame read them again, which must not produce calls. A state message
 * switches between idle, where the settings can be edited, and an open crop, where they are locked
 * and the apply/cancel pair appears. An outside message leads to an error box, caught by fake
 * dialogs.
 */
#include "ui/panels/CropToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.CropTool.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "tests/ui/panels/ToolOptionsFrames.TestKit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"
#include "ui/panels/CompactApplyCancelFrameUnit.h"

#include <QAction>
#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace CropFrameTests {

using namespace ToolFrameKit;

// Setters and actions append to Calls in the order they arrive, while getters leave no trace.
// Tests may assign the fields directly to change the tool behind the frame's back without adding
// an entry.
class TBarCropTool : public TKitTool<TToolName::Crop>, public ICropTool {
public:
  void Start(const TRect&) override { Calls.append("Start"); }
  void Apply() override { Calls.append("Apply"); }
  void Cancel() override { Calls.append("Cancel"); }
  bool GetRatio() const override { return Ratio; }
  // The comma runs both steps in one statement; a bool is formatted as a number, so true is logged
  // as "SetRatio 1".
  void SetRatio(bool value) override { Ratio = value, Calls.append(QStringLiteral("SetRatio %1").arg(value)); }
  TSize GetSize() const override { return Size; }
  void SetSize(TSize value) override {
    Size = value;
    Calls.append(QStringLiteral("SetSize %1 x %2").arg(value.cx).arg(value.cy));
  }
  bool GetShield() const override { return Shield; }
  void SetShield(bool value) override { Shield = value, Calls.append(QStringLiteral("SetShield %1").arg(value)); }
  bool Ratio = false;
  TSize Size{100, 100};
  bool Shield = true;
  QStringList Calls;
};

class CropToolOptionsFrame : public testing::Test {
protected:
  // The tool is registered before the frame is built, so the frame starts out with this fake's
  // values.
  CropToolOptionsFrame() {
    Services.Tools->Kept[TToolName::Crop] = Tool;
    Frame = std::make_unique<TCropToolOptionsFrame>(Services.Container);
  }
  QAction* Item(const char* name) const { return Frame->findChild<QAction*>(QString::fromLatin1(name)); }
  TCompactApplyCancelFrame* Pair() const { return Frame->EditLayout()->findChild<TCompactApplyCancelFrame*>(); }
  // True only when both edits and both of their labels are enabled, since the four are meant to
  // switch together.
  bool SizeControlsEnabled() const {
    return Frame->SizeXEdit()->isEnabled() && Frame->SizeYEdit()->isEnabled() &&
           Frame->findChild<QWidget*>(QStringLiteral("Label1"))->isEnabled() &&
           Frame->findChild<QWidget*>(QStringLiteral("Label2"))->isEnabled();
  }
  // Plays the tool's part: true announces an open crop, false the return to idle.
  void Editing(bool value) { Services.Messenger->SendMessage(nullptr, TCropToolStateChangedMessage(value)); }

  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  // The pairs' own messenger; only style changes reach them.
  std::shared_ptr<IMessenger> Messenger = std::make_shared<TTestMessenger>();
  // The lambda reads Dialogs and Messenger through this while Services is being constructed, so
  // both must stay declared above it.
  TPaletteServices Services{[this](TContainer& container) {
    container.RegisterInstance<IDialogs>(Dialogs);
    container.RegisterInstance<IApplyCancelFrameFactory>(
        std::make_shared<TApplyCancelFrameFactory>(Messenger, nullptr));
  }};
  std::shared_ptr<TBarCropTool> Tool = std::make_shared<TBarCropTool>();
  // Declared last and so destroyed first, before the tool and the services it works with.
  std::unique_ptr<TCropToolOptionsFrame> Frame;
};

TEST_F(CropToolOptionsFrame, TheRowEndsWithTheHiddenPairAndShowsTheDefaults) {
  auto* row = qobject_cast<QHBoxLayout*>(Frame->layout());
  ASSERT_NE(row, nullptr);
  // Layout items without a widget, such as spacers, are skipped, so the list holds the named
  // controls in their visual order.
  QStringList names;
  for (int i = 0; i < row->count(); ++i)
    if (QWidget* widget = row->itemAt(i)->widget())
      names.append(widget->objectName());
  EXPECT_EQ(names, QStringList({"RatioBox", "SizeXEdit", "Label1", "SizeYEdit", "Label2", "Separator1", "ShieldBox",
                                "Separator2", "EditLayout"}));
  EXPECT_EQ(Frame->RatioBox()->text(), QStringLiteral("Ratio:"));
  EXPECT_EQ(Frame->findChild<TOVTLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("% Width,"));
  EXPECT_EQ(Frame->findChild<TOVTLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("% Height"));
  EXPECT_EQ(Frame->ShieldBox()->text(), QStringLiteral("Crop shield"));
  // The pair is attached and its layout takes its width.
  ASSERT_NE(Pair(), nullptr);
  EXPECT_EQ(Frame->EditLayout()->width(), 70);
  // isHidden asks about the widget's own state, whereas isVisible would also depend on its parents
  // being shown.
  EXPECT_TRUE(Frame->EditLayout()->isHidden());
  EXPECT_FALSE(Frame->RatioBox()->isChecked());
  EXPECT_EQ(Frame->SizeXEdit()->Value(), 100);
  EXPECT_EQ(Frame->SizeYEdit()->Value(), 100);
  EXPECT_TRUE(Frame->ShieldBox()->isChecked());
  EXPECT_FALSE(SizeControlsEnabled());
  // Filling the controls from the tool at construction must not write the same values back.
  EXPECT_TRUE(Tool->Calls.isEmpty());
  QStringList items;
  for (QAction* action : Frame->ToolPopupMenu()->actions())
    items.append(action->text());
  EXPECT_EQ(items, QStringList({"Apply", "Cancel"}));
}

TEST_F(CropToolOptionsFrame, TheControlsWriteOneSettingEachAndTheSizeKeepsTheToolsOtherDimension) {
  Frame->RatioBox()->setChecked(true);
  EXPECT_TRUE(SizeControlsEnabled());
  // Changed behind the frame's back, so the edits still show 100 and 100. Setting the width to 40
  // must log "40 x 200", with the height taken from the tool; a height taken from the edit would
  // give "40 x 100". The second edit then finds width 40 in the tool and logs "40 x 60".
  Tool->Size = {300, 200};
  Frame->SizeXEdit()->SetValue(40);
  Frame->SizeYEdit()->SetValue(60);
  Frame->ShieldBox()->setChecked(false);
  EXPECT_EQ(Tool->Calls, QStringList({"SetRatio 1", "SetSize 40 x 200", "SetSize 40 x 60", "SetShield 0"}));
  Frame->RatioBox()->setChecked(false);
  EXPECT_FALSE(SizeControlsEnabled());
  // A reset elsewhere is read back without a write.
  Tool->Calls.clear();
  // All three values differ from what the controls show, so the read-back really moves them and
  // any echo would turn up in Calls.
  Tool->Ratio = true;
  Tool->Size = {7, 9};
  Services.Messenger->SendMessage(nullptr, TToolsResetMessage(TToolName::Crop));
  EXPECT_TRUE(Frame->RatioBox()->isChecked());
  EXPECT_EQ(Frame->SizeXEdit()->Value(), 7);
  EXPECT_EQ(Frame->SizeYEdit()->Value(), 9);
  EXPECT_TRUE(SizeControlsEnabled());
  // The session start also triggers no write.
  Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  EXPECT_TRUE(Tool->Calls.isEmpty());
}

TEST_F(CropToolOptionsFrame, WhileACropIsOpenThePairShowsAndTheSettingsAreLocked) {
  // The signal is emitted by hand before the items are inspected, so no popup has to open.
  emit Frame->ToolPopupMenu()->aboutToShow();
  EXPECT_FALSE(Item("MenuToolApply")->isEnabled());
  EXPECT_FALSE(Item("MenuToolCancel")->isEnabled());

  // With Ratio checked the size controls are enabled while idle, so finding them disabled below is
  // due to the open crop.
  Frame->RatioBox()->setChecked(true);
  Editing(true);
  EXPECT_FALSE(Frame->EditLayout()->isHidden());
  EXPECT_FALSE(Frame->RatioBox()->isEnabled());
  EXPECT_FALSE(Frame->ShieldBox()->isEnabled());
  EXPECT_FALSE(SizeControlsEnabled());
  emit Frame->ToolPopupMenu()->aboutToShow();
  EXPECT_TRUE(Item("MenuToolApply")->isEnabled());
  EXPECT_TRUE(Item("MenuToolCancel")->isEnabled());
  // The pair's buttons and the menu call the tool directly.
  Tool->Calls.clear();
  Pair()->ApplyBtn()->click();
  Pair()->CancelBtn()->click();
  Item("MenuToolApply")->trigger();
  Item("MenuToolCancel")->trigger();
  EXPECT_EQ(Tool->Calls, QStringList({"Apply", "Cancel", "Apply", "Cancel"}));
  // Neither the buttons nor the menu went through the command factory.
  EXPECT_EQ(Services.Commands->Actions, 0);

  // Back to idle: the size edits come back only with Ratio checked.
  Editing(false);
  EXPECT_TRUE(Frame->EditLayout()->isHidden());
  EXPECT_TRUE(Frame->RatioBox()->isEnabled());
  EXPECT_TRUE(Frame->ShieldBox()->isEnabled());
  EXPECT_TRUE(SizeControlsEnabled());
  // The same round trip with Ratio off: closing the crop must not enable the size controls
  // regardless of the box.
  Frame->RatioBox()->setChecked(false);
  Editing(true);
  Editing(false);
  EXPECT_FALSE(SizeControlsEnabled());
}

TEST_F(CropToolOptionsFrame, AnAppliedRectangleOutsideTheCanvasShowsTheErrorOnce) {
  Services.Messenger->SendMessage(nullptr, TCropToolOutsideMessage());
  // Stops the test here if no box was shown, because front() on an empty list is undefined.
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  const TFakeDialogs::TBox box = Dialogs->Boxes().front();
  EXPECT_EQ(box.Message, QStringLiteral("Could not complete your request because the affected area is empty or does "
                                        "not overlap the canvas."));
  EXPECT_EQ(box.OwnType, TOVTMsgDlgType::Error);
  EXPECT_FALSE(box.Preference.has_value());
}

} // namespace CropFrameTests
