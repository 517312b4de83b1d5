// The editor window: keys assigned and refused page by page, sets saved, deleted and switched,
// the list exported, and OK or Cancel.

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "tests/support/Core.AtomicFile.Faults.h"
#include "tests/ui/mainwindow/shortcuts/KeyboardShortcutsTestKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using F = TShiftStateFlag;

// In these templates %1 is replaced, through arg, by the readable form of the pressed key, such as
// Shift+F5.
const QString NotValidMenu = QStringLiteral(
    "%1 is not a valid shortcut. A valid shortcut must contain the ctrl/shift key or a function key.");
const QString NotValidTool =
    QStringLiteral("%1 is not a valid shortcut. A valid shortcut for tools can only contain chars between A and Z.");
const QString Unusable = QStringLiteral("The pressed key cannot be used as shortcut.");
const QString InUse = QStringLiteral("The shortcut \"%1\" is already in use. Please choose another shortcut.");

// Looks through the first column at every depth for the exact caption and returns the first hit,
// or null. For a caption that occurs more than once, like All, the hit may be in the wrong menu;
// SelectIn is there for that.
QTreeWidgetItem* FindNode(QTreeWidget& view, const QString& text) {
  const QList<QTreeWidgetItem*> found = view.findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
  return found.isEmpty() ? nullptr : found.first();
}

struct TEditorKit : TShortcutsKit {
  TEditorKit() {
    // The active set the window opens with: Ctrl+A (0x4041) on Select All and B on the brush. The
    // cases of keys already in use and the expected counts of two records build on these.
    Shortcuts()->SetShortcuts({{GetMenuShortcutId(QStringLiteral("MenuSelectAll")), TKeyboardShortcutKind::Menu, 0x4041},
                               {GetToolShortcutId(TToolName::Brush), TKeyboardShortcutKind::Tool, 'B'}});
  }
  // Has to run before the helpers below, which go through Form without a check. A second call
  // replaces the window and makes earlier references to it invalid.
  TKeyboardShortcutsEditorForm& Open() {
    Form = std::make_unique<TKeyboardShortcutsEditorForm>(Container, &Menu.Bar);
    return *Form;
  }
  void Select(const QString& text) {
    QTreeWidgetItem* node = FindNode(Form->ShortcutsView(), text);
    // A failed ASSERT leaves this helper but not the test that called it, so the test would run on
    // with the previous selection.
    ASSERT_NE(node, nullptr) << text.toStdString();
    Form->ShortcutsView().setCurrentItem(node);
  }
  // The node of a menu's item, where several items share a caption.
  void SelectIn(const QString& menu, const QString& text) {
    QTreeWidgetItem* top = FindNode(Form->ShortcutsView(), menu);
    ASSERT_NE(top, nullptr) << menu.toStdString();
    for (int i = 0; i < top->childCount(); ++i)
      if (top->child(i)->text(0) == text) {
        Form->ShortcutsView().setCurrentItem(top->child(i));
        return;
      }
    // Reached when no direct child has the caption; items deeper in a submenu are not looked at.
    FAIL() << text.toStdString();
  }
  // Index 1 lists the tools and 2 the custom actions. A new window starts on the menus.
  void Page(int index) { Form->findChild<QComboBox*>(QStringLiteral("ShortcutsBox"))->setCurrentIndex(index); }
  QComboBox& SetBox() { return *Form->findChild<QComboBox*>(QStringLiteral("SetBox")); }
  // Reads the set being edited in the window, not the active one behind Shortcuts(), so it shows
  // changes before OK. No value means that the id has no record.
  std::optional<TShortCut> ValueOf(TKeyboardShortcutId id) const {
    const auto found = Form->Shortcuts().find(id);
    return found == Form->Shortcuts().end() ? std::nullopt : std::optional<TShortCut>(found->second.Value);
  }

  TTestMenuBar Menu;
  // Stays below Menu, so that the window is destroyed before the menu bar whose address it was
  // given.
  std::unique_ptr<TKeyboardShortcutsEditorForm> Form;
};

} // namespace

