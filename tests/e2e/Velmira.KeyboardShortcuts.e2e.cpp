// Keyboard shortcuts in the real window, keys pressed as a person presses them: the shipped
// set's Ctrl+N, Ctrl+A and B, a key typed into a text field that stays there, a key assigned in
// the editor that works at once and after a restart from the user's set file, and an empty set
// that leaves a 0-byte file so that the next start takes the shipped set again.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "core/Core.FileStream.h"
#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/Velmira.KeyboardShortcuts.VKSReader.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"

#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Starts the program three times over one data folder and follows the shortcut set through its
// life: shipped, changed in the editor, emptied, and shipped again. Each run walks its steps, then
// reads the set file as the walk left it and prints flags for the test to match. Shortcuts are
// observed from three sides: KeysOf reads the menu items, StoredSet the file, and ActiveTool what
// a key press brought about. A run begins with the file its predecessor left, so their order is
// fixed.
const QKeySequence NewKeys(Qt::CTRL | Qt::Key_N);
const QKeySequence AssignedKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_K);

QKeySequence KeysOf(const char* item) {
  QAction* action = MenuItem(item);
  // A missing item gives an empty sequence, which differs from the keys expected here, so the
  // comparison fails without a crash.
  return action ? action->shortcut() : QKeySequence();
}

std::size_t DocumentCount() { return Service<IDocuments>()->GetAll().size(); }

TToolName ActiveTool() { return Service<ITools>()->GetActive()->Name(); }

std::vector<TKeyboardShortcut> StoredSet() {
  // A missing file and one that cannot be read both give an empty list; a caller that must tell
  // them apart has to look at the file itself, as RunSecondStart does.
  if (!QFileInfo(GetKeyboardShortcutsFileName()).isFile())
    return {};
  TFileStream stream(GetKeyboardShortcutsFileName(), TFileMode::Read);
  TKeyboardShortcutsVKSReader reader(&stream);
  return reader.ReadFile() ? reader.Items() : std::vector<TKeyboardShortcut>();
}

// Pressed again while it has not taken: a key posted before the main window has the focus back
// from a closed dialog goes nowhere.
TRoadStep Press(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers, std::function<bool()> done) {
  // The same press serves as the action and as the repeat, so Press suits keys that do no harm
  // when pressed twice.
  const auto press = [key, modifiers] { PostKey(key, modifiers); };
  return {name, press, std::move(done), press};
}

// Ctrl+N, with the new-document dialog, where there is one, taken as it opens.
TRoadStep NewByKeys() {
  // Has no repeat, unlike the steps from Press: a second Ctrl+N could open a second document.
  return {"Ctrl+N", [] { PostKey(Qt::Key_N, Qt::ControlModifier); },
          [] {
            TakeNewDocumentDialog(ModalWindow());
            TDocumentFrame* frame = OnlyFrame();
            return frame && frame->isVisible() && Unlocked();
          }};
}

TRoadStep SetDocumentsAside() {
  return {"the documents set aside",
          [] {
            // With the modified flag cleared, closing a document or leaving the program does not
            // stop at the save question.
            for (const std::shared_ptr<IDocument>& document : Service<IDocuments>()->GetAll())
              document->Data()->SetModified(false);
          },
          [] { return true; }};
}

// A text field of the main window that takes any character.
QLineEdit* PlainTextField() {
  // Fields with a validator are passed over because they may refuse a letter, as a number field
  // would refuse the E typed later.
  for (QLineEdit* edit : MainWindow()->findChildren<QLineEdit*>())
    if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() && !edit->validator())
      return edit;
  return nullptr;
}

