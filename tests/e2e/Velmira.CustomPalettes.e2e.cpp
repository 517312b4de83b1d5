// Custom palettes in the real window: Window > Custom Palettes... makes a palette with a tool
// command picked in the add-command dialog, the palette's own menu adds File > New as a menu
// command, the palette is shown, its tool button makes the eraser active and its menu button opens
// the new-document dialog; its floating window, moved, comes back open in that place after a
// restart with both commands from its file, and deleting it in the manage dialog deletes the file.

#include "tests/e2e/Velmira.E2E.DockingKit.h"

#include "app/environment/Velmira.Folders.h"
#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/docking/kit/FireDockingWindow.h"
#include "ui/palettes/custom/AddCustomPaletteFormUnit.MenuSelectorFrame.h"
#include "ui/palettes/custom/AddCustomPaletteFormUnit.ToolSelectorFrame.h"
#include "ui/palettes/custom/AddCustomPaletteFormUnit.h"
#include "ui/palettes/custom/CustomFrameUnit.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {

// Gives bare file names without the folder. A folder that does not exist gives an empty list, the
// same as one without palettes.
QStringList PaletteFiles() { return QDir(GetCustomPalettesPath()).entryList({QStringLiteral("*.xml")}, QDir::Files); }

// Null stands for no palette and also for two or more, so a check built on it cannot pass on the
// wrong palette.
TCustomFrame* OnlyCustomFrame() {
  const std::vector<TCustomFrame*>& frames = TCustomFrame::CustomFrames();
  return frames.size() == 1 ? frames.front() : nullptr;
}

// Where the user puts the palette's floating window, and finds it after the restart.
constexpr QPoint PalettePlace{340, 260};

TFireDockWindow* PaletteWindow() {
  TCustomFrame* frame = OnlyCustomFrame();
  // The Latin-1 bytes are a temporary that lives to the end of this full expression, long enough
  // for the call that reads them.
  TFireDockControlPanel* panel = frame ? PaletteDockPanel(frame->ID().toLatin1().constData()) : nullptr;
  // The cast gives null when the panel's top window is not a floating dock window, so the callers
  // need only one test for a missing frame, a missing panel and a palette docked elsewhere.
  return panel ? dynamic_cast<TFireDockWindow*>(panel->TopDockWindow()) : nullptr;
}

// The position must match to the pixel, both right after the move and after the restart. The size
// is not compared.
bool PaletteWindowAtItsPlace() {
  TFireDockWindow* window = PaletteWindow();
  return window && window->IsVisible() && window->ScreenGeometry().topLeft() == PalettePlace;
}

TToolName ActiveTool() { return Service<ITools>()->GetActive()->Name(); }

// Clicks from the event loop, once per dialog: a click that opens a dialog of its own runs that
// dialog's loop, in which the case's timer keeps ticking.
void ClickOnce(QWidget& dialog, QAbstractButton* button) {
  // The mark sits on the dialog object, so a dialog opened later starts without one; a property
  // never set reads as false. A missing button leaves the dialog unmarked, and a later tick tries
  // again.
  if (!button || dialog.property("clicked").toBool())
    return;
  // Marked before the click is queued, or a tick that comes in between would queue a second one.
  // With the button as the timer's context, the click is dropped if the button is destroyed first.
  dialog.setProperty("clicked", true);
  QTimer::singleShot(0, button, &QAbstractButton::click);
}

// Answers the add-command dialog with a tool, or with the menu item of that id.
bool AnswerAddCommand(std::optional<TToolName> tool, TKeyboardShortcutId menuId) {
  // True means that an add-command dialog is still up, answered or not, and the calling check
  // should return false and wait. False lets the caller go on to look at the palette.
  auto* form = qobject_cast<TAddCustomPaletteForm*>(ModalWindow());
  if (!form)
    return false;
  // The answer has been given and the click is on its way, so the fields are left alone until the
  // dialog closes.
  if (form->property("clicked").toBool())
    return true;
  // The entries: "Brush variant", "Shortcut", "Tool", then the other preset kinds.
  form->CommandBox->setCurrentIndex(tool ? 2 : 1);
  if (tool) {
    const std::vector<TToolName>& tools = form->ToolSelector()->Tools();
    const auto found = std::find(tools.begin(), tools.end(), *tool);
    if (found == tools.end())
      FailRoad("the add-command dialog", QStringLiteral("the tool list lacks the tool"));
    // The row is the tool's position in Tools(): the third tool is row 2. This relies on the view
    // listing the tools in the same order.
    form->ToolSelector()->PresetView()->setCurrentRow(int(found - tools.begin()));
  } else if (!form->MenuSelector()->Select(menuId)) {
    FailRoad("the add-command dialog", QStringLiteral("the menu tree lacks the item"));
  }
  ClickOnce(*form, form->OkBtn);
  return true;
}