TEST(KeyboardShortcutsEditor, AssignsMenuKeysWithCtrlOrAFunctionKeyAndRefusesTheRest) {
  TEditorKit kit;
  TKeyboardShortcutsEditorForm& form = kit.Open();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Keyboard Shortcuts"));
  const TKeyboardShortcutId copy = GetMenuShortcutId(QStringLiteral("MenuEditCopy"));
  kit.Select(QStringLiteral("Copy"));
  // The result says that the window has taken the key, not that it has assigned it; refused keys
  // below give true as well. The value checked next is 0x2000 for Shift plus 0x4000 for Ctrl plus
  // 0x4B for K, which makes 0x604B.
  EXPECT_TRUE(form.ShortcutsViewKeyDown('K', u'k', TShiftState{F::Ctrl, F::Shift}));
  EXPECT_EQ(form.Shortcuts().at(copy), (TKeyboardShortcut{copy, TKeyboardShortcutKind::Menu, 0x604B}));
  EXPECT_EQ(FindNode(form.ShortcutsView(), QStringLiteral("Copy"))->text(1), QStringLiteral("Shift+Ctrl+K"));
  EXPECT_FALSE(form.ErrorShown());

  struct TCase {
    const char* Name;
    uint16_t Key;
    TShiftState Shift;
    QString Message;
  };
  // These keys are pressed while Paste is selected. Ctrl+Shift+K is in use because Copy took it
  // above, and Ctrl+A because the kit gave it to Select All.
  const TCase refused[] = {
      {"K alone", 'K', {}, NotValidMenu.arg(QStringLiteral("K"))},
      {"Shift+F5", 0x74, TShiftState{F::Shift}, NotValidMenu.arg(QStringLiteral("Shift+F5"))},
      {"Shift+K", 'K', TShiftState{F::Shift}, NotValidMenu.arg(QStringLiteral("Shift+K"))},
      {"Ctrl+A, held by Select > All", 'A', TShiftState{F::Ctrl}, InUse.arg(QStringLiteral("Ctrl+A"))},
      {"its own key again", 'K', TShiftState{F::Ctrl, F::Shift}, InUse.arg(QStringLiteral("Shift+Ctrl+K"))},
      {"Escape", 27, {}, Unusable},
      {"Delete", 46, {}, Unusable},
      {"an arrow", 37, TShiftState{F::Ctrl}, Unusable},
      {"Enter", 13, {}, Unusable},
      {"Space", 32, TShiftState{F::Ctrl}, Unusable},
      {"Ctrl alone", 17, TShiftState{F::Ctrl}, Unusable},
      {"the key 220", 220, TShiftState{F::Ctrl}, Unusable},
      {"no key", 0, TShiftState{F::Ctrl}, Unusable},
  };
  kit.Select(QStringLiteral("Paste"));
  const TKeyboardShortcutId paste = GetMenuShortcutId(QStringLiteral("MenuEditPaste"));
  for (const TCase& c : refused) {
    EXPECT_TRUE(form.ShortcutsViewKeyDown(c.Key, 0, c.Shift)) << c.Name;
    EXPECT_TRUE(form.ErrorShown()) << c.Name;
    EXPECT_EQ(form.MessageText(), c.Message) << c.Name;
    // A refusal must leave no record behind, or the cases after it would no longer start from a
    // Paste without a key.
    EXPECT_FALSE(kit.ValueOf(paste)) << c.Name;
  }
  // F5 needs no modifier in a menu, while Shift+F5 was refused above. The value is the bare key
  // code 0x74.
  EXPECT_TRUE(form.ShortcutsViewKeyDown(0x74, 0, {}));
  EXPECT_EQ(kit.ValueOf(paste), TShortCut(0x74));
  // A node with children takes the key and assigns nothing.
  kit.Select(QStringLiteral("Purge"));
  const std::size_t before = form.Shortcuts().size();
  EXPECT_TRUE(form.ShortcutsViewKeyDown('P', 0, TShiftState{F::Ctrl}));
  EXPECT_EQ(form.Shortcuts().size(), before);
  // Without a selection the key is left alone.
  form.ShortcutsView().clearSelection();
  EXPECT_FALSE(form.ShortcutsViewKeyDown('P', 0, TShiftState{F::Ctrl}));
}

