/*
 * Carries out the image stamp actions of the preset manager. Rename, delete and arrange go
 * straight to FOperations, with the library and texts of this kind. Capture runs its own dialog
 * for name, segment size and segment count, checks the name against the library and then hands all
 * three to a command.
 */
#include "ui/presetmanager/PresetManagerFormUnit.ImagestampHelper.h"

#include "commands/Velmira.Command.CaptureImagestamp.h"
#include "core/Core.TypesRegistry.h"

// Localization is copied into FLocalization and only then moved into FOperations. FLocalization is
// declared first and so initialised first; in the reverse order it would copy a pointer that had
// already been emptied.
TPresetManagerImagestampHelper::TPresetManagerImagestampHelper(std::shared_ptr<IImagestampLibrary> imagestampLibrary,
                                                               std::shared_ptr<IDialogs> dialogs,
                                                               std::shared_ptr<IPresetDialogs> presetDialogs,
                                                               std::shared_ptr<ILocalization> localization,
                                                               std::shared_ptr<IDocuments> documents,
                                                               std::shared_ptr<ICommandFactory> commandFactory)
    : FPresetDialogs(std::move(presetDialogs)), FLocalization(localization), FDocuments(std::move(documents)),
      FCommandFactory(std::move(commandFactory)),
      FOperations(
          std::move(imagestampLibrary), std::move(dialogs), std::move(localization),
          {QStringLiteral("Rename imagestamp"),
           QStringLiteral("That imagestamp already exists. Please choose a different name for this imagestamp."),
           QStringLiteral("Delete the imagestamp \"%s\"?")}) {}

bool TPresetManagerImagestampHelper::CanRename(const QUuid& presetId) { return FOperations.CanRename(presetId); }
bool TPresetManagerImagestampHelper::CanDelete(const QUuid& presetId) { return FOperations.CanDelete(presetId); }
// Passing true demands an RGBA layer on top of the selection and the active pixel layer.
bool TPresetManagerImagestampHelper::CanCapture() { return CanCaptureFromActiveDocument(*FDocuments, true); }
void TPresetManagerImagestampHelper::Rename(const QUuid& presetId) { FOperations.Rename(presetId); }
void TPresetManagerImagestampHelper::Delete(const QUuid& presetId) { FOperations.Delete(presetId); }

void TPresetManagerImagestampHelper::Capture() {
  // This name, the size of 0 by 0 and the count of 1 are the starting values handed to the dialog;
  // the same variables later feed the command.
  QString name = FLocalization->TranslateText(QStringLiteral("New imagestamp"));
  QSize segmentSize(0, 0);
  int32_t segmentCount = 1;
  // A dialog that is not confirmed, or an empty name, ends the capture silently before the library
  // is searched.
  if (!FPresetDialogs->SaveImagestamp(FLocalization->TranslateText(QStringLiteral("Capture Imagestamp")),
                                      FLocalization->TranslateText(QStringLiteral("Name:")), name, segmentSize,
                                      segmentCount) ||
      name.isEmpty())
    return;
  // A taken name ends the capture with a warning, and the dialog is not shown again.
  if (FOperations.NameExists(name)) {
    FOperations.WarnNameInUse();
    return;
  }
  // The QSize is repacked as the TSize that the parameter takes: a size of 64 by 32 with 4
  // segments is sent as {64, 32} and 4.
  ExecutePresetCommand(*FCommandFactory, TCommandName::CaptureImagestamp,
                       std::make_shared<TCaptureImagestampCommandParameter>(
                           name, TSize{segmentSize.width(), segmentSize.height()}, segmentCount));
}

void TPresetManagerImagestampHelper::Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) {
  FOperations.Arrange(presetId, newPos);
}

void RegisterPresetManagerImagestampHelperTypes() {
  TTypesRegistry::Add<IPresetManagerImagestampHelper, TPresetManagerImagestampHelper>();
}
