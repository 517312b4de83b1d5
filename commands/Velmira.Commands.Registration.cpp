/*
 * Calls the registration function of the command factory, of each document command and of one menu
 * command. The work is done in the functions declared by the included headers; this code fixes
 * only which of them run and in what order. RegisterCommandsTypes is the wider entry and calls
 * RegisterCommands itself, so a program start needs just one of the two.
 */
#include "commands/Velmira.Commands.Registration.h"

#include "commands/Velmira.Command.AddGuide.h"
#include "commands/Velmira.Command.ApplyFilter.h"
#include "commands/Velmira.Command.BackgroundToLayer.h"
#include "commands/Velmira.Command.CaptureCaptured.h"
#include "commands/Velmira.Command.CaptureColorSet.h"
#include "commands/Velmira.Command.CaptureGradient.h"
#include "commands/Velmira.Command.CaptureImagestamp.h"
#include "commands/Velmira.Command.CapturePaper.h"
#include "commands/Velmira.Command.ClearGuides.h"
#include "commands/Velmira.Command.ClearLayerContent.h"
#include "commands/Velmira.Command.CloneDocument.h"
#include "commands/Velmira.Command.CloseDocument.h"
#include "commands/Velmira.Command.ConvertDocument.h"
#include "commands/Velmira.Command.CopyToClipboard.h"
#include "commands/Velmira.Command.CropDocument.h"
#include "commands/Velmira.Command.CutToClipboard.h"
#include "commands/Velmira.Command.DeleteLayer.h"
#include "commands/Velmira.Command.DeleteSelection.h"
#include "commands/Velmira.Command.Deselect.h"
#include "commands/Velmira.Command.PrintDocument.h"
#include "commands/Velmira.Command.DeskewDocument.h"
#include "commands/Velmira.Command.DuplicateDocument.h"
#include "commands/Velmira.Command.DuplicateLayer.h"
#include "commands/Velmira.Command.DuplicateSelection.h"
#include "commands/Velmira.Command.EditPreset.h"
#include "commands/Velmira.Command.ExtendLayer.h"
#include "commands/Velmira.Command.FeatherSelection.h"
#include "commands/Velmira.Command.FillLayer.h"
#include "commands/Velmira.Command.FlattenLayer.h"
#include "commands/Velmira.Command.FreeRotateDocument.h"
#include "commands/Velmira.Command.GrowSelection.h"
#include "commands/Velmira.Command.ImportDocument.h"
#include "commands/Velmira.Command.LayerToBackground.h"
#include "commands/Velmira.Command.LoadSelection.h"
#include "commands/Velmira.Command.LockGroupedLayer.h"
#include "commands/Velmira.Command.LockGuides.h"
#include "commands/Velmira.Command.MapGradient.h"
#include "commands/Velmira.Command.MergeLayerDown.h"
#include "commands/Velmira.Command.MergeVisibleLayer.h"
#include "commands/Velmira.Command.MirrorDocument.h"
#include "commands/Velmira.Command.MirrorLayer.h"
#include "commands/Velmira.Command.ModifySelection.h"
#include "commands/Velmira.Command.MoveLayer.h"
#include "commands/Velmira.Command.NewDocument.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.NewSelection.h"
#include "commands/Velmira.Command.OpenDocument.h"
#include "commands/Velmira.Command.OpenEvents.h"
#include "commands/Velmira.Command.PasteFromClipboard.h"
#include "commands/Velmira.Command.PurgeMemory.h"
#include "commands/Velmira.Command.RasterizeLayer.h"
#include "commands/Velmira.Command.RemoveLayerImpasto.h"
#include "commands/Velmira.Command.ResizeDocument.h"
#include "commands/Velmira.Command.RotateDocument.h"
#include "commands/Velmira.Command.SaveDocument.h"
#include "commands/Velmira.Command.SaveEvents.h"
#include "commands/Velmira.Command.SaveSelection.h"
#include "commands/Velmira.Command.ShowFileInformation.h"
#include "commands/Velmira.Command.ScaleDocument.h"
#include "commands/Velmira.Command.SeamCarveLayer.h"
#include "commands/Velmira.Command.SelectAll.h"
#include "commands/Velmira.Command.SelectInverse.h"
#include "commands/Velmira.Command.SelectLayerContent.h"
#include "commands/Velmira.Command.SendFeedback.h"
#include "commands/Velmira.Command.SetActiveLayer.h"
#include "commands/Velmira.Command.SetImpastoProperties.h"
#include "commands/Velmira.Command.SetLayerBlendMode.h"
#include "commands/Velmira.Command.SetLayerLocking.h"
#include "commands/Velmira.Command.SetLayerOpacity.h"
#include "commands/Velmira.Command.SetLayerProperties.h"
#include "commands/Velmira.Command.SetLayerVisibility.h"
#include "commands/Velmira.Command.SetSelectionProperties.h"
#include "commands/Velmira.Command.ShowAbout.h"
#include "commands/Velmira.Command.ShowGrid.h"
#include "commands/Velmira.Command.ShowImpasto.h"
#include "commands/Velmira.Command.ShowSystemInformation.h"
#include "commands/Velmira.Command.ShowWebsite.h"
#include "commands/Velmira.Command.UndoRedo.h"
#include "commands/Velmira.Command.UngroupLayers.h"
#include "commands/Velmira.CommandFactory.h"
#include "commands/Velmira.MenuCommand.SelectLayerContent.h"