// Edit > Keyboard Shortcuts..., File > Close selected in the list, Ctrl+Shift+K pressed on it
// and OK.
TRoadStep AssignInTheEditor() {
  return {"the editor assigns Ctrl+Shift+K to File > Close", [] { Click("MenuEditKeyboardShortcuts"); },
          [] {
            QWidget* modal = ModalWindow();
            if (modal && modal->objectName() == u"KeyboardShortcutsEditorForm") {
              auto* view = modal->findChild<QTreeWidget*>(QStringLiteral("ShortcutsView"));
              // The search goes through all levels of the tree, since the command may be listed
              // below a group.
              const QList<QTreeWidgetItem*> close =
                  view ? view->findItems(QStringLiteral("Close"), Qt::MatchExactly | Qt::MatchRecursive) : QList<QTreeWidgetItem*>();
              if (close.isEmpty())
                FailRoad("the editor", QStringLiteral("the list has no File > Close"));
              // Close has the shipped set's Ctrl+W until the press replaces it.
              if (close.first()->text(1) != u"Shift+Ctrl+K") {
                // The current item doubles as a mark that the press was sent: the first call
                // selects Close and posts the keys, and later calls wait for the text to change.
                if (view->currentItem() != close.first()) {
                  std::fprintf(stderr, "Close had %s\n", qPrintable(close.first()->text(1)));
                  view->setCurrentItem(close.first());
                  view->setFocus();
                  QTimer::singleShot(0, modal, [modal] {
                    // Sent to the window, not straight to the list, so the press passes through
                    // Qt's normal key handling to the focused view.
                    QTest::keyClick(modal->windowHandle(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
                  });
                }
                return false;
              }
              std::fprintf(stderr, "assigned %s\n", qPrintable(close.first()->text(1)));
              // Reached on a later call, once the list shows the new keys. The step still goes on
              // until the dialog has closed.
              modal->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
              return false;
            }
            // The menu item itself must carry the new keys now, which shows that they work without
            // a restart.
            return !modal && Unlocked() && KeysOf("MenuCloseDocument") == AssignedKeys;
          },
          {}, 3000, 60000};
}

[[noreturn]] void RunFirstStart(const TRoot& root) {
  root.Apply();
  bool typed = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"File > New shows Ctrl+N", {},
       [] {
         // Compares the sequence and also its native text, the form in which a user reads it.
         if (KeysOf("MenuNewDocument") != NewKeys || KeysOf("MenuNewDocument").toString(QKeySequence::NativeText) != u"Ctrl+N")
           FailRoad("File > New shows Ctrl+N", QStringLiteral("it shows \"%1\"").arg(KeysOf("MenuNewDocument").toString()));
         return true;
       }},
      NewByKeys(),
      Press("Ctrl+A", Qt::Key_A, Qt::ControlModifier,
            [] { return OnlyFrame()->Data()->Selection().IsPresent() && Unlocked(); }),
      Press("E", Qt::Key_E, Qt::NoModifier, [] { return ActiveTool() == TToolName::Eraser; }),
      Press("B", Qt::Key_B, Qt::NoModifier,
            [] {
              // E chose the eraser in the step before, so an active brush is the work of B and not
              // the tool the program started with.
              const QAbstractButton* button = PaletteButton("BrushToolBtn");
              return ActiveTool() == TToolName::Brush && button && button->isChecked();
            }),
      // A dead key and text from an input method name no key: E's text switches nothing.
      {"a dead key and input-method text",
       [] {
         QTimer::singleShot(0, MainWindow(), [] {
           // The dead key comes with an empty text, and the letter follows as committed
           // input-method text without a key press of its own.
           QTest::sendKeyEvent(QTest::Click, MainWindow()->windowHandle(), Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
           QInputMethodEvent text;
           text.setCommitString(QStringLiteral("e"));
           if (QWidget* focus = QApplication::focusWidget())
             QCoreApplication::sendEvent(focus, &text);
         });
       },
       [] { return true; }},
      {"the brush stays", {},
       [] {
         // A step of its own, so that the events posted by the step before can be delivered first.
         // A wrong tool fails at once, as there is nothing to wait for.
         if (ActiveTool() != TToolName::Brush)
           FailRoad("the brush stays", QStringLiteral("the tool is %1").arg(int(ActiveTool())));
         return true;
       }},
      {"E typed into a text field",
       [] {
         QLineEdit* edit = PlainTextField();
         if (!edit)
           FailRoad("E typed into a text field", QStringLiteral("the window has no plain text field"));
         std::fprintf(stderr, "typing into %s\n", qPrintable(edit->objectName()));
         edit->setFocus();
         edit->clear();
         PostKey(Qt::Key_E);
       },
       [&typed] {
         QLineEdit* edit = PlainTextField();
         // Waits until the letter has arrived in the field; before that, an unchanged tool would
         // prove nothing.
         if (!edit || !edit->text().contains(QLatin1Char('e'), Qt::CaseInsensitive))
           return false;
         // The field has the E and the tool is still the brush, so the key was not taken as the
         // eraser's shortcut as well.
         typed = ActiveTool() == TToolName::Brush;
         edit->clear();
         // Gives the focus back to the document, or the following keys would go to the text field.
         OnlyFrame()->DocumentViewer().setFocus();
         return true;
       }},
      AssignInTheEditor(),
      SetDocumentsAside(),
      Press("Ctrl+Shift+K closes the document", Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier,
            [] { return DocumentCount() == 0 && Unlocked(); }),
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  // Read after the walk, so it shows what the run leaves for the next start.
  const std::vector<TKeyboardShortcut> stored = StoredSet();
  const TKeyboardShortcut close{GetMenuShortcutId(QStringLiteral("MenuCloseDocument")), TKeyboardShortcutKind::Menu, 0x604B};
  const bool saved = std::find(stored.begin(), stored.end(), close) != stored.end();
  std::fprintf(stderr, "code %d step %s typed %d saved %d\n", code, at, int(typed), int(saved));
  std::_Exit(code == 0 && typed && saved ? 0 : 3);
}

[[noreturn]] void RunSecondStart(const TRoot& root) {
  root.Apply();
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"File > Close shows the assigned keys", {},
       [] {
         // Checked before anything is assigned in this process, so the keys can only come from the
         // stored set.
         if (KeysOf("MenuCloseDocument") != AssignedKeys)
           FailRoad("File > Close", QStringLiteral("it shows \"%1\"").arg(KeysOf("MenuCloseDocument").toString()));
         return true;
       }},
      FileNew(),
      Press("Ctrl+Shift+K closes the document", Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier,
            [] { return DocumentCount() == 0 && Unlocked(); }),
      {"the set emptied", [] { Service<IKeyboardShortcuts>()->SetShortcuts({}); }, [] { return true; }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  const QFileInfo file(GetKeyboardShortcutsFileName());
  // Both tests are needed: QFileInfo reports size 0 for a missing file too, and the file has to
  // exist and be empty.
  const bool empty = file.isFile() && file.size() == 0;
  std::fprintf(stderr, "code %d step %s empty %d\n", code, at, int(empty));
  std::_Exit(code == 0 && empty ? 0 : 3);
}

[[noreturn]] void RunThirdStart(const TRoot& root) {
  root.Apply();
  bool shipped = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the shipped set is back", {},
       [&shipped] {
         // Close must be back at Ctrl+W, which the first run had replaced, while New has its
         // Ctrl+N.
         shipped = KeysOf("MenuNewDocument") == NewKeys && KeysOf("MenuCloseDocument") == QKeySequence(Qt::CTRL | Qt::Key_W);
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  // The second run left 0 bytes, so a list of more than 40 entries means that this run wrote a
  // full set again.
  const bool written = StoredSet().size() > 40;
  std::fprintf(stderr, "code %d step %s shipped %d written %d\n", code, at, int(shipped), int(written));
  std::_Exit(code == 0 && shipped && written ? 0 : 3);
}

} // namespace

TEST(KeyboardShortcutsRoad, ShippedKeysWorkAndAnAssignedKeyLastsUntilTheSetIsEmptied) {
  // The three child processes share this folder, through which the set file passes from one run to
  // the next.
  const TSharedRoot shared("VELMIRA_E2E_SHORTCUTS_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunFirstStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit typed 1 saved 1");
  EXPECT_EXIT(RunSecondStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit empty 1");
  EXPECT_EXIT(RunThirdStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit shipped 1 written 1");
}
