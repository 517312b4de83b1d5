/*
 * Builds the main window, connects it to the program's services and carries it from construction
 * to shutdown. The constructor creates the controls, resolves the services, places the window and
 * initializes documents, menus and palettes; the first show schedules FormShowTask, which marks
 * the window ready. From then on menus, keys, drops and messages are handed to helpers. closeEvent
 * runs the release once, guarded by FReleased. BlockMainWindow shows an overlay, during which
 * document tab shortcuts are ignored and a change of tablet cursor is kept for later.
 */
#include "ui/mainwindow/MainformUnit.h"

#include "core/Core.Logging.h"
#include "core/Core.Translation.Hash.h"
#include "core/Velmira.Application.h"
#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.SingleInstanceMessages.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "core/contracts/Velmira.Interfaces.StartupWelcome.h"
#include "core/contracts/Velmira.Interfaces.Stylus.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"
#include "tools/view/Velmira.Tools.InputAdapters.h"
#include "ui/controls/OVT.FMX.ApplicationMenu.h"
#include "ui/controls/OVT.FMX.PropertyBarArea.h"
#include "ui/docking/OVT.FMX.DocumentArea.h"
#include "ui/docking/OVT.FMX.DockArea.h"
#include "ui/mainwindow/MainformUnit.DroppedFiles.h"
#include "ui/mainwindow/MainformUnit.MenuTree.h"
#include "ui/mainwindow/MainformUnit.Services.h"
#include "ui/mainwindow/MainformUnit.Session.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <span>

namespace {

using TMainFormLog = TLog<TMainForm>;

// Paired by index with MenuNames: CreateComponents takes the caption and the object name of a menu
// from the same position, so both lists must keep one order.
const std::array<const char*, TMainForm::MenuCount> MenuCaptions = {
    "File", "Edit", "Document", "Layer", "Select", "Filter", "View", "Window", "Help"};

// Compares without regard to case; a value that is not text, or any other text, means that a
// double click does nothing.
TMainFormClick MainFormClickOf(const TVariantValue& value) {
  if (value.IsText()) {
    if (value.AsText().compare(QStringLiteral("NewDocument"), Qt::CaseInsensitive) == 0)
      return TMainFormClick::NewDocument;
    if (value.AsText().compare(QStringLiteral("OpenDocument"), Qt::CaseInsensitive) == 0)
      return TMainFormClick::OpenDocument;
  }
  return TMainFormClick::None;
}

// A focused text field that takes the key itself (typing, editing keys) keeps it.
bool TextFieldTakes(const QKeyEvent& event) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !focus->testAttribute(Qt::WA_InputMethodEnabled))
    return false;
  // The field is asked with a copy of the key sent as a ShortcutOverride, the event with which Qt
  // lets a control claim a key. Events start out accepted, so the copy is ignored first and only
  // an explicit accept counts.
  QKeyEvent probe(QEvent::ShortcutOverride, event.key(), event.modifiers(), event.nativeScanCode(),
                  event.nativeVirtualKey(), event.nativeModifiers(), event.text(), event.isAutoRepeat(),
                  ushort(event.count()));
  probe.ignore();
  QApplication::sendEvent(focus, &probe);
  return probe.isAccepted();
}

// A mouse button, pen or touch leaving the canvas: what ends a tool's use.
bool IsPointerRelease(QEvent::Type type) {
  return type == QEvent::MouseButtonRelease || type == QEvent::TabletRelease || type == QEvent::TouchEnd;
}

// Whether an item of the menu, or of its submenus, has the key as its shortcut.
bool HasShortcut(const QMenu& menu, const QKeySequence& key) {
  for (const QAction* item : menu.actions()) {
    if (item->shortcuts().contains(key))
      return true;
    if (item->menu() && HasShortcut(*item->menu(), key))
      return true;
  }
  return false;
}

} // namespace

// The menu's action gets the same name with Item added: the File menu is MenuFile and its action
// MenuFileItem.
const std::array<const char*, TMainForm::MenuCount> TMainForm::MenuNames = {
    "MenuFile", "MenuEdit", "MenuDocument", "MenuLayer", "MenuSelect",
    "MenuFilter", "MenuView", "MenuWindow", "MenuHelp"};

