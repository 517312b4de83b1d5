#pragma once
// The keyboard-shortcut editor: a modal window in which keys are assigned to menu commands,
// tools and custom actions, named sets are loaded, saved and deleted, and the list is exported
// as an HTML page. OK makes the edited shortcuts the active set and writes them into the menu
// bar; Cancel drops the edits (named sets saved or deleted stay so).

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Html.h"
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcutsHelper.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TKeyboardShortcutsEditorForm : public QDialog {
  Q_OBJECT

public:
  // How long an error or a clearing shows before the instructions return.
  static constexpr int ResetMessageInterval = 4000;

  // Asks where to export, proposing a name; empty when the user cancels.
  using TChooseExportFile = std::function<QString(QWidget& parent, const QString& proposed)>;

  // menuBar: the main window's, or null when there is none (the Menu page stays empty).
  TKeyboardShortcutsEditorForm(TContainer& container, QMenuBar* menuBar, QWidget* parent = nullptr);
  ~TKeyboardShortcutsEditorForm() override;

  void SetChooseExportFile(TChooseExportFile choose) { FChooseExportFile = std::move(choose); }
  // The set being edited, all kinds together, by id.
  const std::map<TKeyboardShortcutId, TKeyboardShortcut>& Shortcuts() const { return FShortcuts; }
  QTreeWidget& ShortcutsView() const { return *FShortcutsView; }
  QString MessageText() const;
  bool ErrorShown() const;

  // The window's handlers, in the order of its controls.
  void SetBoxChange();
  void ShortcutsBoxChange();
  // True when the key was taken (assigned, refused or swallowed); false without a selection.
  bool ShortcutsViewKeyDown(uint16_t key, char16_t keyChar, TShiftState shift);
  void ClearBtnClick();
  void SaveBtnClick();
  void DeleteBtnClick();
  void ExportBtnClick();
  void ResetMessageTimerTimer();

  QString _(const QString& text) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

private:
  enum class TMessageType : uint8_t { None, Error, Information };

  void CreateComponents();
  void FillSetBox();
  void LoadSet(int32_t index);
  void BuildTree();
  void AddMenuNode(QAction& item, QTreeWidgetItem* parent);
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, TKeyboardShortcutId tag);
  void PaintNode(QTreeWidgetItem& node);
  TKeyboardShortcutKind CurrentKind() const;
  void ShowMessage(TMessageType type, const QString& text, bool timer);
  void ShowInstructions(bool timer);
  void ShowError(const QString& text, const QString& shortcutText = {});
  void ClearMessage();
  void SelectCurrentSet();
  // The edited set's records, in id order.
  std::vector<TKeyboardShortcut> Records() const;
  void ApplyToActiveSet();

  TContainer& FContainer;
  QMenuBar* FMenuBar;
  int32_t FUpdateCount = 0;
  bool FInstructionsShown = false;
  std::map<TKeyboardShortcutId, TKeyboardShortcut> FShortcuts;
  TChooseExportFile FChooseExportFile;

  std::shared_ptr<IKeyboardShortcuts> FKeyboardShortcuts;
  std::shared_ptr<IKeyboardShortcutsHelper> FKeyboardShortcutsHelper;
  std::shared_ptr<IKeyboardShortcutsSets> FKeyboardShortcutsSets;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IKeyboardShortcutsEditorHelper> FKeyboardShortcutsEditorHelper;
  std::shared_ptr<IKeyboardShortcutsEditorHtml> FKeyboardShortcutsEditorHtml;
  std::shared_ptr<ILocalization> FLocalization;

  QLabel* FLabel1 = nullptr;
  QComboBox* FSetBox = nullptr;
  QLabel* FLabel2 = nullptr;
  QComboBox* FShortcutsBox = nullptr;
  QTreeWidget* FShortcutsView = nullptr;
  QLabel* FErrorGlyph = nullptr;
  QLabel* FInfoGlyph = nullptr;
  QLabel* FLabel5 = nullptr;
  QPushButton* FSaveBtn = nullptr;
  QPushButton* FDeleteBtn = nullptr;
  QPushButton* FClearBtn = nullptr;
  QPushButton* FExportBtn = nullptr;
  QPushButton* FOkBtn = nullptr;
  QPushButton* FCancelBtn = nullptr;
  QTimer FResetMessageTimer;
};
