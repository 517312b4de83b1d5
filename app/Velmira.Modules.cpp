#include "app/Velmira.Modules.h"

#include "app/environment/Velmira.DiskSpace.h"
#include "app/environment/Velmira.Gestures.h"
#include "app/environment/Velmira.MainFormAccess.h"
#include "app/environment/Velmira.ProductInfo.h"
#include "app/environment/Velmira.SingleInstance.LocalSocket.h"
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
#include "app/services/Velmira.Colors.Session.h"
#include "app/services/Velmira.ColorDialog.h"
#include "app/services/Velmira.Colors.h"
#include "app/services/Velmira.Dialogs.h"
#include "app/services/Velmira.ColorsHistory.Session.h"
#include "app/services/Velmira.ColorsHistory.h"
#include "app/services/Velmira.ErrorReportUploader.h"
#include "app/services/Velmira.Messenger.h"
#include "app/services/Velmira.PalettesLayouts.h"
#include "app/services/Velmira.SelectionValidator.h"
#include "app/services/Velmira.StartupWelcome.h"
#include "app/services/Velmira.UserInteraction.h"
#include "app/settings/Velmira.Localization.h"
#include "app/settings/Velmira.MostRecentlyUsed.Session.h"
#include "app/settings/Velmira.MostRecentlyUsed.h"
#include "app/settings/Velmira.Preferences.h"
#include "app/settings/Velmira.SessionStore.h"
#include "app/standins/Velmira.StandIn.BrushLibrary.h"
#include "app/standins/Velmira.StandIn.Clipboard.h"
#include "app/standins/Velmira.StandIn.BrushSettingsHelper.h"
#include "app/standins/Velmira.StandIn.PaintPresets.h"
#include "app/standins/Velmira.StandIn.PresetLibraries.h"
#include "app/standins/Velmira.StandIn.PresetSelector.h"
#include "app/standins/Velmira.StandIn.QuickInfo.h"
#include "app/standins/Velmira.StandIn.RecordingPresets.h"
#include "app/standins/Velmira.StandIn.ErrorHandler.h"
#include "app/standins/Velmira.StandIn.MainFormServices.h"
#include "app/standins/Velmira.StandIn.Presets.h"
#include "app/standins/Velmira.StandIn.UnhandledExceptionHandler.h"
#include "app/standins/Velmira.StandIn.Updater.h"
#include "app/standins/Velmira.StandIn.UserInterface.h"
#include "app/startup/Velmira.StartupShutdown.DefaultInit.h"
#include "app/startup/Velmira.StartupShutdown.DefaultRelease.h"
#include "app/startup/Velmira.StartupShutdown.DevicesInit.h"
#include "app/startup/Velmira.StartupShutdown.DevicesRelease.h"
#include "app/startup/Velmira.StartupShutdown.EnvironmentInit.h"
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
#include "app/startup/Velmira.StartupShutdown.UserInterfaceInit.h"
#include "app/startup/Velmira.StartupShutdown.UserInterfaceRelease.h"
#include "app/startup/Velmira.StartupShutdown.ZTKInit.h"
#include "app/startup/Velmira.StartupShutdown.h"
#include "app/startup/Velmira.StartupWelcome.RecoveryMessage.h"
#include "commands/Velmira.Commands.Registration.h"
#include "commands/Velmira.FileCommandParameters.h"
#include "core/Velmira.StandardResources.h"
#include "app/startup/Velmira.StartupShutdown.FontsInit.h"
#include "files/plugins/Core.VMD.InternalPlugin.Registration.h"
#include "files/recording/Velmira.Events.Registration.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "platform/Velmira.KeyboardState.h"
#include "platform/Velmira.Shell.h"
#include "plugins/registration/Velmira.PluginHost.Registration.h"
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"
#include "tools/Velmira.Tools.Brush.EventsExecutor.h"
#include "tools/Velmira.Tools.Brush.EventsItem.h"
#include "tools/Velmira.Tools.Brush.h"
#include "tools/Velmira.Tools.Eraser.EventsExecutor.h"
#include "tools/Velmira.Tools.Playback.h"
#include "tools/Velmira.Tools.Eraser.EventsItem.h"
#include "tools/Velmira.Tools.Eraser.h"
#include "tools/Velmira.Tools.Stamp.EventsExecutor.h"
#include "tools/Velmira.Tools.Stamp.EventsItem.h"
#include "tools/Velmira.Tools.Stamp.h"
#include "tools/Velmira.Tools.h"
#include "ui/controls/Velmira.CustomCursor.h"
#include "ui/docking/Velmira.Palettes.Guard.h"
#include "ui/docking/Velmira.Palettes.h"
#include "ui/mainwindow/DocumentFrameUnit.Frames.h"
#include "ui/mainwindow/Velmira.SharedImages.h"
#include "app/standins/Velmira.StandIn.DocumentFrameServices.h"
#include "app/standins/Velmira.StandIn.LayerDialogs.h"
#include "app/standins/Velmira.StandIn.NewDocumentDialog.h"
#include "ui/mainwindow/MainformUnit.Helpers.Registration.h"
#include "ui/mainwindow/MainformUnit.Menus.h"
#include "ui/mainwindow/MainformUnit.Documents.h"
#include "ui/mainwindow/MainformUnit.Export.h"
#include "ui/mainwindow/MainformUnit.Frames.h"
#include "ui/mainwindow/MainformUnit.Session.h"

