#include "ui/panels/EraserToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.EraserTool.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.StampTool.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"
#include "ui/panels/CloneBrushFrameUnit.BrushCloneHelper.h"
#include "ui/panels/StampToolOptionsFrameUnit.h"

#include <gtest/gtest.h>

namespace TipFrameTests {

// The settings both tips share, with the eraser's impasto and the stamp's jitter and mode.
template <class TInterface, class TProfile, TToolName ToolName>
class TTipTool : public ITool, public TInterface {
public:
  TToolName Name() const override { return ToolName; }
  TToolOptions GetOptions() const override { return {}; }
  void Initialize() override {}
  bool GetInUse() const override { return InUse; }
  TProfile GetProfile() const override { return Profile; }
  // The assignment inside the argument stores the value first and then hands it on as an int, so
  // one expression both changes the field and logs it: profile 2 gives "Profile:2". The other
  // setters work the same way, with flags logged as 1 or 0.
  void SetProfile(TProfile value) override { Note(QStringLiteral("Profile:%1").arg(int(Profile = value))); }
  uint16_t GetSize() const override { return Size; }
  void SetSize(uint16_t value) override { Note(QStringLiteral("Size:%1").arg(int(Size = value))); }
  bool GetSizePressure() const override { return SizePressure; }
  void SetSizePressure(bool value) override {
    Note(QStringLiteral("SizePressure:%1").arg(int(SizePressure = value)));
  }
  uint8_t GetOpacity() const override { return Opacity; }
  void SetOpacity(uint8_t value) override { Note(QStringLiteral("Opacity:%1").arg(int(Opacity = value))); }
  bool GetOpacityPressure() const override { return OpacityPressure; }
  void SetOpacityPressure(bool value) override {
    Note(QStringLiteral("OpacityPressure:%1").arg(int(OpacityPressure = value)));
  }

  // Has no setter and no log entry; a test flips it by hand to play a stroke in progress.
  bool InUse = false;
  TProfile Profile{};
  // The first eraser test expects these starting values in the controls, and the shortcut test
  // counts on from them (20 to 21, 100 to 99), so a new default here changes both.
  uint16_t Size = 20;
  bool SizePressure = true;
  uint8_t Opacity = 100;
  bool OpacityPressure = true;
  // One entry per setter call in call order, even when the value is the one already held.
  // Comparing the whole list therefore also catches repeated writes and a wrong order.
  QStringList Writes;

protected:
  void Note(const QString& write) { Writes.append(write); }
};

class TBarEraserTool : public TTipTool<IEraserTool, TEraserToolProfile, TToolName::Eraser> {
public:
  bool GetImpasto() const override { return Impasto; }
  void SetImpasto(bool value) override { Note(QStringLiteral("Impasto:%1").arg(int(Impasto = value))); }
  bool Impasto = true;
};

class TBarStampTool : public TTipTool<IStampTool, TStampToolProfile, TToolName::Stamp> {
public:
  uint8_t GetJitter() const override { return Jitter; }
  void SetJitter(uint8_t value) override { Note(QStringLiteral("Jitter:%1").arg(int(Jitter = value))); }
  TPaintCoreCloneMode GetMode() const override { return Mode; }
  void SetMode(TPaintCoreCloneMode value) override { Note(QStringLiteral("Mode:%1").arg(int(Mode = value))); }
  uint8_t Jitter = 0;
  TPaintCoreCloneMode Mode = TPaintCoreCloneMode::SourceAreaOnly;
};

class TipToolOptionsFrames : public testing::Test {
protected:
  // The callback reads Dialogs, which works because Dialogs is declared before Services and so
  // already exists when Services is constructed.
  TipToolOptionsFrames()
      : Services([this](TContainer& container) {
          container.RegisterInstance<IDialogs>(Dialogs);
          container.RegisterInstance<TBrushCloneHelper>(
              std::make_shared<TBrushCloneHelper>(std::make_shared<TStandInLocalization>()));
        }) {
    // The tools go in before the frames are made, because the tests find the tools' values in the
    // controls straight after construction.
    Services.Tools->Kept[TToolName::Eraser] = Eraser;
    Services.Tools->Kept[TToolName::Stamp] = Stamp;
    Services.Tools->ActiveName = TToolName::Eraser;
    EraserFrame = std::make_unique<TEraserToolOptionsFrame>(Services.Container);
    StampFrame = std::make_unique<TStampToolOptionsFrame>(Services.Container);
  }
  // Sends the action as a custom shortcut over the messenger both frames share, so either frame
  // could react and the tests can check that the wrong one does not.
  void Press(const char* action) {
    Services.Messenger->SendMessage(
        nullptr, TKeyboardShortcutPressed(TKeyboardShortcutKind::Custom, CustomShortcutId(QString::fromLatin1(action))));
  }