TMainForm::TMainForm(TContainer& container, const TSetupForm& setupForm, std::chrono::milliseconds showDelay)
    : FContainer(container), FShowDelay(showDelay), FBlockOverlay(this) {
  // The name is also the translation context that _ hashes, so changing it changes which
  // translations are asked for.
  setObjectName(QStringLiteral("MainForm"));
  // Qt deletes the window once a close is accepted, so it has to be created with new and not used
  // after that.
  setAttribute(Qt::WA_DeleteOnClose);
  CreateComponents();
  FErrorHandler = container.Resolve<IErrorHandler>();
  FDocuments = container.Resolve<IDocuments>();
  FMessenger = container.Resolve<IMessenger>();
  FStartupWelcome = container.Resolve<IStartupWelcome>();
  FToolsEventHelper = container.Resolve<TToolsEventHelper>();
  FMenuHelper = container.Resolve<IMainFormMenuHelper>();
  FPalettesHelper = container.Resolve<IMainFormPalettesHelper>();
  FKeyboardShortcuts = container.Resolve<IMainFormKeyboardShortcuts>();
  FStylus = container.Resolve<IStylus>();
  FQuickInfo = container.Resolve<IQuickInfo>();
  FClipboard = container.Resolve<IClipboard>();
  FPreferences = container.Resolve<IPreferences>();
  FCommandLineProcessor = container.Resolve<IMainFormCommandLine>();
  FPluginHost = container.Resolve<IPluginHost>();
  FUserInteraction = container.Resolve<IUserInteraction>();
  FLocalization = container.Resolve<ILocalization>();
  // At this point the window has its controls and services, but no placement, menu commands or
  // palettes yet.
  if (setupForm)
    setupForm(*this);
  setWindowTitle(QStringLiteral("Velmira"));
  TMainFormSession::ApplyTo(*this);
  FIsReady = false;
  FDockArea->SetCentralControl(FDocumentArea);
  FDockArea->SetCentralPanelVisible(true);
  // Set before Initialize, so that code running inside it can already find this window through
  // CurrentMainForm.
  SetCurrentMainForm(this);
  Initialize();
  // Subscribed last: MessageListener uses the helpers and controls set up above, and messages sent
  // during Initialize are not handled here.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TMostRecentlyUsedChangedMessage>(), MessageClassOf<TDocumentsActiveChangedMessage>(),
                     MessageClassOf<TDocumentsUpdatedMessage>(), MessageClassOf<TKeyboardShortcutPressed>(),
                     MessageClassOf<TPenTabletActiveCursorChangedMessage>(),
                     MessageClassOf<TSingleInstanceCmdLineArgMessage>()});
}

TMainForm::~TMainForm() {
  // A window destroyed without closing still lets go of the messenger.
  if (!FReleased)
    UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
  FBlockOverlay.Hide();
  // Cleared only while it still names this window, so a window that has taken over since is not
  // dropped.
  if (CurrentMainForm() == this)
    SetCurrentMainForm(nullptr);
}

void TMainForm::CreateComponents() {
  FMenuBar = new TOVTApplicationMenu(this);
  FMenuBar->setObjectName(QStringLiteral("MenuBar"));
  // The menus live in the window on every platform.
  FMenuBar->setNativeMenuBar(false);
  for (int32_t i = 0; i < MenuCount; ++i) {
    QMenu* menu = FMenuBar->addMenu(QString::fromLatin1(MenuCaptions[i]));
    menu->setObjectName(QString::fromLatin1(MenuNames[i]));
    menu->menuAction()->setObjectName(QString::fromLatin1(MenuNames[i]) + QStringLiteral("Item"));
    connect(menu, &QMenu::aboutToShow, this, &TMainForm::MenuClick);
    FMenus[i] = menu;
  }
  // The items must exist before Initialize, where the menu helper binds them and the shortcuts are
  // written into them.
  CreateMenuTree(FMenus);
  setMenuBar(FMenuBar);

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("MainLayout"));
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FPropertyBarArea = new TOVTPropertyBarArea(central);
  FPropertyBarArea->setObjectName(QStringLiteral("PropertyBarArea"));
  // The docking layout fills the room below the menu and the property bar.
  auto* dockSite = new QWidget(central);
  dockSite->setObjectName(QStringLiteral("DockArea"));
  // The dock area is owned by the window but lays its panels out in dockSite, the widget that also
  // holds the document area.
  FDockArea = new TOVTDockArea();
  FDockArea->setParent(this);
  FDockArea->SetSiteControl(dockSite);
  FDocumentArea = new TOVTDocumentArea(dockSite);
  FDocumentArea->setObjectName(QStringLiteral("DocumentArea"));
  layout->addWidget(FPropertyBarArea);
  layout->addWidget(dockSite, 1);
  setCentralWidget(central);

  FDocumentArea->OnDragOver = [this](const QMimeData& data) { return DocumentAreaDragOver(data); };
  FDocumentArea->OnDragDrop = [this](const QMimeData& data) { DocumentAreaDragDrop(data); };
  FDocumentArea->OnDblClick = [this] { DocumentAreaDblClick(); };
  FDockArea->OnClosePanel = [this](QObject*, TFireDockPanelBase*, bool& handled) { DockAreaClosePanel(handled); };
}

