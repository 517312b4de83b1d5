/*
 * Carries out the preset manager's actions on captured presets. Renaming, deleting and arranging
 * are handed to FOperations, which also holds the library and the name check. Capture and Generate
 * each ask for a name first and refuse an empty or used one; then Capture leaves the work to a
 * command, while Generate adds the pixels to the library itself.
 */
#include "ui/presetmanager/PresetManagerFormUnit.CapturedHelper.h"

#include "commands/Velmira.Command.CaptureCaptured.h"
#include "core/Core.TypesRegistry.h"
#include "paintcore/Core.PaintCore.Buffer.h"

// The dialogs and the localization are needed twice, so FDialogs and FLocalization copy them and
// FOperations takes the originals by move. Members are initialised in the order of their
// declaration, so FOperations must stay declared after those two, or they would copy emptied
// pointers.
TPresetManagerCapturedHelper::TPresetManagerCapturedHelper(
    std::shared_ptr<ICapturedLibrary> capturedLibrary, std::shared_ptr<IDialogs> dialogs,
    std::shared_ptr<IPresetDialogs> presetDialogs, std::shared_ptr<ILocalization> localization,
    std::shared_ptr<IDocuments> documents, std::shared_ptr<ICommandFactory> commandFactory,
    std::shared_ptr<IBrushLibrary> brushLibrary)
    : FDialogs(dialogs), FPresetDialogs(std::move(presetDialogs)), FLocalization(localization),
      FDocuments(std::move(documents)), FCommandFactory(std::move(commandFactory)),
      FBrushLibrary(std::move(brushLibrary)),
      FOperations(std::move(capturedLibrary), std::move(dialogs), std::move(localization),
                  {QStringLiteral("Rename captured"),
                   QStringLiteral("That captured already exists. Please choose a different name for this captured."),
                   QStringLiteral("Delete the captured \"%s\"?")}) {}

bool TPresetManagerCapturedHelper::CanRename(const QUuid& presetId) { return FOperations.CanRename(presetId); }
bool TPresetManagerCapturedHelper::CanDelete(const QUuid& presetId) { return FOperations.CanDelete(presetId); }
bool TPresetManagerCapturedHelper::CanCapture() { return CanCaptureFromActiveDocument(*FDocuments, false); }
void TPresetManagerCapturedHelper::Rename(const QUuid& presetId) { FOperations.Rename(presetId); }
void TPresetManagerCapturedHelper::Delete(const QUuid& presetId) { FOperations.Delete(presetId); }

void TPresetManagerCapturedHelper::Capture() {
  QString name = FLocalization->TranslateText(QStringLiteral("New captured"));
  bool updateBrush = false;
  bool createBrush = false;
  QString brushName = FLocalization->TranslateText(QStringLiteral("New variant"));
  if (!FPresetDialogs->SaveCaptured(FLocalization->TranslateText(QStringLiteral("Capture Brush")),
                                    FLocalization->TranslateText(QStringLiteral("Name:")), name, updateBrush,
                                    createBrush, brushName))
    return;
  // A brush name is required as soon as createBrush is set, whatever updateBrush says.
  if (name.isEmpty() || (createBrush && brushName.isEmpty()))
    return;
  if (FOperations.NameExists(name)) {
    FOperations.WarnNameInUse();
    return;
  }
  // The brush name is checked for duplicates only with both flags set. With createBrush alone, an
  // empty name has already stopped above, but a used one passes on to the command.
  if (updateBrush && createBrush && BrushVariantNameExists(*FBrushLibrary, brushName, *FLocalization)) {
    ShowPresetWarning(*FDialogs, *FLocalization,
                      QStringLiteral("That variant already exists. Please choose a different name for this variant."));
    return;
  }
  // The active variant and category are read after the dialog, so the command gets those current
  // at that moment.
  ExecutePresetCommand(*FCommandFactory, TCommandName::CaptureCaptured,
                       std::make_shared<TCaptureCapturedCommandParameter>(
                           name, updateBrush, createBrush, FBrushLibrary->GetActiveVariant(), brushName,
                           FBrushLibrary->GetActiveCategory()));
}

void TPresetManagerCapturedHelper::Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) {
  FOperations.Arrange(presetId, newPos);
}

void TPresetManagerCapturedHelper::Generate() {
  // Owned here, so that the pixels go on every way out.
  TPaintCoreBuffer pixels;
  QString name = FLocalization->TranslateText(QStringLiteral("New captured"));
  if (!FPresetDialogs->GenerateCaptured(FLocalization->TranslateText(QStringLiteral("Generate Captured")), name,
                                        pixels))
    return;
  // Accepting the dialog is not enough: without pixels there is nothing to add.
  if (name.isEmpty() || pixels.IsEmpty())
    return;
  if (FOperations.NameExists(name)) {
    FOperations.WarnNameInUse();
    return;
  }
  const std::shared_ptr<ICapturedLibrary>& library = FOperations.Library();
  // The inner call runs first: the item is added under a new id, and the id that AddItem returns
  // becomes the active one.
  library->SetActiveItem(library->AddItem(QUuid::createUuid(), name, pixels));
}

void RegisterPresetManagerCapturedHelperTypes() {
  TTypesRegistry::Add<IPresetManagerCapturedHelper, TPresetManagerCapturedHelper>();
}
