/*
 * Checks the move tool's row of options: its layout, how its controls write to the tool and read
 * it back, its layer menu and its warnings. A fake tool logs the calls of its setters, which lets
 * a test tell a write by the frame from a mere refresh. The tool and the fake dialogs are handed
 * to the services before the frame is made. After that, tests act on the controls or send
 * messages, then look at the log, the recorded commands or the recorded boxes.
 */
#include "ui/panels/MoveToolOptionsFrameUnit.h"

#include "commands/Velmira.Command.SetActiveLayer.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/engine/ZTK.TestEngine.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "tests/ui/panels/ToolOptionsFrames.TestKit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"

#include <QAction>
#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace MoveFrameTests {

using namespace ToolFrameKit;

// The setters store and log, the getters only read. A test that assigns a field directly therefore
// changes the tool without leaving an entry in Writes.
class TBarMoveTool : public TKitTool<TToolName::Move>, public IMoveTool {
public:
  TMoveToolAutoSelect GetAutoSelect() const override { return AutoSelect; }
  void SetAutoSelect(TMoveToolAutoSelect value) override {
    AutoSelect = value;
    // Logs the number of the enumerator: None gives "AutoSelect 0", Group gives "AutoSelect 2".
    Writes.append(QStringLiteral("AutoSelect %1").arg(int(value)));
  }
  bool GetShowTransform() const override { return ShowTransform; }
  void SetShowTransform(bool value) override {
    ShowTransform = value;
    Writes.append(QStringLiteral("ShowTransform %1").arg(value));
  }
  TMoveToolAutoSelect AutoSelect = TMoveToolAutoSelect::Layer;
  bool ShowTransform = false;
  QStringList Writes;
};

class MoveToolOptionsFrame : public testing::Test {
protected:
  MoveToolOptionsFrame() {
    // The tool has to be registered before the frame is built, because the controls already show
    // its settings when the first check runs.
    Services.Tools->Kept[TToolName::Move] = Tool;
    Frame = std::make_unique<TMoveToolOptionsFrame>(Services.Container);
  }
  QStringList MenuItems() const {
    // The menu is filled on this signal, so emitting it by hand yields the entries without opening
    // a window. A checked entry gets " *" appended, as in "B *".
    emit Frame->ToolPopupMenu()->aboutToShow();
    QStringList items;
    for (QAction* action : Frame->ToolPopupMenu()->actions())
      items.append(action->text() + (action->isChecked() ? QStringLiteral(" *") : QString()));
    return items;
  }
  // Searches the entries left by the last filling and does not fill the menu itself, so MenuItems
  // has to run first. Gives null when no text matches.
  QAction* MenuItem(const QString& text) const {
    for (QAction* action : Frame->ToolPopupMenu()->actions())
      if (action->text() == text)
        return action;
    return nullptr;
  }

  // First made, last gone: the documents' bitmaps need it.
  TTestEngine Engine;
  // Has to stand before Services, whose initialiser captures this object to register the dialogs;
  // members are initialised in the order of their declaration.
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  TPaletteServices Services{[this](TContainer& container) { container.RegisterInstance<IDialogs>(Dialogs); }};
  std::shared_ptr<TBarMoveTool> Tool = std::make_shared<TBarMoveTool>();
  std::unique_ptr<TMoveToolOptionsFrame> Frame;
};

TEST_F(MoveToolOptionsFrame, TheRowAndTheAutoSelectMapping) {
  QStringList names;
  auto* row = qobject_cast<QHBoxLayout*>(Frame->layout());
  // Collects the names in layout order. Items that hold no widget, such as spacers, are passed
  // over.
  for (int i = 0; i < row->count(); ++i)
    if (QWidget* widget = row->itemAt(i)->widget())
      names.append(widget->objectName());
  EXPECT_EQ(names, QStringList({"AutoSelectEnabledBox", "AutoSelectBox", "Separator1", "ShowTransformBox",
                                "Separator2"}));
  EXPECT_EQ(Frame->AutoSelectEnabledBox()->text(), QStringLiteral("Auto select:"));
  EXPECT_EQ(Frame->ShowTransformBox()->text(), QStringLiteral("Show transform controls"));
  EXPECT_EQ(Frame->AutoSelectBox()->width(), 120);
  EXPECT_EQ(Frame->AutoSelectBox()->itemText(0), QStringLiteral("Layer"));
  EXPECT_EQ(Frame->AutoSelectBox()->itemText(1), QStringLiteral("Group"));
  // None and Layer share index 0, so the index alone cannot tell them apart; the check box carries
  // that difference. The way back gives Layer for 0, and None only for an index outside the list.
  EXPECT_EQ(TMoveToolOptionsFrame::AutoSelectIndex(TMoveToolAutoSelect::None), 0);
  EXPECT_EQ(TMoveToolOptionsFrame::AutoSelectIndex(TMoveToolAutoSelect::Layer), 0);
  EXPECT_EQ(TMoveToolOptionsFrame::AutoSelectIndex(TMoveToolAutoSelect::Group), 1);
  EXPECT_EQ(TMoveToolOptionsFrame::AutoSelectOf(0), TMoveToolAutoSelect::Layer);
  EXPECT_EQ(TMoveToolOptionsFrame::AutoSelectOf(1), TMoveToolAutoSelect::Group);
  for (const int index : {-1, 2, 7})
    EXPECT_EQ(TMoveToolOptionsFrame::AutoSelectOf(index), TMoveToolAutoSelect::None) << index;
}

