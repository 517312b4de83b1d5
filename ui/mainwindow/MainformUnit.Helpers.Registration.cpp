/*
 * Calls one registration function after another for the main window's menu framework, dialogs,
 * palette services and menu commands. No call takes an argument or hands back a result that is
 * looked at, so a call left out gives no error here; it shows later, when the type is asked for or
 * a menu item stays disabled. A new helper or command needs its header among the includes and its
 * call in the function.
 */
#include "ui/mainwindow/MainformUnit.Helpers.Registration.h"

#include "commands/Velmira.MenuCommand.OpenDocument.h"
#include "ui/mainwindow/MainformUnit.DefaultPalettesFactory.h"
#include "ui/mainwindow/MainformUnit.PaletteImages.h"
#include "ui/mainwindow/MainformUnit.PalettesHelper.h"
#include "ui/mainwindow/MainformUnit.QuickAccessPaletteFactory.h"
#include "ui/mainwindow/MainformUnit.ToolsHelper.h"
#include "ui/mainwindow/Velmira.CommandLineProcessor.h"
#include "ui/mainwindow/Velmira.DocumentFileDialogs.h"
#include "ui/mainwindow/Velmira.ColorSetFileDialogs.h"
#include "ui/mainwindow/Velmira.PresetsFileDialogs.h"
#include "ui/mainwindow/Velmira.EventsFileDialogs.h"
#include "ui/mainwindow/Velmira.FileDialogsHelper.h"
#include "ui/mainwindow/Velmira.SaveDocumentHelper.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.DocumentItem.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.EditItem.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FilterItem.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.HelpItem.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.LayerItem.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.SelectItem.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.ViewItem.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.WindowItem.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FileItem.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FileMRUItem.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ClearRecent.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CloseApp.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CloseDocument.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Factory.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.NewDocument.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Redo.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SaveDocument.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SaveDocumentAs.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SendFeedback.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Status.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Undo.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Cut.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Copy.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CopyMerged.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Paste.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Delete.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.PurgeClipboard.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.PurgeHistories.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.PurgeAll.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.KeyboardShortcuts.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ImportPresets.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Preferences.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.PenCalibration.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.OpenEvents.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CloneDocument.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SaveEvents.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.FileInformation.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.PresetManager.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.PrintSetup.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Print.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.PrintWithPreview.h"

// Has to run before TMainFormMenus::Initialize binds the menus. That method checks once which
// items are enabled and disables a top menu without a usable one, so a command registered
// afterwards would not make its menu open again.
void RegisterMainWindowHelpersTypes() {
  RegisterMenuCommandStatusTypes();
  RegisterMenuCommandFactoryTypes();
  RegisterMenuHelperTypes();
  RegisterDocumentFileDialogsTypes();
  RegisterFileDialogsHelperTypes();
  RegisterSaveDocumentHelperTypes();
  RegisterToolsHelperTypes();
  // Puts TPalettesHelper behind IMainFormPalettesHelper as a singleton. It injects IPalettes,
  // IPalettesLayoutLibrary and IPreferences, so those must be registered too before the helper is
  // first resolved.
  RegisterPalettesHelperTypes();
  RegisterCommandLineProcessorTypes();
  // Can run before the shared resources exist: TSharedPaletteImages looks for them at each Get and
  // returns empty lists until it finds them.
  RegisterPaletteImagesTypes();
  RegisterDefaultPalettesFactoryTypes();
  RegisterQuickAccessPaletteFactoryTypes();
  RegisterMenuHelperFileItemTypes();
  RegisterMenuHelperFileMRUItemTypes();
  // CreateMenuTree makes the menu items whether or not a command is registered for them; the
  // registration is what keeps an item enabled after the binding. Without this call, New... would
  // still stand in the File menu but be disabled.
  RegisterNewDocumentMenuCommand();
  RegisterOpenDocumentMenuCommand();
  RegisterCloseDocumentMenuCommand();
  RegisterSaveDocumentMenuCommand();
  RegisterSaveDocumentAsMenuCommand();
  RegisterCloseAppMenuCommand();
  RegisterClearRecentMenuCommand();
  RegisterSendFeedbackMenuCommand();
  RegisterUndoMenuCommand();
  RegisterRedoMenuCommand();
  RegisterMenuHelperEditItemTypes();
  RegisterCutMenuCommand();
  RegisterCopyMenuCommand();
  RegisterCopyMergedMenuCommand();
  RegisterPasteMenuCommand();
  RegisterDeleteMenuCommand();
  // The three purge commands are registered separately, one for each item of the Purge submenu, so
  // one could be missing without disabling the other two.
  RegisterPurgeClipboardMenuCommand();
  RegisterPurgeHistoriesMenuCommand();
  RegisterPurgeAllMenuCommand();
  RegisterPenCalibrationMenuCommand();
  RegisterKeyboardShortcutsMenuCommand();
  RegisterPreferencesMenuCommand();
  RegisterImportPresetsMenuCommand();
  RegisterPresetManagerMenuCommand();
  RegisterEventsFileDialogsTypes();
  RegisterColorSetFileDialogsTypes();
  RegisterPresetsFileDialogsTypes();
  RegisterOpenEventsMenuCommand();
  RegisterCloneDocumentMenuCommand();
  RegisterSaveEventsMenuCommand();
  RegisterFileInformationMenuCommand();
  RegisterPrintSetupMenuCommand();
  RegisterPrintMenuCommand();
  RegisterPrintWithPreviewMenuCommand();
  // When a menu opens, TMainFormMenus passes on its object name, and the helper item that serves
  // this name refreshes it. A menu renamed in CreateMenuTree therefore has to be renamed for its
  // helper item as well.
  RegisterMenuHelperPluginTypes();
  RegisterMenuHelperDocumentItemTypes();
  RegisterMenuHelperLayerItemTypes();
  RegisterMenuHelperSelectItemTypes();
  RegisterMenuHelperFilterItemTypes();
  RegisterMenuHelperViewItemTypes();
  RegisterMenuHelperWindowItemTypes();
  RegisterMenuHelperHelpItemTypes();
}