// The action only opens the manage dialog; the check then does the work, one tick at a time. It
// clicks New, answers the add-command dialog that follows, and succeeds once no dialog is left and
// the one palette holds one command.
TRoadStep NewPaletteWithTheEraser() {
  return {"Window > Custom Palettes... makes a palette with the eraser", [] { Click("MenuWindowCustomPalettes"); },
          [] {
            QWidget* modal = ModalWindow();
            if (modal && modal->objectName() == u"ManageCustomPalettesForm") {
              ClickOnce(*modal, modal->findChild<QPushButton*>(QStringLiteral("NewBtn")));
              return false;
            }
            // The id 0 is not read, because a given tool sends AnswerAddCommand down its tool
            // branch.
            if (AnswerAddCommand(TToolName::Eraser, 0))
              return false;
            TCustomFrame* frame = OnlyCustomFrame();
            return !modal && frame && frame->GetCommandCount() == 1 && Unlocked();
          },
          {}, 3000, 60000};
}

TRoadStep AddFileNewFromThePalettesMenu() {
  return {"the palette's Add Command... adds File > New",
          [] {
            QAction* add = OnlyCustomFrame()->PopupMenu()->findChild<QAction*>(QStringLiteral("MenuAddCommand"));
            // Triggered from the event loop, so that this action returns before the add-command
            // dialog starts a loop of its own. A direct trigger would not come back until the
            // dialog had closed.
            QTimer::singleShot(0, add, &QAction::trigger);
          },
          [] {
            // Without a tool the dialog is switched to its menu tree, and the item is picked by
            // the shortcut id of the New command.
            if (AnswerAddCommand(std::nullopt, GetMenuShortcutId(QStringLiteral("MenuNewDocument"))))
              return false;
            TCustomFrame* frame = OnlyCustomFrame();
            return !ModalWindow() && frame->GetCommandCount() == 2 && Unlocked();
          }};
}

// A new palette is shown at once, in a dock window of its own.
TRoadStep PaletteShown(int commands) {
  // The count is copied into the check, since the step runs long after this function has returned.
  return {"the palette is shown with its commands", {},
          [commands] {
            TCustomFrame* frame = OnlyCustomFrame();
            if (!frame || frame->GetCommandCount() != commands)
              return false;
            // Looks at the first command only, so the expected count passed in has to be at least
            // one.
            return frame->isVisible() && frame->Command(0).Control()->isVisible();
          }};
}

// The saved arrangement holds the palette's floating window: it comes back open where the user
// put it, with nothing clicked.
TRoadStep PaletteBackOpen() {
  return {"the palette comes back open with both commands", {},
          [] {
            TCustomFrame* frame = OnlyCustomFrame();
            // Index 1 is the second command, File > New, which the first start added. Its visible
            // control shows that the whole palette was rebuilt from its file, not just its first
            // entry.
            return frame && frame->GetCommandCount() == 2 && frame->isVisible() &&
                   frame->Command(1).Control()->isVisible() && PaletteWindowAtItsPlace() && Unlocked();
          }};
}

TRoadStep PaletteWindowMoved() {
  return {"the palette's floating window is moved",
          [] {
            TFireDockWindow* window = PaletteWindow();
            if (!window)
              FailRoad("the palette's window", QStringLiteral("the palette is not in a floating window"));
            // Only the corner moves; the window keeps the size it had.
            window->SetScreenGeometry(QRect(PalettePlace, window->ScreenGeometry().size()));
          },
          PaletteWindowAtItsPlace};
}

TRoadStep ToolButtonSelectsTheEraser() {
  return {"the tool button makes the eraser active",
          [] {
            // The brush is made active first, so that the eraser can only become active through
            // the click. Without this the step would pass at once if the eraser was already
            // chosen.
            Service<ITools>()->SetActive(TToolName::Brush);
            QTest::mouseClick(OnlyCustomFrame()->Command(0).Control(), Qt::LeftButton);
          },
          [] { return ActiveTool() == TToolName::Eraser; }};
}

TRoadStep MenuButtonOpensNew() {
  return {"the menu button runs File > New",
          [] {
            QWidget* button = OnlyCustomFrame()->Command(1).Control();
            // The caption is compared before the click, so a button bound to another menu item is
            // reported with its text instead of opening something unexpected.
            if (OnlyCustomFrame()->GetCommandCaption(1) != u"New...")
              FailRoad("the menu button", QStringLiteral("it shows \"%1\"").arg(OnlyCustomFrame()->GetCommandCaption(1)));
            // The click opens a modal dialog, so it too comes from the event loop; the step's
            // action must return for the check to run and answer that dialog.
            QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
          },
          [] {
            TakeNewDocumentDialog(ModalWindow());
            TDocumentFrame* frame = OnlyFrame();
            return frame && frame->isVisible() && Unlocked();
          }};
}