TFireDockPanelManager& TMainForm::DockArea() { return *FDockArea; }

std::vector<QMenu*> TMainForm::Menus() const { return std::vector<QMenu*>(FMenus.begin(), FMenus.end()); }

// Returns the text untranslated as long as no localization service is held.
QString TMainForm::_(const QString& text) const {
  return FLocalization ? FLocalization->Translate(text, SuperFastHash(objectName())) : text;
}

// The order matters: the items are bound before the shortcuts are written into them, and the
// message goes out when documents, menus and palettes are ready. An exception skips the remaining
// steps, the message included, and is reported instead of leaving the constructor.
void TMainForm::Initialize() {
  try {
    FDocuments->Initialize();
    // The menu helper binds every item of the nine menus to its menu command here.
    FMenuHelper->Initialize(*FMenuBar);
    FKeyboardShortcuts->UpdateMenu(*FMenuBar);
    FPalettesHelper->Initialize(*FPropertyBarArea, *FDockArea);
    FMessenger->SendMessage(this, std::make_unique<TMainFormInitializedMessage>());
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::MainFormInit, true);
  }
}

void TMainForm::MenuClick() {
  // Opening any top menu refreshes the items of all nine through the menu helper.
  FMenuHelper->UpdateMenu(Menus());
}

void TMainForm::MenuDialogKey(const QKeyEvent& event) {
  // A menu item carries its own shortcut, which Qt matches only while the item is enabled: the
  // menus that hold the key are refreshed before it is matched, so that the item's state is the
  // one its command has now rather than the one of the menu's last opening.
  const QKeyCombination combination = event.keyCombination();
  const QKeySequence key(combination);
  // Qt marks keys of the numeric pad with a modifier of their own. Ctrl and the pad's plus would
  // not equal a shortcut stored as Ctrl++, so the key is also tried without that mark.
  const QKeySequence keyOffPad(QKeyCombination(combination.keyboardModifiers() & ~Qt::KeypadModifier, combination.key()));
  std::vector<QMenu*> holding;
  for (QMenu* menu : FMenus) {
    if (HasShortcut(*menu, key) || (keyOffPad != key && HasShortcut(*menu, keyOffPad)))
      holding.push_back(menu);
  }
  // Only menus that hold the key are refreshed; ordinary typing causes no update of the commands'
  // states.
  if (!holding.empty())
    FMenuHelper->UpdateMenu(holding);
}

void TMainForm::MessageListener(const TMessageBase& message) {
  if (dynamic_cast<const TMostRecentlyUsedChangedMessage*>(&message)) {
    // The submenu is looked up by name at each message, and nothing happens if the menu bar has
    // none.
    if (auto* recent = FMenuBar->findChild<QMenu*>(QStringLiteral("MenuOpenRecent")))
      FMenuHelper->UpdateMenu({recent});
  }
  if (const auto* changed = dynamic_cast<const TDocumentsActiveChangedMessage*>(&message))
    FToolsEventHelper->SendDocumentChangedToActive(changed->ValueA(), changed->ValueB());
  if (const auto* updated = dynamic_cast<const TDocumentsUpdatedMessage*>(&message))
    FToolsEventHelper->SendDocumentUpdatedToActive(updated->Value());
  if (const auto* pressed = dynamic_cast<const TKeyboardShortcutPressed*>(&message);
      pressed && pressed->ValueA() == TKeyboardShortcutKind::Custom)
    ProcessCustomShortcut(pressed->ValueB());
  if (const auto* cursor = dynamic_cast<const TPenTabletActiveCursorChangedMessage*>(&message))
    ChangeTabletCursor(cursor->Value());
  if (const auto* argument = dynamic_cast<const TSingleInstanceCmdLineArgMessage*>(&message))
    FCommandLineProcessor->HandOver(argument->Value());
}

