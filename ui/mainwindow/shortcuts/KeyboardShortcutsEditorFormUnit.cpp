/*
 * A modal dialog edits a working copy of the shortcuts, FShortcuts, keyed by command id, and shows
 * one kind of command at a time as a tree. LoadSet fills the copy from the active shortcuts or a
 * named set, BuildTree makes nodes tagged with ids, and PaintNode writes their key texts. Key
 * presses come through the event filter to ShortcutsViewKeyDown, which checks them and changes
 * only the copy. The active shortcuts change in done(), on acceptance. While FUpdateCount is above
 * zero, the slots ignore changes that the code itself makes to the boxes.
 */
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.Translation.Hash.h"
#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/contracts/Velmira.Interfaces.MenuItem.h"
#include "tools/view/Velmira.Tools.InputAdapters.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Sets.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Column 0 of a node keeps its command id under this role; it is the only link from a node to its
// record in FShortcuts.
constexpr int ShortcutTagRole = Qt::UserRole;
constexpr int EditorClientWidth = 606;
constexpr int EditorClientHeight = 510;

// The mode is a dynamic property of the action; where it is not set, it reads as 0.
bool IsDynamicItem(const QAction& item) {
  return item.property("shortCutMode").toInt() == int(TShortCutMode::Dynamic);
}

QString WithoutAmpersands(const QString& text) { return QString(text).remove(QLatin1Char('&')); }

// The parent must be the editor form itself, since the casts below use its translation. An empty
// result means that the user cancelled, and ExportBtnClick then writes nothing.
QString ChooseExportFileByDialog(QWidget& parent, const QString& proposed) {
  QFileDialog dialog(&parent);
  dialog.setObjectName(QStringLiteral("ExportDialog"));
  dialog.setWindowTitle(static_cast<TKeyboardShortcutsEditorForm&>(parent)._(QStringLiteral("Export Keyboard Shortcuts")));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(static_cast<TKeyboardShortcutsEditorForm&>(parent)._(QStringLiteral("Keyboard Shortcuts (*.htm)")));
  dialog.setDefaultSuffix(QStringLiteral("htm"));
  dialog.selectFile(proposed);
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                  : QString();
}

} // namespace

TKeyboardShortcutsEditorForm::TKeyboardShortcutsEditorForm(TContainer& container, QMenuBar* menuBar, QWidget* parent)
    : QDialog(parent), FContainer(container), FMenuBar(menuBar), FChooseExportFile(ChooseExportFileByDialog) {
  // The name has to be set before CreateComponents, because _() hashes it to look up the
  // translations of the captions.
  setObjectName(QStringLiteral("KeyboardShortcutsEditorForm"));
  FKeyboardShortcuts = container.Resolve<IKeyboardShortcuts>();
  FKeyboardShortcutsHelper = container.Resolve<IKeyboardShortcutsHelper>();
  FKeyboardShortcutsSets = container.Resolve<IKeyboardShortcutsSets>();
  FErrorHandler = container.Resolve<IErrorHandler>();
  FDialogs = container.Resolve<IDialogs>();
  FKeyboardShortcutsEditorHelper = container.Resolve<IKeyboardShortcutsEditorHelper>();
  FKeyboardShortcutsEditorHtml = container.Resolve<IKeyboardShortcutsEditorHtml>();
  FLocalization = container.Resolve<ILocalization>();
  CreateComponents();
  // Filling the set box emits index changes; the counter keeps SetBoxChange from loading and
  // building in the middle of it. LoadSet comes before BuildTree because the nodes take their key
  // texts from FShortcuts.
  ++FUpdateCount;
  FillSetBox();
  LoadSet(-1);
  BuildTree();
  ShowInstructions(false);
  --FUpdateCount;
  FOkBtn->setFocus();
}

TKeyboardShortcutsEditorForm::~TKeyboardShortcutsEditorForm() = default;

QString TKeyboardShortcutsEditorForm::_(const QString& text) const {
  return FLocalization ? FLocalization->Translate(text, SuperFastHash(objectName())) : text;
}