TEST(KeyboardShortcutsEditor, ToolsTakeBareLettersAndMiscTakesEscapeAndDelete) {
  TEditorKit kit;
  TKeyboardShortcutsEditorForm& form = kit.Open();
  kit.Page(1);
  EXPECT_EQ(form.ShortcutsView().topLevelItemCount(), 17);
  kit.Select(QStringLiteral("Eraser tool"));
  // The letter would do for a tool; the Ctrl with it is what breaks the rule.
  EXPECT_TRUE(form.ShortcutsViewKeyDown('K', u'k', TShiftState{F::Ctrl}));
  EXPECT_EQ(form.MessageText(), NotValidTool.arg(QStringLiteral("Ctrl+K")));
  EXPECT_TRUE(form.ShortcutsViewKeyDown('7', u'7', {}));
  EXPECT_EQ(form.MessageText(), NotValidTool.arg(QStringLiteral("7")));
  // B is a proper tool key and is refused only because the kit has given it to the brush.
  EXPECT_TRUE(form.ShortcutsViewKeyDown('B', u'b', {}));
  EXPECT_EQ(form.MessageText(), InUse.arg(QStringLiteral("B")));
  EXPECT_TRUE(form.ShortcutsViewKeyDown('K', u'k', {}));
  EXPECT_EQ(kit.ValueOf(GetToolShortcutId(TToolName::Eraser)), TShortCut('K'));
  // The new record takes its kind from the page it was assigned on: Tool here, Menu in the test
  // above.
  EXPECT_EQ(form.Shortcuts().at(GetToolShortcutId(TToolName::Eraser)).Kind, TKeyboardShortcutKind::Tool);

  kit.Page(2);
  EXPECT_EQ(form.ShortcutsView().topLevelItemCount(), 24);
  kit.Select(QStringLiteral("Center document"));
  // Escape is assigned like an ordinary key on this page, and so is Delete (46) below. The
  // exception ends there: the arrow key 37 stays unusable.
  EXPECT_TRUE(form.ShortcutsViewKeyDown(27, 0, {}));
  EXPECT_EQ(kit.ValueOf(GetCustomShortcutId(TKeyboardShortcutsCustom::CenterView)), TShortCut(27));
  kit.Select(QStringLiteral("Next document"));
  EXPECT_TRUE(form.ShortcutsViewKeyDown(46, 0, {}));
  EXPECT_EQ(kit.ValueOf(GetCustomShortcutId(TKeyboardShortcutsCustom::NextDocumentTab)), TShortCut(46));
  EXPECT_TRUE(form.ShortcutsViewKeyDown(37, 0, {}));
  EXPECT_EQ(form.MessageText(), Unusable);
}