// A new command needs its header above and its call here. Without the call its name is not
// registered from here, and TCommandFactory, which finds commands by name alone, has nothing to
// resolve for it. Nothing is caught or returned, so an exception from one registration leaves the
// later ones undone. The calls are only roughly alphabetical: search for the name before adding
// one, since a second call would run the same registration twice.
void RegisterCommands() {
  // Hands the registry a function that builds the factory. The services the factory needs are
  // resolved inside that function, from the container it is given, and not by this call.
  RegisterCommandFactory();
  RegisterAddGuideCommand();
  RegisterApplyFilterCommand();
  RegisterBackgroundToLayerCommand();
  RegisterCaptureCapturedCommand();
  RegisterCaptureColorSetCommand();
  RegisterCaptureGradientCommand();
  RegisterCaptureImagestampCommand();
  RegisterCapturePaperCommand();
  RegisterClearGuidesCommand();
  RegisterClearLayerContentCommand();
  RegisterCloneDocumentCommand();
  // Its parameter carries a document ID and can be built through IFileCommandParameters, for
  // callers that know the command only by its name. The same holds for the parameters of
  // OpenDocument, OpenEvents and SaveDocument, so these four registrations belong together with
  // RegisterFileCommandParametersTypes.
  RegisterCloseDocumentCommand();
  RegisterConvertDocumentCommand();
  RegisterCopyToClipboardCommand();
  RegisterCropDocumentCommand();
  RegisterCutToClipboardCommand();
  RegisterDeleteLayerCommand();
  RegisterDeleteSelectionCommand();
  RegisterDeselectCommand();
  RegisterDeskewDocumentCommand();
  RegisterDuplicateDocumentCommand();
  RegisterDuplicateLayerCommand();
  RegisterDuplicateSelectionCommand();
  RegisterEditPresetCommand();
  RegisterExtendLayerCommand();
  RegisterFeatherSelectionCommand();
  RegisterFillLayerCommand();
  RegisterFlattenLayerCommand();
  RegisterFreeRotateDocumentCommand();
  RegisterGrowSelectionCommand();
  RegisterImportDocumentCommand();
  RegisterLayerToBackgroundCommand();
  RegisterLoadSelectionCommand();
  RegisterLockGroupedLayerCommand();
  RegisterLockGuidesCommand();
  RegisterMapGradientCommand();
  RegisterMergeLayerDownCommand();
  RegisterMergeVisibleLayerCommand();
  RegisterMirrorDocumentCommand();
  RegisterMirrorLayerCommand();
  RegisterModifySelectionCommand();
  RegisterMoveLayerCommand();
  RegisterNewDocumentCommand();
  RegisterNewLayerCommand();
  RegisterNewSelectionCommand();
  RegisterOpenDocumentCommand();
  RegisterOpenEventsCommand();
  RegisterPasteFromClipboardCommand();
  // Called here by its place in the alphabet, although its header is included further up, between
  // those of Deselect and DeskewDocument.
  RegisterPrintDocumentCommand();
  RegisterPurgeMemoryCommand();
  RegisterRasterizeLayerCommand();
  RegisterRemoveLayerImpastoCommand();
  RegisterResizeDocumentCommand();
  RegisterRotateDocumentCommand();
  RegisterSaveDocumentCommand();
  // Stands among the Save calls and apart from the other Show calls further down.
  RegisterShowFileInformationCommand();
  RegisterSaveEventsCommand();
  RegisterSaveSelectionCommand();
  RegisterScaleDocumentCommand();
  RegisterSeamCarveLayerCommand();
  RegisterSelectAllCommand();
  RegisterSelectInverseCommand();
  // Registers the command alone. The menu command with the same stem has its own header and
  // function, called from RegisterCommandsTypes.
  RegisterSelectLayerContentCommand();
  RegisterSendFeedbackCommand();
  RegisterSetActiveLayerCommand();
  RegisterSetImpastoPropertiesCommand();
  RegisterSetLayerBlendModeCommand();
  RegisterSetLayerLockingCommand();
  RegisterSetLayerOpacityCommand();
  RegisterSetLayerPropertiesCommand();
  RegisterSetLayerVisibilityCommand();
  RegisterSetSelectionPropertiesCommand();
  RegisterShowAboutCommand();
  RegisterShowGridCommand();
  RegisterShowImpastoCommand();
  RegisterShowSystemInformationCommand();
  RegisterShowWebsiteCommand();
  RegisterUndoRedoCommand();
  // The command declares ILocalization in its Inject list and takes it in its constructor, so that
  // service has to be available when the command is created.
  RegisterUngroupLayersCommand();
}

// Calling RegisterCommands beside this function would run the factory's and the commands'
// registrations twice.
void RegisterCommandsTypes() {
  RegisterCommands();
  // Not part of RegisterCommands, so a caller that uses only that function gets the commands
  // without this menu command.
  RegisterSelectLayerContentMenuCommand();
}