void TMainForm::ProcessCustomShortcut(TKeyboardShortcutId id) {
  if (FBlockOverlay.Visible())
    return;
  if (id == GetCustomShortcutId(TKeyboardShortcutsCustom::PrevDocumentTab))
    FDocumentArea->SelectPreviousFrame();
  else if (id == GetCustomShortcutId(TKeyboardShortcutsCustom::NextDocumentTab))
    FDocumentArea->SelectNextFrame();
}

// Only the latest turn is remembered: a second one that arrives before the first could be taken
// replaces it.
void TMainForm::ChangeTabletCursor(TPenTabletCursor cursor) {
  FTabletCursor = cursor;
  FTabletCursorPending = true;
  TakeTabletCursor();
}

// Tries to switch to the remembered cursor and can be called at any time. It runs when the message
// arrives, after a pointer release and when the window is unblocked, until one attempt succeeds or
// the stylus already has that cursor.
void TMainForm::TakeTabletCursor() {
  if (!FTabletCursorPending || FReleased)
    return;
  // Turned over and back while blocked: nothing is left to take.
  if (FStylus->GetActive() == FTabletCursor) {
    FTabletCursorPending = false;
    return;
  }
  // Returning here keeps the turn pending, so one that comes while the overlay is up or that the
  // stylus refuses is tried again later.
  if (FBlockOverlay.Visible() || !FStylus->SetActive(FTabletCursor))
    return;
  FTabletCursorPending = false;
  const QString name =
      _(FTabletCursor == TPenTabletCursor::Eraser ? QStringLiteral("Eraser") : QStringLiteral("Pen"));
  const QString text = _(QStringLiteral("New tablet tool detected: %s")).replace(QStringLiteral("%s"), name);
  // A notice, not a running value: it goes by itself.
  FQuickInfo->Show(TQuickInfoStyle::AutoHide, QuickInfoStaticContent(text));
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FShown)
    return;
  // Show events come again whenever the window is hidden and shown, but the filter and the show
  // task are wanted once. The native window that carries the filter need not exist before the
  // first show, which is why this is not done in the constructor.
  FShown = true;
  // Keys reach the window before any of its controls.
  if (QWindow* window = windowHandle())
    window->installEventFilter(this);
  // The welcome, the plug-ins' show and the command line touch windows and tools: they run
  // here on the main thread once the window has been painted, never on a worker.
  QTimer::singleShot(FShowDelay, this, &TMainForm::FormShowTask);
}

// The steps share one try block, so a failure is logged and skips those after it; a failing
// welcome means that the command line is not processed.
void TMainForm::FormShowTask() {
  try {
    FMessenger->SendMessage(this, std::make_unique<TMainFormShownMessage>());
    FStartupWelcome->Show();
    FPluginHost->Show();
    FCommandLineProcessor->ProcessParams();
  } catch (const std::exception& error) {
    TMainFormLog::Error(error, "Show task failed");
  } catch (...) {
    TMainFormLog::Error("Show task failed");
  }
  // Set after a failure too, because closeEvent refuses to close the window until this is true.
  FIsReady = true;
}