TEST(KeyboardShortcutsEditor, KeysPressedOnTheListAssignAndFireNoShortcutOfTheWindow) {
  TEditorKit kit;
  TKeyboardShortcutsEditorForm& form = kit.Open();
  int fired = 0;
  auto* action = new QAction(&form);
  // Listens for the very keys pressed below. If the list let them through to the window's
  // shortcuts, fired would become 1 and Copy might be left without its key.
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, [&fired] { ++fired; });
  form.addAction(action);
  form.show();
  // The key goes through Qt's event handling here, so the window has to be on screen and the list
  // focused. The direct calls of ShortcutsViewKeyDown in the other tests need neither.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  kit.Select(QStringLiteral("Copy"));
  form.ShortcutsView().setFocus();
  QTest::keyClick(&form.ShortcutsView(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(kit.ValueOf(GetMenuShortcutId(QStringLiteral("MenuEditCopy"))), TShortCut(0x604B));
}

TEST(KeyboardShortcutsEditor, ClearRemovesAKeyAndOkOrCancelDecideTheActiveSet) {
  for (const bool ok : {true, false}) {
    TEditorKit kit;
    TKeyboardShortcutsEditorForm& form = kit.Open();
    kit.Select(QStringLiteral("Purge"));
    // Purge has children and no key of its own, so clearing it must leave the records as they are.
    form.ClearBtnClick();
    // Chosen through its menu, because the Purge submenu has an item called All too.
    kit.SelectIn(QStringLiteral("Select"), QStringLiteral("All"));
    form.ClearBtnClick();
    EXPECT_FALSE(kit.ValueOf(GetMenuShortcutId(QStringLiteral("MenuSelectAll"))));
    kit.Select(QStringLiteral("Copy"));
    form.ShortcutsViewKeyDown('C', 0, TShiftState{F::Ctrl});
    if (ok)
      form.accept();
    else
      form.reject();
    const std::vector<TKeyboardShortcut> active = kit.Shortcuts()->GetShortcuts();
    if (ok) {
      // Select All lost its record, Copy gained one and the brush kept its own: 2 - 1 + 1 = 2.
      ASSERT_EQ(active.size(), 2u);
      EXPECT_EQ(kit.Menu.Item("MenuEditCopy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
      EXPECT_TRUE(kit.Menu.Item("MenuSelectAll")->shortcut().isEmpty());
      // Looking up by key and by id must lead to the same record; 0x4043 is Ctrl+C.
      EXPECT_EQ(kit.Shortcuts()->FindShortcut(0x4043), kit.Shortcuts()->FindShortcutById(GetMenuShortcutId(QStringLiteral("MenuEditCopy"))));
    } else {
      // The count is the same as after OK, so it cannot tell the two apart by itself. The checks
      // below do that.
      EXPECT_EQ(active.size(), 2u);
      EXPECT_EQ(kit.Shortcuts()->FindShortcut(0x4041), 0);
      // The edit was made in the window's own set and must not have reached the menu.
      EXPECT_TRUE(kit.Menu.Item("MenuEditCopy")->shortcut().isEmpty());
    }
  }
}

TEST(KeyboardShortcutsEditor, SavesSwitchesAndDeletesNamedSets) {
  TEditorKit kit;
  // Written before the window opens, so that the list of sets already has the default set as its
  // second entry.
  WriteBytes(kit.Paths().DefaultFileName, VKSBytes({{GetToolShortcutId(TToolName::Hand), TKeyboardShortcutKind::Tool, 'H'}}));
  TKeyboardShortcutsEditorForm& form = kit.Open();
  ASSERT_EQ(kit.SetBox().count(), 2);
  EXPECT_EQ(kit.SetBox().itemText(0), QStringLiteral("Current shortcut set"));
  EXPECT_EQ(kit.SetBox().itemText(1), QStringLiteral("Velmira Default"));

  // The proposed name exists already: the warning, nothing saved.
  kit.Dialogs->InputAnswer = [](QString& value) {
    EXPECT_EQ(value, QStringLiteral("Untitled 1"));
    // Differs from the name in the list by case alone, so the warning shows that set names are
    // compared without regard to case.
    value = QStringLiteral("velmira default");
    return true;
  };
  form.SaveBtnClick();
  ASSERT_EQ(kit.Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(kit.Dialogs->Boxes()[0].Message,
            QStringLiteral("That shortcut set already exists. Please choose a different name for this shortcut set."));
  EXPECT_EQ(kit.SetBox().count(), 2);

  kit.Dialogs->InputAnswer = [](QString& value) {
    // A slash cannot be part of a file name. The set is therefore stored as Mine_2 and listed
    // under that name too.
    value = QStringLiteral("Mine/2");
    return true;
  };
  form.SaveBtnClick();
  ASSERT_EQ(kit.SetBox().count(), 3);
  EXPECT_EQ(kit.SetBox().currentIndex(), 2);
  EXPECT_EQ(kit.SetBox().currentText(), QStringLiteral("Mine_2"));
  // The size is 8 + 2 * 7 = 22 bytes: a fixed 8, and 7 for each of the two records in the set.
  EXPECT_EQ(ReadBytes(kit.Paths().UserPath + QStringLiteral("/Mine_2.vks")).size(), 8 + 2 * 7);

  kit.SetBox().setCurrentIndex(1);
  // Choosing a set replaces the records being edited: the two from the kit give way to the single
  // one for the hand tool.
  EXPECT_EQ(form.Shortcuts().size(), 1u);
  EXPECT_TRUE(kit.ValueOf(GetToolShortcutId(TToolName::Hand)));
  // A shipped set cannot be deleted.
  form.DeleteBtnClick();
  EXPECT_EQ(kit.SetBox().count(), 3);
  // Back to the current set: the active set as the window opened with it.
  kit.SetBox().setCurrentIndex(0);
  // The default set had left one record, so two records here show that the opening set was kept
  // aside and not overwritten by the switch.
  EXPECT_EQ(form.Shortcuts().size(), 2u);

  kit.SetBox().setCurrentIndex(2);
  // Deleting asks first, and the file goes after this Yes.
  kit.Dialogs->PlatformAnswer = ModalResult::Yes;
  form.DeleteBtnClick();
  EXPECT_EQ(kit.Dialogs->Boxes().back().Message, QStringLiteral("Delete the shortcut set \"Mine_2\"?"));
  EXPECT_FALSE(QFileInfo::exists(kit.Paths().UserPath + QStringLiteral("/Mine_2.vks")));
  ASSERT_EQ(kit.SetBox().count(), 2);
  // The last set went: the one before it is selected and loaded.
  EXPECT_EQ(kit.SetBox().currentIndex(), 1);
  EXPECT_TRUE(kit.ValueOf(GetToolShortcutId(TToolName::Hand)));
  EXPECT_TRUE(kit.Errors->Reports.empty());
}

TEST(KeyboardShortcutsEditor, ExportsAPageWithAByteOrderMarkOrReportsWhyNot) {
  TEditorKit kit;
  TKeyboardShortcutsEditorForm& form = kit.Open();
  const QString page = kit.Root.path() + QStringLiteral("/page.htm");
  QString proposed;
  // Takes the place of the file dialog. The lambda refers to proposed and page in this scope, so
  // it may be called only while they exist.
  form.SetChooseExportFile([&](QWidget&, const QString& name) {
    proposed = name;
    return page;
  });
  form.ExportBtnClick();
  EXPECT_EQ(proposed, QStringLiteral("Current shortcut set"));
  // Kept until the end of the test, where the file must still hold these bytes after an export
  // that failed.
  const QByteArray bytes = ReadBytes(page);
  // The three bytes before the page's text are the UTF-8 byte order mark.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<!DOCTYPE html"));
  EXPECT_TRUE(bytes.contains("<td class=\"shortcutcols\">Ctrl+A</td>"));
  EXPECT_TRUE(kit.Errors->Reports.empty());

  // A folder no file can be made in (the tests run with every permission, so a file stands in
  // the folder's place), and a folder whose disk is full.
  const QString notAFolder = kit.Root.path() + QStringLiteral("/locked");
  WriteBytes(notAFolder, QByteArray("file"));
  form.SetChooseExportFile([&](QWidget&, const QString&) { return notAFolder + QStringLiteral("/page.htm"); });
  form.ExportBtnClick();
  form.SetChooseExportFile([&](QWidget&, const QString&) { return page; });
  {
    // The braces limit the life of the fault object, so the exports before this one run without
    // it.
    TAtomicFileFaults full(SaveFaults[0]);
    form.ExportBtnClick();
  }
  // One report for the path below a file and one for the full disk; the export that worked added
  // none.
  ASSERT_EQ(kit.Errors->Reports.size(), 2u);
  for (const TRecordingErrorHandler::TReport& report : kit.Errors->Reports) {
    EXPECT_EQ(report.Phase, TErrorCode::ExecuteCommand);
    // A failed export is reported like other command errors but must not ask for the application
    // to be closed.
    EXPECT_FALSE(report.CloseApplication);
  }
  EXPECT_EQ(ReadBytes(page), bytes);
  // The pattern also matches names that go on after .htm, so a temporary file left beside the page
  // under such a name would show up here.
  EXPECT_EQ(QDir(kit.Root.path()).entryList({QStringLiteral("*.htm*")}, QDir::Files), QStringList(QStringLiteral("page.htm")));
}

TEST(KeyboardShortcutsEditor, MessagesGoBackToTheInstructionsAfterFourSeconds) {
  TEditorKit kit;
  TKeyboardShortcutsEditorForm& form = kit.Open();
  EXPECT_TRUE(form.MessageText().startsWith(QStringLiteral("To edit keyboard shortcuts:\r\n1) Select a set to modify.")));
  kit.Select(QStringLiteral("Copy"));
  form.ShortcutsViewKeyDown('K', 0, {});
  EXPECT_TRUE(form.ErrorShown());
  // Called directly in place of waiting for the timer. The four seconds are checked only as the
  // constant at the end.
  form.ResetMessageTimerTimer();
  EXPECT_FALSE(form.ErrorShown());
  EXPECT_TRUE(form.MessageText().startsWith(QStringLiteral("To edit keyboard shortcuts:")));
  EXPECT_EQ(TKeyboardShortcutsEditorForm::ResetMessageInterval, 4000);
}
