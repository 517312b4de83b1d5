/*
 * Calls the application shell's registration functions in one fixed sequence, from the error
 * handling and services through settings and pen input to the start-up and shut-down tasks.
 * RegisterModules runs it as the last layer, and VelmiraMain runs RegisterModules before it
 * bootstraps the container and resolves its first service. No result passes from one call to the
 * next: what RegisterMessengerTypes leaves behind, for one, is an entry in the types registry. The
 * order matters most in the closing block, where the tasks stand in the sequence in which they
 * run.
 */
#include "app/Velmira.App.Registration.h"

#include "app/clipboard/Velmira.Clipboard.h"
#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.DiskSpace.h"
#include "app/environment/Velmira.Gestures.h"
#include "app/environment/Velmira.KeyboardShortcutsFolders.h"
#include "app/environment/Velmira.MainFormAccess.h"
#include "app/environment/Velmira.ProductInfo.h"
#include "app/environment/Velmira.SingleInstance.LocalSocket.h"
#include "app/environment/Velmira.ColorSetFolders.h"
#include "app/environment/Velmira.UserDataFolder.h"
#include "app/environment/Velmira.Releases.h"
#include "app/errors/Velmira.ErrorHandler.h"
#include "app/errors/Velmira.ErrorReport.h"
#include "app/errors/Velmira.RecoveryInformation.h"
#include "app/errors/Velmira.SystemInformation.h"
#include "app/errors/Velmira.UnhandledExceptionHandler.h"
#include "app/pen/PenCalibrationFormUnit.CalibrationPreview.h"
#include "app/pen/PenCalibrationFormUnit.Export.h"
#include "app/pen/Velmira.Command.ShowPenCalibration.h"
#include "app/pen/Velmira.PenCalibration.h"
#include "app/pen/Velmira.PenTablet.System.h"
#include "app/pen/Velmira.PenTablet.WinTab.h"
#include "app/pen/Velmira.PenTablet.WindowsInk.h"
#include "app/pen/Velmira.PenTablet.h"
#include "app/pen/Velmira.Stylus.Session.h"
#include "app/pen/Velmira.Stylus.h"
#include "app/services/ProgressFormUnit.Progress.h"
#include "app/services/Velmira.BrushHistory.Session.h"
#include "app/services/Velmira.BrushHistory.h"
#include "app/services/Velmira.Check.h"
#include "app/services/Velmira.ColorDialog.h"
#include "app/services/Velmira.Colors.Session.h"
#include "app/services/Velmira.Colors.h"
#include "app/services/Velmira.ColorsHistory.Session.h"
#include "app/services/Velmira.ColorsHistory.h"
#include "app/services/Velmira.Dialogs.Presenter.h"
#include "app/services/Velmira.Dialogs.h"
#include "app/services/Velmira.ErrorReportUploader.h"
#include "app/services/Velmira.Messenger.h"
#include "app/services/Velmira.DocumentSizes.h"
#include "app/services/Velmira.CustomPalettes.h"
#include "app/services/Velmira.PalettesLayouts.h"
#include "app/services/Velmira.SelectionValidator.h"
#include "app/services/Velmira.StartupWelcome.h"
#include "app/services/Velmira.UIAutomation.h"
#include "app/services/Velmira.UserInteraction.h"
#include "app/settings/Velmira.Localization.h"
#include "app/settings/Velmira.MostRecentlyUsed.Session.h"
#include "app/settings/Velmira.MostRecentlyUsed.h"
#include "app/settings/Velmira.Preferences.h"
#include "app/settings/Velmira.SessionStore.h"
#include "app/startup/Velmira.StartupShutdown.DefaultInit.h"
#include "app/startup/Velmira.StartupShutdown.DefaultRelease.h"
#include "app/startup/Velmira.StartupShutdown.DevicesInit.h"
#include "app/startup/Velmira.StartupShutdown.DevicesRelease.h"
#include "app/startup/Velmira.StartupShutdown.EnvironmentInit.h"
#include "app/startup/Velmira.StartupShutdown.FontsInit.h"
#include "app/startup/Velmira.StartupShutdown.PaintCoreInit.h"
#include "app/startup/Velmira.StartupShutdown.PluginInit.h"
#include "app/startup/Velmira.StartupShutdown.PluginRelease.h"
#include "app/startup/Velmira.StartupShutdown.PostInit.h"
#include "app/startup/Velmira.StartupShutdown.PostRelease.h"
#include "app/startup/Velmira.StartupShutdown.PreInit.h"
#include "app/startup/Velmira.StartupShutdown.PreRelease.h"
#include "app/startup/Velmira.StartupShutdown.PresetsInit.h"
#include "app/startup/Velmira.StartupShutdown.PresetsRelease.h"
#include "app/startup/Velmira.StartupShutdown.SessionInit.h"
#include "app/startup/Velmira.StartupShutdown.SessionRelease.h"
#include "app/startup/Velmira.StartupShutdown.ToolsInit.h"
#include "app/settings/Velmira.PreferencesWindow.h"
#include "app/startup/Velmira.StartupShutdown.UserInterfaceInit.h"
#include "app/startup/Velmira.StartupShutdown.UserInterfaceRelease.h"
#include "app/startup/Velmira.StartupShutdown.ZTKInit.h"
#include "app/startup/Velmira.StartupShutdown.h"
#include "app/startup/Velmira.StartupWelcome.RecoveryMessage.h"
#include "app/startup/Velmira.StartupWelcome.UpdateAvailableMessage.h"
#include "app/startup/Velmira.StartupWelcome.WelcomeMessageMessage.h"
#include "app/services/Velmira.WelcomeMessage.Session.h"
#include "app/services/Velmira.WelcomeMessagesHash.h"
#include "app/services/WelcomeMessageFormUnit.Export.h"
#include "ui/mainwindow/AboutFormUnit.Export.h"
#include "ui/mainwindow/PluginAboutFormUnit.Export.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"
#include "ui/mainwindow/SystemInformationFormUnit.Export.h"