TEST_F(MoveToolOptionsFrame, UncheckingAutoSelectWritesNoneAndDisablesTheList) {
  EXPECT_TRUE(Frame->AutoSelectEnabledBox()->isChecked());
  EXPECT_TRUE(Frame->AutoSelectBox()->isEnabled());
  Frame->AutoSelectBox()->setCurrentIndex(1);
  Frame->AutoSelectEnabledBox()->setChecked(false);
  EXPECT_FALSE(Frame->AutoSelectBox()->isEnabled());
  // Checking it again restores the list's choice.
  Frame->AutoSelectEnabledBox()->setChecked(true);
  EXPECT_TRUE(Frame->AutoSelectBox()->isEnabled());
  Frame->ShowTransformBox()->setChecked(true);
  // The full trace: choosing index 1 writes Group (2), unchecking writes None (0), checking again
  // writes Group (2) from the list's kept index, and the transform box adds its own entry.
  EXPECT_EQ(Tool->Writes, QStringList({"AutoSelect 2", "AutoSelect 0", "AutoSelect 2", "ShowTransform 1"}));

  // A tool at None shows the box unchecked and the list at "Layer", disabled.
  Tool->Writes.clear();
  // Set behind the frame's back; the frame learns of it only through the reset message that
  // follows.
  Tool->AutoSelect = TMoveToolAutoSelect::None;
  Services.Messenger->SendMessage(nullptr, TToolsResetMessage(TToolName::Move));
  EXPECT_FALSE(Frame->AutoSelectEnabledBox()->isChecked());
  EXPECT_EQ(Frame->AutoSelectBox()->currentText(), QStringLiteral("Layer"));
  EXPECT_FALSE(Frame->AutoSelectBox()->isEnabled());
  EXPECT_TRUE(Frame->ShowTransformBox()->isChecked());
  // Reading back moves the controls, and those moves must not be written to the tool as if the
  // user had made them.
  EXPECT_TRUE(Tool->Writes.isEmpty());
}

TEST_F(MoveToolOptionsFrame, TheLayerMenuListsTheLayersTopFirstAndActivatesTheChosenOne) {
  // Without an open document there are no layers to list.
  EXPECT_TRUE(MenuItems().isEmpty());
  auto document = OpenData(*Services.Documents,
                           LayeredData(false, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
  // Indices count from the bottom: A is 0, B is 1, C is 2. The menu runs the other way, so the
  // active B stays in the middle and A comes last.
  document->Data()->Layer().SetActiveIndex(1);
  EXPECT_EQ(MenuItems(), QStringList({"C", "B *", "A"}));
  // Opening again fills it afresh.
  EXPECT_EQ(MenuItems().size(), 3);
  MenuItem(QStringLiteral("A"))->trigger();
  ASSERT_EQ(Services.Commands->Calls.size(), 1u);
  EXPECT_EQ(Services.Commands->Calls[0].Name, QStringLiteral("SetActiveLayer"));
  const auto* parameter =
      dynamic_cast<const TSetActiveLayerCommandParameter*>(Services.Commands->Calls[0].Parameter.get());
  ASSERT_NE(parameter, nullptr);
  // A stands third in the menu but is layer 0, so the command must carry the layer's index and not
  // the menu position.
  EXPECT_EQ(parameter->LayerIndex, 0);
}

TEST_F(MoveToolOptionsFrame, TheWarningsCarryTheirPreferences) {
  Services.Messenger->SendMessage(nullptr, TMoveToolLayerLockedMessage());
  Services.Messenger->SendMessage(nullptr, TMoveToolLayerEmptyMessage());
  // Stops here unless both boxes exist, since they are read by index below. They are kept in the
  // order of the two messages.
  ASSERT_EQ(Dialogs->Boxes().size(), 2u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message, QStringLiteral("Could not complete your request because the layer is locked."));
  EXPECT_EQ(Dialogs->Boxes()[0].Preference, TPreferencesEntry::WarningLayerLocked);
  EXPECT_EQ(Dialogs->Boxes()[0].OwnType, TOVTMsgDlgType::Error);
  EXPECT_EQ(Dialogs->Boxes()[1].Message,
            QStringLiteral("Could not complete your request because the selected area is empty."));
  EXPECT_EQ(Dialogs->Boxes()[1].Preference, TPreferencesEntry::WarningEmptyContent);
}

} // namespace MoveFrameTests
