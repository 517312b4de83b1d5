#pragma once
// The program's one main window: the menu bar with the nine top menus, the property bar area,
// and the dock area whose centre is the document area. It initialises the documents service
// and the menu, shortcut and palette helpers, relays messages to the active tool and the menus,
// gives keys first to the keyboard shortcuts, opens dropped files, and on close lets every
// document close, keeps its placement and runs the shut-down.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "ui/controls/Velmira.UserInteraction.BlockOverlay.h"
#include "ui/mainwindow/MainformUnit.Instance.h"

#include <QMainWindow>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IClipboard;
class IDocuments;
class IErrorHandler;
class ILocalization;
class IMainFormCommandLine;
class IMainFormKeyboardShortcuts;
class IMainFormMenuHelper;
class IMainFormPalettesHelper;
class IPluginHost;
class IPreferences;
class IQuickInfo;
class IStartupWelcome;
class IStylus;
class IUserInteraction;
class QMenu;
class QMimeData;
class TOVTApplicationMenu;
class TOVTDockArea;
class TOVTPropertyBarArea;
class TToolsEventHelper;

// How long after the window shows that the show task runs.
inline constexpr std::chrono::milliseconds MainFormShowDelay{250};

// What a double click on the empty document area does (the WindowClick preference).
enum class TMainFormClick : uint8_t { None, NewDocument, OpenDocument };

class TMainForm : public QMainWindow, public IMainFormInstance {
  Q_OBJECT

public:
  // The number of top menus and their component names, in the order of the menu bar.
  static constexpr int32_t MenuCount = 9;
  static const std::array<const char*, MenuCount> MenuNames;

  // Translates the window's texts once its controls exist (the program's form helper).
  using TSetupForm = std::function<void(QWidget& form)>;

  TMainForm(TContainer& container, const TSetupForm& setupForm = {},
            std::chrono::milliseconds showDelay = MainFormShowDelay);
  ~TMainForm() override;

  QWidget& Window() override { return *this; }
  TOVTDocumentArea& DocumentArea() override { return *FDocumentArea; }
  TFireDockPanelManager& DockArea() override;
  void BlockMainWindow() override;
  void UnblockMainWindow() override;
  void BlockDocumentSwitching() override;
  void UnblockDocumentSwitching() override;
  void BlockPalette() override;
  void UnblockPalette() override;
  // The menu items' status refuses commands while the main menu is blocked: nothing here.
  void BlockMainMenu() {}
  void UnblockMainMenu() {}

  // False until the show task has run; the window refuses to close before.
  bool IsReady() const { return FIsReady; }
  bool BlockOverlayShown() const { return FBlockOverlay.Visible(); }
  TOVTApplicationMenu& MenuBar() const { return *FMenuBar; }
  // The nine top menus in the order of the menu bar.
  std::vector<QMenu*> Menus() const;
  TOVTPropertyBarArea& PropertyBarArea() const { return *FPropertyBarArea; }

  // The text in the window's context, then the global one.
  QString _(const QString& text) const;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateComponents();
  void Initialize();
  void Release();
  void MessageListener(const TMessageBase& message);
  void ProcessCustomShortcut(uint32_t id);
  // The pen tablet announces each new pen end once; a turn the window cannot take now (it is
  // blocked, or the tool is in use) is kept and taken when the window is unblocked or a pointer
  // is released over it.
  void ChangeTabletCursor(TPenTabletCursor cursor);
  void TakeTabletCursor();
  void FormShowTask();
  // True when the key was a shortcut and is consumed.
  bool FormKeyDown(const QKeyEvent& event);
  void FormKeyUp(const QKeyEvent& event);
  void MenuClick();
  void MenuDialogKey(const QKeyEvent& event);
  void DocumentAreaDblClick();
  Qt::DropAction DocumentAreaDragOver(const QMimeData& data) const;
  void DocumentAreaDragDrop(const QMimeData& data);
  void DockAreaClosePanel(bool& handled);

  TContainer& FContainer;
  std::chrono::milliseconds FShowDelay;
  TMessageSubscriptions FMessageSubscriptions;
  TBlockOverlay FBlockOverlay;
  bool FIsReady = false;
  bool FShown = false;
  bool FReleased = false;
  TPenTabletCursor FTabletCursor = TPenTabletCursor::Pen;
  bool FTabletCursorPending = false;

  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IStartupWelcome> FStartupWelcome;
  std::shared_ptr<TToolsEventHelper> FToolsEventHelper;
  std::shared_ptr<IMainFormMenuHelper> FMenuHelper;
  std::shared_ptr<IMainFormPalettesHelper> FPalettesHelper;
  std::shared_ptr<IMainFormKeyboardShortcuts> FKeyboardShortcuts;
  std::shared_ptr<IStylus> FStylus;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<IClipboard> FClipboard;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IMainFormCommandLine> FCommandLineProcessor;
  std::shared_ptr<IPluginHost> FPluginHost;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<ILocalization> FLocalization;

  TOVTApplicationMenu* FMenuBar = nullptr;
  std::array<QMenu*, MenuCount> FMenus{};
  TOVTPropertyBarArea* FPropertyBarArea = nullptr;
  TOVTDockArea* FDockArea = nullptr;
  TOVTDocumentArea* FDocumentArea = nullptr;
};