void TKeyboardShortcutsEditorForm::CreateComponents() {
  setWindowTitle(_(QStringLiteral("Keyboard Shortcuts")));
  setFixedSize(EditorClientWidth, EditorClientHeight);
  setModal(true);
  // Gives a widget its object name and hands it back as a plain QWidget, hence the cast to the
  // real type at each use.
  const auto named = [](QWidget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  };
  FLabel1 = static_cast<QLabel*>(named(new QLabel(_(QStringLiteral("Set:")), this), "Label1"));
  FSetBox = static_cast<QComboBox*>(named(new QComboBox(this), "SetBox"));
  FLabel2 = static_cast<QLabel*>(named(new QLabel(_(QStringLiteral("Shortcuts for:")), this), "Label2"));
  FShortcutsBox = static_cast<QComboBox*>(named(new QComboBox(this), "ShortcutsBox"));
  // The order of these entries is the one CurrentKind decodes: row 1 is Tool, row 2 is Custom, and
  // anything else is Menu.
  FShortcutsBox->addItems({_(QStringLiteral("Application menus")), _(QStringLiteral("Tools")), _(QStringLiteral("Misc"))});
  FShortcutsView = static_cast<QTreeWidget*>(named(new QTreeWidget(this), "ShortcutsView"));
  FShortcutsView->setColumnCount(2);
  FShortcutsView->header()->setStretchLastSection(true);
  FShortcutsView->setColumnWidth(0, 340);
  // The filter sees the tree's key events before the tree does, so that they can assign shortcuts
  // instead of moving the selection.
  FShortcutsView->installEventFilter(this);
  FErrorGlyph = static_cast<QLabel*>(named(new QLabel(this), "ErrorGlyph"));
  FErrorGlyph->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
  FErrorGlyph->hide();
  FInfoGlyph = static_cast<QLabel*>(named(new QLabel(this), "InfoGlyph"));
  FInfoGlyph->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
  FInfoGlyph->hide();
  FLabel5 = static_cast<QLabel*>(named(new QLabel(this), "Label5"));
  FLabel5->setWordWrap(true);
  FSaveBtn = static_cast<QPushButton*>(named(new QPushButton(_(QStringLiteral("Save...")), this), "SaveBtn"));
  FDeleteBtn = static_cast<QPushButton*>(named(new QPushButton(_(QStringLiteral("Delete...")), this), "DeleteBtn"));
  FClearBtn = static_cast<QPushButton*>(named(new QPushButton(_(QStringLiteral("Clear")), this), "ClearBtn"));
  FExportBtn = static_cast<QPushButton*>(named(new QPushButton(_(QStringLiteral("Export...")), this), "ExportBtn"));
  FOkBtn = static_cast<QPushButton*>(named(new QPushButton(_(QStringLiteral("OK")), this), "OkBtn"));
  FCancelBtn = static_cast<QPushButton*>(named(new QPushButton(_(QStringLiteral("Cancel")), this), "CancelBtn"));
  for (QPushButton* button : {FSaveBtn, FDeleteBtn, FClearBtn, FExportBtn, FOkBtn, FCancelBtn}) {
    // Without auto-default, Enter does not click one of these buttons from elsewhere in the
    // dialog. With tab focus only, a mouse click on a button leaves the keyboard focus where it
    // was, so after Clear the tree can take the next key at once.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
  }
  FOkBtn->setFocusPolicy(Qt::StrongFocus);

  auto* separator = new QFrame(this);
  separator->setObjectName(QStringLiteral("Separator1"));
  separator->setFrameShape(QFrame::HLine);
  auto* layout = new QVBoxLayout(this);
  auto* setRow = new QHBoxLayout;
  setRow->addWidget(FLabel1);
  setRow->addWidget(FSetBox, 1);
  setRow->addWidget(FSaveBtn);
  setRow->addWidget(FDeleteBtn);
  layout->addLayout(setRow);
  layout->addWidget(separator);
  auto* kindRow = new QHBoxLayout;
  kindRow->addWidget(FLabel2);
  kindRow->addWidget(FShortcutsBox, 1);
  layout->addLayout(kindRow);
  layout->addWidget(FShortcutsView, 1);
  auto* messageRow = new QHBoxLayout;
  messageRow->addWidget(FErrorGlyph);
  messageRow->addWidget(FInfoGlyph);
  messageRow->addWidget(FLabel5, 1);
  layout->addLayout(messageRow);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(FClearBtn);
  buttonRow->addWidget(FExportBtn);
  buttonRow->addStretch(1);
  buttonRow->addWidget(FOkBtn);
  buttonRow->addWidget(FCancelBtn);
  layout->addLayout(buttonRow);

  // The timer repeats, so ResetMessageTimerTimer has to stop it after the first tick.
  FResetMessageTimer.setInterval(ResetMessageInterval);
  FResetMessageTimer.setSingleShot(false);
  connect(&FResetMessageTimer, &QTimer::timeout, this, &TKeyboardShortcutsEditorForm::ResetMessageTimerTimer);
  connect(FSetBox, &QComboBox::currentIndexChanged, this, &TKeyboardShortcutsEditorForm::SetBoxChange);
  // Connected only now, after the box got its entries: the first entry changes the index, and the
  // slot would have built a tree before the view existed.
  connect(FShortcutsBox, &QComboBox::currentIndexChanged, this, &TKeyboardShortcutsEditorForm::ShortcutsBoxChange);
  connect(FSaveBtn, &QPushButton::clicked, this, &TKeyboardShortcutsEditorForm::SaveBtnClick);
  connect(FDeleteBtn, &QPushButton::clicked, this, &TKeyboardShortcutsEditorForm::DeleteBtnClick);
  connect(FClearBtn, &QPushButton::clicked, this, &TKeyboardShortcutsEditorForm::ClearBtnClick);
  connect(FExportBtn, &QPushButton::clicked, this, &TKeyboardShortcutsEditorForm::ExportBtnClick);
  // Both buttons end in done(), which tells them apart by the result code.
  connect(FOkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(FCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Row 0 stands for the working copy, and the set with index i is in row i + 1. Callers hold
// FUpdateCount, since clearing and filling the box emit index changes.
void TKeyboardShortcutsEditorForm::FillSetBox() {
  FSetBox->clear();
  FSetBox->addItem(_(QStringLiteral("Current shortcut set")));
  for (const QString& path : FKeyboardShortcutsSets->GetSets())
    FSetBox->addItem(TKeyboardShortcutsSets::DisplayName(path));
  FSetBox->setCurrentIndex(0);
}

// A negative index loads the active shortcuts. The records are read before the map is cleared, so
// a set that cannot be read leaves the working copy as it was.
void TKeyboardShortcutsEditorForm::LoadSet(int32_t index) {
  const std::vector<TKeyboardShortcut> records =
      index < 0 ? FKeyboardShortcuts->GetShortcuts() : FKeyboardShortcutsSets->LoadSet(index);
  FShortcuts.clear();
  // A set holding one id twice (the editor never writes one) keeps its first record.
  for (const TKeyboardShortcut& record : records)
    FShortcuts.emplace(record.Id, record);
}

TKeyboardShortcutKind TKeyboardShortcutsEditorForm::CurrentKind() const {
  switch (FShortcutsBox->currentIndex()) {
  case 1:
    return TKeyboardShortcutKind::Tool;
  case 2:
    return TKeyboardShortcutKind::Custom;
  default:
    return TKeyboardShortcutKind::Menu;
  }
}

// A null parent makes a top-level node. The caller paints the key column, because menu titles have
// no shortcut to show.
QTreeWidgetItem* TKeyboardShortcutsEditorForm::AddNode(QTreeWidgetItem* parent, const QString& text,
                                                       TKeyboardShortcutId tag) {
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FShortcutsView);
  node->setText(0, text);
  node->setData(0, ShortcutTagRole, QVariant::fromValue(tag));
  return node;
}

// Adds the item and, recursively, its children. A command without children needs the dynamic mode
// and must not be a separator; a submenu needs at least one dynamic item directly in it, so that
// no empty branch appears. Invisible items are dropped with everything below them.
void TKeyboardShortcutsEditorForm::AddMenuNode(QAction& item, QTreeWidgetItem* parent) {
  if (!item.isVisible())
    return;
  QMenu* submenu = item.menu();
  const QList<QAction*> children = submenu ? submenu->actions() : QList<QAction*>();
  if (children.isEmpty()) {
    if (!IsDynamicItem(item) || item.isSeparator())
      return;
  } else if (std::none_of(children.begin(), children.end(), [](const QAction* child) { return IsDynamicItem(*child); })) {
    return;
  }
  // The id comes from the object name, not from the caption, so a translated menu keeps its
  // shortcuts.
  QTreeWidgetItem* node = AddNode(parent, WithoutAmpersands(item.text()), GetMenuShortcutId(item.objectName()));
  PaintNode(*node);
  for (QAction* child : children)
    AddMenuNode(*child, node);
}

// Builds the tree anew for the chosen kind from the working copy, so switching kinds loses no
// edit. The old nodes are destroyed, and pointers to them must not be kept across this call.
void TKeyboardShortcutsEditorForm::BuildTree() {
  FShortcutsView->setUpdatesEnabled(false);
  FShortcutsView->clear();
  QString leftColumn;
  switch (CurrentKind()) {
  case TKeyboardShortcutKind::Menu:
    leftColumn = _(QStringLiteral("Application menu command"));
    if (FMenuBar) {
      for (QAction* top : FMenuBar->actions()) {
        if (!top->menu())
          continue;
        // Menu titles get the tag 0 and are not painted, as they only group commands.
        QTreeWidgetItem* node = AddNode(nullptr, WithoutAmpersands(top->text()), 0);
        for (QAction* child : top->menu()->actions())
          AddMenuNode(*child, node);
      }
    }
    break;
  case TKeyboardShortcutKind::Tool:
    leftColumn = _(QStringLiteral("Tool palette command"));
    // The loop takes Stamp as the last tool and the values as running from 0 without gaps; a tool
    // declared after Stamp would not be listed.
    for (int value = 0; value <= int(TToolName::Stamp); ++value) {
      const TToolName tool = TToolName(value);
      if (IsToolShortcutSupported(tool))
        PaintNode(*AddNode(nullptr, FKeyboardShortcutsEditorHelper->GetToolName(tool), GetToolShortcutId(tool)));
    }
    break;
  case TKeyboardShortcutKind::Custom:
    leftColumn = _(QStringLiteral("Misc command"));
    for (int value = 0; value < KeyboardShortcutsCustomCount; ++value) {
      const auto custom = TKeyboardShortcutsCustom(value);
      PaintNode(*AddNode(nullptr, FKeyboardShortcutsEditorHelper->GetCustomName(custom), GetCustomShortcutId(custom)));
    }
    break;
  }
  FShortcutsView->setHeaderLabels({leftColumn, _(QStringLiteral("Shortcut"))});
  FShortcutsView->expandAll();
  FShortcutsView->setUpdatesEnabled(true);
}

void TKeyboardShortcutsEditorForm::PaintNode(QTreeWidgetItem& node) {
  const TKeyboardShortcutId tag = node.data(0, ShortcutTagRole).toUInt();
  const auto found = FShortcuts.find(tag);
  // A node with children stays blank, and so does a command without a record. Callers therefore
  // change FShortcuts first and paint afterwards.
  node.setText(1, node.childCount() == 0 && found != FShortcuts.end()
                      ? FKeyboardShortcutsHelper->ShortcutToText(found->second.Value)
                      : QString());
}

// Shows one message in place of the previous one. With timer set, the interval starts afresh, so a
// quick series of errors keeps the last one visible for its full time; without it, the message
// stays until the next one.
void TKeyboardShortcutsEditorForm::ShowMessage(TMessageType type, const QString& text, bool timer) {
  FErrorGlyph->setVisible(type == TMessageType::Error);
  FInfoGlyph->setVisible(type == TMessageType::Information);
  FLabel5->setText(text);
  FLabel5->setVisible(!text.isEmpty());
  FInstructionsShown = false;
  FResetMessageTimer.stop();
  if (timer)
    FResetMessageTimer.start();
}

void TKeyboardShortcutsEditorForm::ShowInstructions(bool timer) {
  ShowMessage(TMessageType::Information,
              QStringList{_(QStringLiteral("To edit keyboard shortcuts:")), _(QStringLiteral("1) Select a set to modify.")),
                          _(QStringLiteral("2) Click on a command and press the keyboard shortcut to assign.")),
                          _(QStringLiteral("3) Save the set when you are done editing to save all your changes."))}
                  .join(QStringLiteral("\r\n")),
              timer);
  // Has to follow ShowMessage, which resets the flag. The box slots read it to leave the
  // instructions standing.
  FInstructionsShown = true;
}

void TKeyboardShortcutsEditorForm::ShowError(const QString& text, const QString& shortcutText) {
  // The text is translated with its placeholder still in it, because the template is the lookup
  // key; only then does the key name go in.
  ShowMessage(TMessageType::Error, _(text).replace(QStringLiteral("%s"), shortcutText), true);
}

// Blank only for a while: the timer brings the instructions back.
void TKeyboardShortcutsEditorForm::ClearMessage() { ShowMessage(TMessageType::None, QString(), true); }

QString TKeyboardShortcutsEditorForm::MessageText() const { return FLabel5->text(); }

// isHidden tells the glyph's own state, whereas isVisible would also be false while the dialog
// itself is not on screen.
bool TKeyboardShortcutsEditorForm::ErrorShown() const { return !FErrorGlyph->isHidden(); }

void TKeyboardShortcutsEditorForm::ResetMessageTimerTimer() {
  FResetMessageTimer.stop();
  ShowInstructions(false);
}

// After an edit the working copy no longer equals the named set, so the box moves to row 0.
// Without the counter, SetBoxChange would reload the active shortcuts and overwrite the edit just
// made.
void TKeyboardShortcutsEditorForm::SelectCurrentSet() {
  ++FUpdateCount;
  FSetBox->setCurrentIndex(0);
  --FUpdateCount;
}

// Tries to assign the pressed key to the selected command. The result tells whether the key was
// used up, not whether it was assigned: a refused key shows an error and still returns true, and
// only a missing selection gives false.
bool TKeyboardShortcutsEditorForm::ShortcutsViewKeyDown(uint16_t key, char16_t keyChar, TShiftState shift) {
  QTreeWidgetItem* node = FShortcutsView->currentItem();
  if (!node || !node->isSelected())
    return false;
  if (node->childCount() > 0) {
    ClearMessage();
    return true;
  }
  const TKeyboardShortcutKind kind = CurrentKind();
  const QString unusable = QStringLiteral("The pressed key cannot be used as shortcut.");
  if (FKeyboardShortcutsEditorHelper->IsInvalidKey(key, kind == TKeyboardShortcutKind::Custom)) {
    ShowError(unusable);
    return true;
  }
  // The key and its character are first merged into one code, which then joins the shift state in
  // a single value. That value is what gets stored and compared.
  const uint16_t code = FKeyboardShortcutsHelper->GetKey(key, keyChar);
  const TShortCut value = FKeyboardShortcutsHelper->GetShortcut(code, shift);
  const QString text = value != 0 ? FKeyboardShortcutsHelper->ShortcutToText(value) : QString();
  // The text is tested too, because a shortcut that cannot be written out would leave the command
  // looking unassigned.
  if (value == 0 || code == 32 || text.isEmpty()) {
    ShowError(unusable);
    return true;
  }
  // Menu commands and tools have their own rules; a custom command passes on to the test for
  // duplicates without one.
  if (kind == TKeyboardShortcutKind::Menu && !FKeyboardShortcutsEditorHelper->IsValidMenuShortcut(value)) {
    ShowError(QStringLiteral("%s is not a valid shortcut. A valid shortcut must contain the ctrl/shift key or a "
                             "function key."),
              text);
    return true;
  }
  if (kind == TKeyboardShortcutKind::Tool && !FKeyboardShortcutsEditorHelper->IsValidToolShortcut(value)) {
    ShowError(QStringLiteral("%s is not a valid shortcut. A valid shortcut for tools can only contain chars between A "
                             "and Z."),
              text);
    return true;
  }
  // The map holds menu, tool and custom records together, so a key taken by a tool is also refused
  // for a menu command, although the tree shows just one kind.
  for (const auto& [id, record] : FShortcuts) {
    if (record.Value == value) {
      ShowError(QStringLiteral("The shortcut \"%s\" is already in use. Please choose another shortcut."), text);
      return true;
    }
  }
  const TKeyboardShortcutId tag = node->data(0, ShortcutTagRole).toUInt();
  // Replaces an earlier record of the same command, so a command has at most one shortcut.
  FShortcuts[tag] = TKeyboardShortcut{tag, kind, value};
  PaintNode(*node);
  SelectCurrentSet();
  ClearMessage();
  return true;
}

bool TKeyboardShortcutsEditorForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FShortcutsView && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
    QTreeWidgetItem* node = FShortcutsView->currentItem();
    // Without a selected node, the event goes on to the tree, and its normal keys work. With one,
    // the key press ends here.
    if (node && node->isSelected()) {
      auto& keyEvent = static_cast<QKeyEvent&>(*event);
      // Taking the override keeps every shortcut of the program from firing: the key comes
      // back as a press, which assigns it.
      if (event->type() == QEvent::ShortcutOverride) {
        keyEvent.accept();
        return true;
      }
      const TToolKeyboardEventData data = ToolKeyboardEventDataOf(keyEvent);
      // A modifier pressed on its own waits for the key it goes with.
      if (keyEvent.key() == Qt::Key_Shift || keyEvent.key() == Qt::Key_Control || keyEvent.key() == Qt::Key_Alt ||
          keyEvent.key() == Qt::Key_Meta || keyEvent.key() == Qt::Key_AltGr)
        return true;
      if (ShortcutsViewKeyDown(data.Key, data.KeyChar, data.Shift))
        return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TKeyboardShortcutsEditorForm::ShortcutsBoxChange() {
  if (FUpdateCount > 0)
    return;
  ++FUpdateCount;
  BuildTree();
  // Instructions on display are kept; an error or other message refers to the earlier view and
  // goes.
  if (!FInstructionsShown)
    ClearMessage();
  --FUpdateCount;
}

void TKeyboardShortcutsEditorForm::SetBoxChange() {
  if (FUpdateCount > 0)
    return;
  ++FUpdateCount;
  // Row 0 becomes -1 and loads the active shortcuts, row 3 loads the set with index 2. The working
  // copy is replaced, so edits not saved as a set are gone.
  LoadSet(FSetBox->currentIndex() - 1);
  BuildTree();
  if (!FInstructionsShown)
    ClearMessage();
  --FUpdateCount;
}

void TKeyboardShortcutsEditorForm::ClearBtnClick() {
  if (FUpdateCount > 0)
    return;
  try {
    QTreeWidgetItem* node = FShortcutsView->currentItem();
    // Groups and commands without a record leave early, before the set box moves to row 0, as
    // nothing has been edited.
    if (!node || node->childCount() > 0)
      return;
    const auto found = FShortcuts.find(node->data(0, ShortcutTagRole).toUInt());
    if (found == FShortcuts.end())
      return;
    FShortcuts.erase(found);
    PaintNode(*node);
    ClearMessage();
    SelectCurrentSet();
  } catch (...) {
    // An exception must not leave a slot and run into Qt's event loop, so it ends here as a
    // message.
    FErrorHandler->ShowError(TErrorCode::ExecuteCommand, false);
  }
}

void TKeyboardShortcutsEditorForm::SaveBtnClick() {
  if (FUpdateCount > 0)
    return;
  try {
    // The proposed number is the count of sets, but at least 1: three sets give "Untitled 3", none
    // gives "Untitled 1".
    QString value = _(QStringLiteral("Untitled %d")).replace(QStringLiteral("%d"),
                                                             QString::number(std::max(1, FKeyboardShortcutsSets->Count())));
    if (!FDialogs->InputQuery(_(QStringLiteral("Save shortcut set")), _(QStringLiteral("Name:")), value))
      return;
    // The cleaned name is used from here on: AddSet throws for a name that SetFileName would
    // change, and CanAddSet must compare the name that the file will really get.
    const std::optional<QString> name = TKeyboardShortcutsSets::SetFileName(value);
    if (!name) {
      FDialogs->MessageBox(_(QStringLiteral("Please enter a valid name for the shortcut set.")), TMsgDlgType::Warning,
                           TMsgDlgButtons{TMsgDlgBtn::OK});
      return;
    }
    if (!FKeyboardShortcutsSets->CanAddSet(*name)) {
      FDialogs->MessageBox(
          _(QStringLiteral("That shortcut set already exists. Please choose a different name for this shortcut set.")),
          TMsgDlgType::Warning, TMsgDlgButtons{TMsgDlgBtn::OK});
      return;
    }
    const int32_t index = FKeyboardShortcutsSets->AddSet(*name, Records());
    ++FUpdateCount;
    FillSetBox();
    // The new set is last in the list: with three sets before, its index is 3 and its row 4. The
    // counter stops a reload, as the working copy already holds what was saved.
    FSetBox->setCurrentIndex(index + 1);
    --FUpdateCount;
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::ExecuteCommand, false);
  }
}

void TKeyboardShortcutsEditorForm::DeleteBtnClick() {
  if (FUpdateCount > 0)
    return;
  try {
    const int32_t index = FSetBox->currentIndex() - 1;
    // Row 0 is not a set and cannot be deleted; a set outside the user's data folder is left alone
    // without a message.
    if (index < 0 || !FKeyboardShortcutsSets->CanDeleteSet(index))
      return;
    const QString question = _(QStringLiteral("Delete the shortcut set \"%s\"?")).replace(QStringLiteral("%s"),
                                                                                       FSetBox->currentText());
    if (FDialogs->MessageBox(question, TMsgDlgType::Confirmation, TMsgDlgButtons{TMsgDlgBtn::Yes, TMsgDlgBtn::No}) !=
        ModalResult::Yes)
      return;
    FKeyboardShortcutsSets->DeleteSet(index);
    ++FUpdateCount;
    FillSetBox();
    --FUpdateCount;
    // Selects the set that moved into the freed place, or the last row if there is none. With four
    // sets, deleting index 1 selects row 2 again, and deleting index 3 clamps row 4 to 3. The
    // counter is released first, so that the move from row 0 lets SetBoxChange load that set.
    FSetBox->setCurrentIndex(std::clamp(index + 1, 0, FSetBox->count() - 1));
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::ExecuteCommand, false);
  }
}

void TKeyboardShortcutsEditorForm::ExportBtnClick() {
  if (FUpdateCount > 0)
    return;
  try {
    // The name shown in the set box is the proposed file name.
    const QString fileName = FChooseExportFile(*this, FSetBox->currentText());
    if (fileName.isEmpty())
      return;
    // The three bytes are the UTF-8 byte order mark, which tells a browser the encoding. The page
    // shows the working copy, including edits that have not been accepted.
    const QByteArray page = QByteArray("\xEF\xBB\xBF") + FKeyboardShortcutsEditorHtml->Generate(FMenuBar, Records()).toUtf8();
    SaveFileAtomically(fileName, [&page](TStream& stream) { stream.WriteBuffer(page.constData(), page.size()); });
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::ExecuteCommand, false);
  }
}

// Flattens the working copy without its keys, which loses nothing, as the records carry their ids.
std::vector<TKeyboardShortcut> TKeyboardShortcutsEditorForm::Records() const {
  std::vector<TKeyboardShortcut> records;
  for (const auto& [id, record] : FShortcuts)
    records.push_back(record);
  return records;
}

// Needs a menu bar, which done() checks. The shortcuts are stored before the menu is updated, so
// that the update can find the new keys.
void TKeyboardShortcutsEditorForm::ApplyToActiveSet() {
  FKeyboardShortcuts->SetShortcuts(Records());
  FKeyboardShortcutsHelper->UpdateMenu(*FMenuBar);
}

// OK, Cancel and Escape all come through here, and only acceptance touches the active shortcuts.
// Sets saved or deleted meanwhile stay so even after Cancel. The base call comes last because it
// hides the dialog and emits finished(), and whoever listens then finds the new shortcuts in
// place.
void TKeyboardShortcutsEditorForm::done(int result) {
  if (result == QDialog::Accepted && FMenuBar)
    ApplyToActiveSet();
  QDialog::done(result);
}