void RegisterModules() {
  RegisterMessengerTypes();
  RegisterUserInteractionTypes();
  RegisterCheckTypes();
  RegisterDialogsPresenterTypes();
  RegisterDialogsTypes();
  RegisterProgressTypes();
  RegisterColorsTypes();
  RegisterColorDialogTypes();
  RegisterColorsHistoryTypes();
  RegisterBrushHistoryTypes();
  RegisterColorsSessionTypes();
  RegisterColorsHistorySessionTypes();
  RegisterBrushHistorySessionTypes();
  RegisterSelectionValidatorTypes();
  RegisterStartupWelcomeTypes();
  RegisterRecoveryMessageTypes();
  RegisterPreferencesTypes();
  RegisterLocalizationTypes();
  RegisterSessionStoreTypes();
  RegisterMostRecentlyUsedTypes();
  RegisterMostRecentlyUsedSessionTypes();
  RegisterStandardResourcesTypes();
  RegisterStandInErrorHandlerTypes();
  RegisterStandInUnhandledExceptionHandlerTypes();
  RegisterSingleInstanceTypes();
  RegisterDiskSpaceTypes();
  RegisterGesturesTypes();
  RegisterStandInPresetsTypes();
  RegisterMainFormDocumentsTypes();
  RegisterFramesTypes();
  RegisterProductInfoTypes();
  RegisterErrorReportUploaderTypes();
  RegisterMainFormAccessTypes();
  RegisterPluginHostTypes();
  RegisterPluginHostBlocks();
  RegisterVMDPluginTypes();
  RegisterToolsTypes();
  RegisterToolsEventHelperTypes();
  RegisterBrushToolTypes();
  RegisterBrushToolEventsItem();
  RegisterBrushToolEventsExecutorTypes();
  RegisterEraserToolTypes();
  RegisterEraserToolEventsItem();
  RegisterEraserToolEventsExecutorTypes();
  RegisterStampToolTypes();
  RegisterStampToolEventsItem();
  RegisterStampToolEventsExecutorTypes();
  RegisterPlaybackToolTypes();
  RegisterRecordingTypes();
  RegisterStandInRecordingPresetsTypes();
  RegisterPaintCoreTypes();
  RegisterStandInUpdaterTypes();
  RegisterPenCalibrationTypes();
  RegisterPenTabletTypes();
  RegisterPenTabletWinTabTypes();
  RegisterPenTabletWindowsInkTypes();
  RegisterPenTabletSystemTypes();
  RegisterStylusTypes();
  RegisterStylusSessionTypes();
  RegisterShowPenCalibrationCommand();
  RegisterPenCalibrationFormTypes();
  RegisterCalibrationPreviewTypes();
  RegisterStandInUserInterfaceTypes();
  RegisterPalettesGuardTypes();
  RegisterPaletteRegistryTypes();
  RegisterPalettesLayoutsTypes();
  RegisterCustomCursorTypes();
  RegisterSharedImagesTypes();
  RegisterStandInClipboardTypes();
  RegisterStandInBrushLibraryTypes();
  RegisterStandInPaintPresetsTypes();
  RegisterStandInPresetLibrariesTypes();
  RegisterStandInBrushSettingsHelperTypes();
  RegisterStandInPresetSelectorTypes();
  RegisterStandInQuickInfoTypes();
  RegisterCommands();
  RegisterShellTypes();
  RegisterKeyboardStateTypes();
  RegisterMainFormSessionTypes();
  RegisterMainFormExportTypes();
  RegisterStandInMainFormServicesTypes();
  RegisterStartupShutdownTypes();
  // The tasks, in the order of the start-up and then of the shut-down.
  RegisterPreInitTypes();
  RegisterEnvironmentInitTypes();
  RegisterDefaultInitTypes();
  RegisterZTKInitTypes();
  RegisterPaintCoreInitTypes();
  RegisterFontsTypes();
  RegisterPluginInitTypes();
  RegisterPresetsInitTypes();
  RegisterToolsInitTypes();
  RegisterDevicesInitTypes();
  RegisterUserInterfaceInitTypes();
  RegisterSessionInitTypes();
  RegisterPostInitTypes();
  RegisterPreReleaseTypes();
  RegisterPluginReleaseTypes();
  RegisterPresetsReleaseTypes();
  RegisterDefaultReleaseTypes();
  RegisterSessionReleaseTypes();
  RegisterUserInterfaceReleaseTypes();
  RegisterDevicesReleaseTypes();
  RegisterPostReleaseTypes();
  RegisterFileCommandParametersTypes(StandIn::NewDocumentDialog());
  RegisterMainWindowHelpersTypes();
  RegisterMainFormMenusTypes();
  RegisterDocumentFrameTypes();
  RegisterStandInDocumentFrameServicesTypes();
  RegisterStandInLayerDialogsTypes();
}
