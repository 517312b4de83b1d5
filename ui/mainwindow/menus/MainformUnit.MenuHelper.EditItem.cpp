/*
 * Fills the Edit menu with plug-in entries, ties its fixed items to command classes and keeps
 * pointers to the few actions whose state or text it sets itself. Update works only on what
 * Initialize has found: it tests each kept pointer and passes over a null one. The base class
 * refreshes the bound items first, because the Purge submenu then takes its state from the Purge
 * All action. The two captions come from static methods that read the document's history through
 * the menu status, so they can be asked for without an instance.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.EditItem.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.h"

#include <QAction>
#include <QMenu>

namespace {

// The caption of the history entry at index, with the translated "Undo: %s" or "Redo: %s";
// the bare word when there is none.
QString StepCaption(IMenuCommandStatus& status, const ILocalization* localization, const char* word,
                    const char* withStep, bool available, int32_t index) {
  // A null localization leaves the English text as it is, so a caption can be built without a
  // translator.
  const auto translate = [&](const char* text) {
    const QString english = QString::fromLatin1(text);
    return localization ? localization->Translate(english, status.TranslateSource()) : english;
  };
  // Leaving here keeps the history untouched when there is no step. The index means nothing then:
  // it is 0 without an open document, or one past the last entry for Redo.
  if (!available)
    return translate(word);
  const THistoryEntry* entry = status.DocumentData()->History().Entries(index);
  // An entry captioned "Brush" gives "Undo: Brush"; a null entry leaves nothing after the colon.
  return translate(withStep).replace(QLatin1String("%s"), entry ? entry->Caption() : QString());
}

// The action of the submenu named so under the main window.
QAction* SubmenuItem(const QObject* mainWindow, const QString& name) {
  // A submenu is enabled and disabled through the action that stands for it in its parent menu, so
  // that action is what the caller gets.
  const QMenu* menu = mainWindow->findChild<QMenu*>(name);
  return menu ? menu->menuAction() : nullptr;
}

} // namespace

TMenuHelperEditItem::TMenuHelperEditItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                         std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                                         std::shared_ptr<IMenuCommandStatus> menuStatus,
                                         std::shared_ptr<ILocalization> localization)
    : TMenuHelperItem(std::move(menuCommandFactory)), FMenuHelperPlugin(std::move(menuHelperPlugin)),
      FMenuStatus(std::move(menuStatus)),
      FLocalization(std::move(localization)) {}

void TMenuHelperEditItem::Initialize(QObject* mainWindow) {
  if (!mainWindow)
    return;
  FMenuHelperPlugin->BuildEntries(FindItem(mainWindow, QStringLiteral("MenuSeparator16")), TPluginMenuPath::Edit,
                                  {TPluginMenuBuildOption::Append, TPluginMenuBuildOption::HideEmpty});
  // Menu item and command class, in binding order.
  static const char* const Bindings[][2] = {
      {"MenuEditUndo", "TUndoCommand"},
      {"MenuEditRedo", "TRedoCommand"},
      {"MenuEditCut", "TCutCommand"},
      {"MenuEditCopy", "TCopyCommand"},
      {"MenuEditCopyMerged", "TCopyMergedCommand"},
      {"MenuEditPaste", "TPasteCommand"},
      {"MenuEditDelete", "TDeleteCommand"},
      {"MenuEditPurgeClipboard", "TPurgeClipboardCommand"},
      {"MenuEditPurgeHistories", "TPurgeHistoriesCommand"},
      {"MenuEditPurgeAll", "TPurgeAllCommand"},
      {"MenuEditKeyboardShortcuts", "TKeyboardShortcutsCommand"},
      {"MenuEditPreferences", "TPreferencesCommand"},
      {"MenuEditPresetManager", "TPresetManagerCommand"},
      {"MenuEditImportPresets", "TImportPresetsCommand"},
      {"MenuEditPenCalibration", "TPenCalibrationCommand"},
  };
  // Both names are plain text matched at run time: renaming an item or a command class means
  // changing its row here too.
  for (const auto& [item, command] : Bindings)
    AddCommand(QString::fromLatin1(command), FindItem(mainWindow, QString::fromLatin1(item)));
  // The members are QPointers, so an action that is deleted later reads as null and Update skips
  // it.
  FUndo = FindItem(mainWindow, QStringLiteral("MenuEditUndo"));
  FRedo = FindItem(mainWindow, QStringLiteral("MenuEditRedo"));
  FPurgeAll = FindItem(mainWindow, QStringLiteral("MenuEditPurgeAll"));
  FPurge = SubmenuItem(mainWindow, QStringLiteral("MenuEditPurge"));
  FPresets = SubmenuItem(mainWindow, QStringLiteral("MenuEditPresets"));
}

void TMenuHelperEditItem::Update() {
  TMenuHelperItem::Update();
  const bool unlocked = FMenuStatus->IsUnlocked();
  // Purge follows Purge All: when that action is disabled or was not found, the submenu is
  // disabled as well.
  if (FPurge)
    FPurge->setEnabled(unlocked && FPurgeAll && FPurgeAll->isEnabled());
  if (FPresets)
    FPresets->setEnabled(unlocked);
  if (FUndo)
    FUndo->setText(UndoCaption(*FMenuStatus, FLocalization.get()));
  if (FRedo)
    FRedo->setText(RedoCaption(*FMenuStatus, FLocalization.get()));
  FMenuHelperPlugin->UpdateEntries(TPluginMenuPath::Edit, !unlocked, FMenuStatus->HasDocument(), {});
}

QString TMenuHelperEditItem::UndoCaption(IMenuCommandStatus& status, const ILocalization* localization) {
  const bool open = status.IsUnlocked() && status.HasDocument();
  // Entry 0 is not offered for undo. With EntryIndex() at 2 the caption names entry 2; at 0 it is
  // the bare "Undo".
  const int32_t index = open ? status.DocumentData()->History().EntryIndex() : 0;
  return StepCaption(status, localization, "Undo", "Undo: %s", open && index > 0, index);
}

QString TMenuHelperEditItem::RedoCaption(IMenuCommandStatus& status, const ILocalization* localization) {
  const bool open = status.IsUnlocked() && status.HasDocument();
  const THistory* history = open ? &status.DocumentData()->History() : nullptr;
  // Redo names the entry after the current one. With 5 entries and EntryIndex() at 2, index is 3
  // and 3 < 5 holds; at 4, index is 5 and the bare "Redo" is shown.
  const int32_t index = history ? history->EntryIndex() + 1 : 0;
  return StepCaption(status, localization, "Redo", "Redo: %s", history && index < history->EntryCount(), index);
}

void RegisterMenuHelperEditItemTypes() {
  // A singleton, so whoever resolves the section gets the object whose action pointers Initialize
  // has filled.
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperEditItem>(QStringLiteral("TMenuHelperEditItem")).AsSingleton();
}