TRoadStep DocumentsSetAside() {
  return {"the documents set aside",
          [] {
            // Clears the modified mark on each open document, so the exit that follows meets no
            // unsaved change.
            for (const std::shared_ptr<IDocument>& document : Service<IDocuments>()->GetAll())
              document->Data()->SetModified(false);
          },
          [] { return true; }};
}

TRoadStep DeleteInTheManageDialog() {
  return {"the manage dialog deletes the palette", [] { Click("MenuWindowCustomPalettes"); },
          [] {
            QWidget* modal = ModalWindow();
            // The question lies on top of the manage dialog, so it is answered first; the dialog
            // is looked at again on a later tick.
            if (AnswerMessage(QStringLiteral("Delete the custom palette"), ModalResult::Yes))
              return false;
            // Delete is clicked while the list holds just the expected palette, OK once the list
            // is empty. OK has its own timer instead of ClickOnce, because Delete has already used
            // up this dialog's one marked click.
            if (modal && modal->objectName() == u"ManageCustomPalettesForm") {
              auto* list = modal->findChild<TOVTListBox*>(QStringLiteral("PalettesBox"));
              if (list && list->count() == 1 && list->item(0)->text() == u"Custom palette 1")
                ClickOnce(*modal, modal->findChild<QPushButton*>(QStringLiteral("DeleteBtn")));
              else if (list && list->count() == 0)
                QTimer::singleShot(0, modal->findChild<QPushButton*>(QStringLiteral("OkBtn")), &QAbstractButton::click);
              return false;
            }
            // This covers the palettes in memory only. That the file is gone too is checked after
            // the road, by RunSecondStart.
            return !modal && TCustomFrame::CustomFrames().empty() && Unlocked();
          },
          {}, 3000, 60000, true};
}

[[noreturn]] void RunFirstStart(const TRoot& root) {
  root.Apply();
  // The order matters: the menu button leaves a new document open, so the documents are set aside
  // after it and before the exit.
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      NewPaletteWithTheEraser(),
      AddFileNewFromThePalettesMenu(),
      PaletteShown(2),
      PaletteWindowMoved(),
      ToolButtonSelectsTheEraser(),
      MenuButtonOpensNew(),
      DocumentsSetAside(),
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  const QStringList files = PaletteFiles();
  QByteArray content;
  // Content is read only when there is exactly one file. Otherwise it stays empty and each text
  // comparison below fails.
  if (files.size() == 1) {
    QFile file(QDir(GetCustomPalettesPath()).filePath(files.first()));
    if (file.open(QIODevice::ReadOnly))
      content = file.readAll();
  }
  // The comparison is exact down to tabs and CRLF line ends. Commands are numbered from 1 in the
  // file but from 0 in the frame: the eraser, Command(0), is written as Command-1, and File > New
  // as Command-2 with its shortcut id as a decimal number.
  const bool saved = files == QStringList{QStringLiteral("Custom palette 1.xml")} &&
                     content.contains("\t\tName=\"Custom palette 1\">\r\n") &&
                     content.contains("\t<Command-1\r\n\t\tAction=\"SelectTool\"\r\n\t\tValue=\"Eraser\">\r\n") &&
                     content.contains("\t<Command-2\r\n\t\tAction=\"ClickMenu\"\r\n\t\tValue=\"" +
                                      QByteArray::number(GetMenuShortcutId(QStringLiteral("MenuNewDocument"))) + "\">");
  std::fprintf(stderr, "code %d step %s saved %d\n", code, at, int(saved));
  std::_Exit(code == 0 && saved ? 0 : 3);
}

// Nothing in this start makes a palette, so the one it finds can only come from what the first
// start left in the same root.
[[noreturn]] void RunSecondStart(const TRoot& root) {
  root.Apply();
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      PaletteBackOpen(),
      ToolButtonSelectsTheEraser(),
      DeleteInTheManageDialog(),
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  const bool gone = PaletteFiles().isEmpty();
  std::fprintf(stderr, "code %d step %s gone %d\n", code, at, int(gone));
  std::_Exit(code == 0 && gone ? 0 : 3);
}

} // namespace

// Both starts work in one root and must run in this order: the second looks for the palette file
// and window place written by the first, and then deletes them.
TEST(CustomPalettesRoad, APaletteMadeInTheDialogWorksComesBackAndIsDeletedWithItsFile) {
  const TSharedRoot shared("VELMIRA_E2E_CUSTOM_PALETTES_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunFirstStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit saved 1");
  EXPECT_EXIT(RunSecondStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit gone 1");
}