bool TMainForm::event(QEvent* event) {
  // Qt asks the focused control, then its parents up to this window, whether it takes a key
  // itself before it matches the key against the shortcuts; one that reaches the window is
  // about to be matched.
  if (event->type() == QEvent::ShortcutOverride)
    MenuDialogKey(static_cast<const QKeyEvent&>(*event));
  return QMainWindow::event(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle()) {
    if (event->type() == QEvent::KeyPress) {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      // The text field is asked first, so typing a letter that is also a shortcut stays typing.
      // Returning true ends the key here, and no control receives it.
      if (!TextFieldTakes(key) && FormKeyDown(key))
        return true;
    } else if (event->type() == QEvent::KeyRelease) {
      FormKeyUp(static_cast<const QKeyEvent&>(*event));
    } else if (FTabletCursorPending && IsPointerRelease(event->type())) {
      // The release ends the tool's use only once the frame has handed it on, so the kept turn
      // is tried after this event.
      QMetaObject::invokeMethod(this, &TMainForm::TakeTabletCursor, Qt::QueuedConnection);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Shortcuts come before tools. A key passed to the active tool still returns false and goes on to
// the controls; without an active document the tool gets nothing.
bool TMainForm::FormKeyDown(const QKeyEvent& event) {
  const TToolKeyboardEventData data = ToolKeyboardEventDataOf(event);
  if (FKeyboardShortcuts->Process(data))
    return true;
  if (const std::shared_ptr<IDocument> active = FDocuments->GetActive())
    FToolsEventHelper->SendKeyDownToActive(active->ID(), data);
  return false;
}

void TMainForm::FormKeyUp(const QKeyEvent& event) {
  // The destructor clears the remembered key on every way out, with no active document or after an
  // exception as well, and only after the tool has seen the release. Otherwise the key would still
  // count as held.
  struct TClearKey {
    TToolsEventHelper& Helper;
    ~TClearKey() { Helper.FLastKeyboardEventData.Clear(); }
  } clearKey{*FToolsEventHelper};
  if (const std::shared_ptr<IDocument> active = FDocuments->GetActive())
    FToolsEventHelper->SendKeyUpToActive(active->ID(), ToolKeyboardEventDataOf(event));
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Qt sends this change for losing activation as well as for gaining it; the clipboard is
  // imported only when the window becomes active.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    FClipboard->ImportData();
}

void TMainForm::DocumentAreaDblClick() {
  const TMainFormClick click = MainFormClickOf(FPreferences->GetValue(TPreferencesEntry::WindowClick));
  if (click == TMainFormClick::None)
    return;
  const QString command =
      click == TMainFormClick::NewDocument ? QStringLiteral("TNewDocumentCommand") : QStringLiteral("TOpenDocumentCommand");
  // A command that is not registered is passed over silently instead of being resolved.
  if (FContainer.HasService<IMenuCommand>(command))
    FContainer.Resolve<IMenuCommand>(command)->Execute();
}

Qt::DropAction TMainForm::DocumentAreaDragOver(const QMimeData& data) const {
  // The same file list decides here and in DocumentAreaDragDrop, so a drag is offered as a copy
  // exactly when its drop would hand over files.
  return DroppedLocalFiles(data).isEmpty() ? Qt::IgnoreAction : Qt::CopyAction;
}

void TMainForm::DocumentAreaDragDrop(const QMimeData& data) {
  const QStringList files = DroppedLocalFiles(data);
  if (!files.isEmpty())
    FCommandLineProcessor->Process(files);
}

void TMainForm::DockAreaClosePanel(bool& handled) {
  // Reports the close as handled while palettes or the application are blocked; otherwise the flag
  // keeps the value it came with.
  if (FUserInteraction->IsBlocked(TInteractions{TInteraction::Palettes, TInteraction::Application}))
    handled = true;
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!FReleased) {
    // Before the show task has run the window stays; otherwise every document closes in turn.
    if (!FIsReady || !FDocuments->CloseAll()) {
      event->ignore();
      return;
    }
    // Set before the work below, so another close event arriving meanwhile is accepted without
    // releasing twice, and TakeTabletCursor does nothing from here on.
    FReleased = true;
    TApplicationHelper::SetState(TApplicationState::Stopping);
    UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
    // The placement is taken before Release calls Shutdown, while the window still has its final
    // bounds.
    TMainFormSession::UpdateFrom(*this);
    Release();
  }
  event->accept();
}

// The message goes first, while the palettes still exist; they are then stored and freed, and the
// program's shutdown comes last. An exception skips the remaining steps and is reported, and
// closeEvent still accepts the close.
void TMainForm::Release() {
  try {
    FMessenger->SendMessage(this, std::make_unique<TMainFormReleasingMessage>());
    FStylus->SetActive(TPenTabletCursor::Pen);
    FPalettesHelper->Release();
    FContainer.Resolve<IStartupShutdown>()->Shutdown();
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::MainFormRelease, false);
  }
}

void TMainForm::BlockMainWindow() { FBlockOverlay.Show(); }

void TMainForm::UnblockMainWindow() {
  // The overlay has to go first, because TakeTabletCursor gives up while it is visible and the
  // kept turn would stay pending.
  FBlockOverlay.Hide();
  TakeTabletCursor();
}

void TMainForm::BlockDocumentSwitching() { FDocumentArea->SetTabsLocked(true); }

void TMainForm::UnblockDocumentSwitching() { FDocumentArea->SetTabsLocked(false); }

// Locks the dock layout alone; whether a panel may close is decided apart from this, in
// DockAreaClosePanel.
void TMainForm::BlockPalette() { FDockArea->SetLayoutLocked(true); }

void TMainForm::UnblockPalette() { FDockArea->SetLayoutLocked(false); }