  // Members are made in this order and destroyed in reverse: the frames go first, while the tools
  // and services they were built on still exist.
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  TPaletteServices Services;
  std::shared_ptr<TBarEraserTool> Eraser = std::make_shared<TBarEraserTool>();
  std::shared_ptr<TBarStampTool> Stamp = std::make_shared<TBarStampTool>();
  std::unique_ptr<TEraserToolOptionsFrame> EraserFrame;
  std::unique_ptr<TStampToolOptionsFrame> StampFrame;
};

TEST_F(TipToolOptionsFrames, TheControlsShowAndWriteTheEraser) {
  const TTipControls& tip = EraserFrame->Tip();
  EXPECT_TRUE(tip.ProfileButton(0)->isChecked());
  EXPECT_EQ(tip.SizeEdit()->Value(), 20);
  EXPECT_EQ(tip.SizeEdit()->Minimum(), 1);
  EXPECT_EQ(tip.SizeEdit()->Maximum(), 999);
  EXPECT_EQ(tip.OpacityEdit()->Maximum(), 100);
  EXPECT_TRUE(tip.SizePressureBtn()->isChecked());
  EXPECT_TRUE(EraserFrame->ImpastoBox()->isChecked());
  EXPECT_EQ(tip.ProfileButton(2)->property("imageIndex").toInt(), 58);
  EXPECT_EQ(tip.OpacityPressureBtn()->property("imageIndex").toInt(), 59);
  EXPECT_TRUE(Eraser->Writes.isEmpty()) << "showing the tool wrote into it";

  tip.ProfileButton(2)->click();
  EXPECT_FALSE(tip.ProfileButton(0)->isChecked());
  // The edit takes fractions but the tool's size is a whole number. 312.6 has to arrive as 313;
  // cutting off the fraction would log 312.
  tip.SizeEdit()->SetValue(312.6);
  tip.SizePressureBtn()->click();
  tip.OpacityEdit()->SetValue(40);
  tip.OpacityPressureBtn()->click();
  EraserFrame->ImpastoBox()->click();
  // Checking button 2 also unchecks button 0, yet there is a single Profile entry: the button that
  // loses its check must not write.
  EXPECT_EQ(Eraser->Writes, QStringList({"Profile:2", "Size:313", "SizePressure:0", "Opacity:40", "OpacityPressure:0",
                                         "Impasto:0"}));
  EXPECT_TRUE(Stamp->Writes.isEmpty());

  // A change elsewhere (the resize gesture) and a reset are read back without a write.
  Eraser->Size = 77;
  // The message carries no size, so 77 can only reach the edit if the frame asks the tool again.
  Services.Messenger->SendMessage(nullptr, TEraserToolSettingsChangedMessage());
  EXPECT_EQ(tip.SizeEdit()->Value(), 77);
  Eraser->Profile = TEraserToolProfile::Soft;
  Eraser->Impasto = true;
  Services.Messenger->SendMessage(nullptr, TToolsResetMessage(TToolName::Eraser));
  EXPECT_TRUE(tip.ProfileButton(0)->isChecked());
  EXPECT_TRUE(EraserFrame->ImpastoBox()->isChecked());
  // Still the six entries from the clicks above. Moving the controls to the values read back must
  // not run their change handlers into the setters.
  EXPECT_EQ(Eraser->Writes.size(), 6);
}

// The shortcuts step only the active, idle tool's edit, within its range.
TEST_F(TipToolOptionsFrames, SizeAndOpacityShortcutsServeOnlyTheActiveIdleTool) {
  Press("IncBrushSize");
  EXPECT_EQ(Eraser->Size, 21);
  EXPECT_EQ(Stamp->Size, 20);
  // Only the name changes and no message goes out, so the active tool has to be looked up when a
  // shortcut arrives, not remembered from earlier.
  Services.Tools->ActiveName = TToolName::Stamp;
  Press("DecBrushOpacity");
  EXPECT_EQ(Stamp->Opacity, 99);
  EXPECT_EQ(Eraser->Opacity, 100);

  // Limits hold.
  Services.Tools->ActiveName = TToolName::Eraser;
  Eraser->Size = 999;
  Eraser->Opacity = 1;
  // Assigning the fields leaves the edits at their old values. The shortcuts step the edits, so
  // 999 and 1 have to be loaded into them before the limits can be tested.
  EraserFrame->UpdateControls();
  Eraser->Writes.clear();
  Press("IncBrushSize");
  Press("DecBrushOpacity");
  EXPECT_EQ(Eraser->Size, 999);
  EXPECT_EQ(Eraser->Opacity, 1);
  Press("DecBrushSize");
  Press("IncBrushOpacity");
  // The list was cleared before the two presses at the limits, so it also shows that those presses
  // wrote nothing, not even the unchanged 999 and 1.
  EXPECT_EQ(Eraser->Writes, QStringList({"Size:998", "Opacity:2"}));

  // Nothing during a stroke, nor for another kind of shortcut.
  Eraser->InUse = true;
  Press("IncBrushSize");
  // Reset before the next message, so that the shortcut's kind is the only thing left that can
  // stop it. The size stands at 998, one below the limit, so a step taken by mistake in either
  // case would show as 999.
  Eraser->InUse = false;
  Services.Messenger->SendMessage(
      nullptr, TKeyboardShortcutPressed(TKeyboardShortcutKind::Tool, CustomShortcutId(QStringLiteral("IncBrushSize"))));
  EXPECT_EQ(Eraser->Size, 998);
}

TEST_F(TipToolOptionsFrames, TheStampsJitterModeAndCloneSourceError) {
  TOVTComboBox* mode = StampFrame->ModeBox();
  ASSERT_EQ(mode->count(), 3);
  EXPECT_EQ(mode->itemText(0), QStringLiteral("Default"));
  EXPECT_EQ(mode->itemText(2), QStringLiteral("Repeat Clone Source"));
  EXPECT_EQ(mode->currentIndex(), 0);
  EXPECT_EQ(StampFrame->JitterEdit()->Maximum(), 200);
  EXPECT_TRUE(Stamp->Writes.isEmpty());
  StampFrame->JitterEdit()->SetValue(150);
  mode->setCurrentIndex(2);
  // The mode is logged as its enum number, and row 2 gives 2: here the row and the mode's value
  // are the same.
  EXPECT_EQ(Stamp->Writes, QStringList({"Jitter:150", "Mode:2"}));
  // A mode past the list shows no selection and is not written back.
  Stamp->Mode = TPaintCoreCloneMode(9);
  Services.Messenger->SendMessage(nullptr, TStampToolSettingsChangedMessage());
  EXPECT_EQ(mode->currentIndex(), -1);
  // Going to -1 is a change of the combo box as well. A frame that passed it on would add a third
  // entry and overwrite a mode it merely cannot show.
  EXPECT_EQ(Stamp->Writes.size(), 2);

  Services.Messenger->SendMessage(nullptr, TStampToolCloneSourceInvalidMessage());
  const std::vector<TFakeDialogs::TBox> boxes = Dialogs->Boxes();
  // Stops the test here if no box came, since boxes[0] below needs an element. The exact count
  // also rules out a second report of the same error.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Message, QStringLiteral("Could not use the clone stamp because the area to clone has not been "
                                             "defined (Alt-click to define a source point)."));
  EXPECT_EQ(boxes[0].Type, TMsgDlgType::Error);
  EXPECT_EQ(boxes[0].Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
}

} // namespace TipFrameTests