// A type added to the shell needs its header included above and its call placed here, since this
// list finds nothing by itself. The calls are unconditional and no result is checked.
void RegisterAppTypes() {
  RegisterErrorHandlerTypes();
  RegisterUnhandledExceptionHandlerTypes();
  RegisterErrorReportTypes();
  RegisterSystemInformationTypes();
  RegisterRecoveryInformationTypes();
  // Binds IMessenger to TMessenger as a singleton, so that a listener subscribed in one part of
  // the program receives what another part sends. With an instance for each user, every one would
  // hold its own list of subscribers.
  RegisterMessengerTypes();
  RegisterUserInteractionTypes();
  RegisterCheckTypes();
  RegisterDialogsPresenterTypes();
  RegisterDialogsTypes();
  RegisterPluginFormTypes();
  RegisterUserDataFolderTypes();
  RegisterVelmiraReleasesTypes();
  RegisterColorSetFoldersTypes();
  RegisterKeyboardShortcutsFoldersTypes();
  RegisterUIAutomationTypes();
  RegisterProgressTypes();
  RegisterColorsTypes();
  RegisterColorDialogTypes();
  RegisterColorsHistoryTypes();
  RegisterBrushHistoryTypes();
  // The session registrations for the colors, the colors history and the brush history come after
  // all three registrations they are paired with.
  RegisterColorsSessionTypes();
  RegisterColorsHistorySessionTypes();
  RegisterBrushHistorySessionTypes();
  RegisterSelectionValidatorTypes();
  RegisterStartupWelcomeTypes();
  RegisterRecoveryMessageTypes();
  RegisterWelcomeMessagesHashTypes();
  RegisterWelcomeMessageTypes();
  RegisterWelcomeMessageFormTypes();
  RegisterWelcomeMessageMessageTypes();
  RegisterUpdateAvailableMessageTypes();
  RegisterPreferencesTypes();
  // VelmiraMain resolves ILocalization before it creates the start-up window, so the language
  // service cannot wait for a start-up task to register it.
  RegisterLocalizationTypes();
  RegisterPreferencesWindowTypes();
  RegisterSessionStoreTypes();
  RegisterMostRecentlyUsedTypes();
  RegisterMostRecentlyUsedSessionTypes();
  // The single-instance check is resolved as soon as the Qt application exists, ahead of
  // localization and of every task, and its answer decides whether the start-up window is created
  // at all.
  RegisterSingleInstanceTypes();
  RegisterDiskSpaceTypes();
  RegisterGesturesTypes();
  RegisterProductInfoTypes();
  RegisterErrorReportUploaderTypes();
  // Passes the address of GetBuildYear rather than a year, so nothing is computed at this point
  // and the form's module gets the function as a parameter. The plug-in about form below receives
  // the same function.
  RegisterAboutFormTypes(&GetBuildYear);
  RegisterPluginAboutFormTypes(&GetBuildYear);
  RegisterSystemInformationFormTypes();
  RegisterMainFormAccessTypes();
  RegisterPenCalibrationTypes();
  RegisterPenTabletTypes();
  RegisterPenTabletWinTabTypes();
  RegisterPenTabletWindowsInkTypes();
  RegisterPenTabletSystemTypes();
  RegisterStylusTypes();
  RegisterStylusSessionTypes();
  // This command is registered with the pen code, after RegisterModules has already run
  // RegisterCommandsTypes for the commands layer.
  RegisterShowPenCalibrationCommand();
  RegisterPenCalibrationFormTypes();
  RegisterCalibrationPreviewTypes();
  RegisterPalettesLayoutsTypes();
  RegisterCustomPalettes();
  RegisterDocumentSizesTypes();
  RegisterClipboardTypes();
  RegisterStartupShutdownTypes();
  // The tasks, in the order of the start-up and then of the shut-down.
  RegisterPreInitTypes();
  // PreInit stands ahead of this task because it reads the Logging preference. Until then only
  // errors and warnings are logged, and only to the console, so a task moved before it would leave
  // no lines in the log file.
  RegisterEnvironmentInitTypes();
  RegisterDefaultInitTypes();
  RegisterZTKInitTypes();
  RegisterPaintCoreInitTypes();
  // The fonts task, which belongs to the start-up sequence although its function name lacks the
  // "Init" of its neighbours. Its place is between the paint core and the plug-ins.
  RegisterFontsTypes();
  RegisterPluginInitTypes();
  RegisterPresetsInitTypes();
  RegisterToolsInitTypes();
  RegisterDevicesInitTypes();
  RegisterUserInterfaceInitTypes();
  // The session task follows the tools, the devices and the user interface. The shut-down below
  // takes session, user interface and devices in the opposite order.
  RegisterSessionInitTypes();
  RegisterPostInitTypes();
  // The shut-down tasks begin here. They are fewer than the start-up tasks: environment, ZTK,
  // paint core, fonts and tools have no release task in this list.
  RegisterPreReleaseTypes();
  RegisterPluginReleaseTypes();
  RegisterPresetsReleaseTypes();
  // The shut-down is not a plain mirror of the start-up: plug-ins still come before presets, and
  // the default release sits in the middle, although its start-up task is among the first. Do not
  // sort these calls by reversing the block above.
  RegisterDefaultReleaseTypes();
  RegisterSessionReleaseTypes();
  RegisterUserInterfaceReleaseTypes();
  RegisterDevicesReleaseTypes();
  RegisterPostReleaseTypes();
}
