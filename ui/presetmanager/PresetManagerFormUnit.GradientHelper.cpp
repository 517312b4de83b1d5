/*
 * Carries out the gradient actions of the preset manager, some in the library and some as commands
 * on the active document. Rename, delete and arrange go straight to FOperations. Capture and
 * SaveAs ask for a name first and stop with a warning if it is taken, while Map and Edit start
 * from an existing preset. The Can methods are separate questions, which the actions do not ask
 * themselves.
 */
#include "ui/presetmanager/PresetManagerFormUnit.GradientHelper.h"

#include "commands/Velmira.Command.CaptureGradient.h"
#include "commands/Velmira.Command.MapGradient.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/gradient/Core.Gradient.h"

// Dialogs and localization are moved into FOperations without a field here, because this class
// uses them only through it.
TPresetManagerGradientHelper::TPresetManagerGradientHelper(std::shared_ptr<IGradientLibrary> gradientLibrary,
                                                           std::shared_ptr<IDialogs> dialogs,
                                                           std::shared_ptr<ILocalization> localization,
                                                           std::shared_ptr<IDocuments> documents,
                                                           std::shared_ptr<ICommandFactory> commandFactory,
                                                           std::shared_ptr<IColors> colors,
                                                           std::shared_ptr<IGradientEditorForm> gradientEditor)
    : FDocuments(std::move(documents)), FCommandFactory(std::move(commandFactory)), FColors(std::move(colors)),
      FGradientEditor(std::move(gradientEditor)),
      FOperations(std::move(gradientLibrary), std::move(dialogs), std::move(localization),
                  {QStringLiteral("Rename gradient"),
                   QStringLiteral("That gradient already exists. Please choose a different name for this gradient."),
                   QStringLiteral("Delete the gradient \"%s\"?")}) {}

bool TPresetManagerGradientHelper::CanRename(const QUuid& presetId) { return FOperations.CanRename(presetId); }
bool TPresetManagerGradientHelper::CanDelete(const QUuid& presetId) { return FOperations.CanDelete(presetId); }
// Passing false accepts an active pixel layer of any colour format, though a selection is still
// required.
bool TPresetManagerGradientHelper::CanCapture() { return CanCaptureFromActiveDocument(*FDocuments, false); }
// Unlike capturing, mapping needs no selection, only an active pixel layer.
bool TPresetManagerGradientHelper::CanMap() { return CanMapActiveDocument(*FDocuments); }
void TPresetManagerGradientHelper::Rename(const QUuid& presetId) { FOperations.Rename(presetId); }
void TPresetManagerGradientHelper::Delete(const QUuid& presetId) { FOperations.Delete(presetId); }

void TPresetManagerGradientHelper::Capture() {
  QString name;
  // AskName pre-fills the translated default, overwrites name with the user's text and returns
  // false when the query is not confirmed.
  if (!FOperations.AskName(QStringLiteral("Capture Gradient"), QStringLiteral("New gradient"), name))
    return;
  // The comparison ignores the case of A to Z and also tries translated names, so "sky" clashes
  // with a stored "Sky".
  if (FOperations.NameExists(name)) {
    FOperations.WarnNameInUse();
    return;
  }
  // Only the name is handed over; the library is not touched here, as the capturing is left to the
  // command.
  ExecutePresetCommand(*FCommandFactory, TCommandName::CaptureGradient,
                       std::make_shared<TCaptureGradientCommandParameter>(name));
}

void TPresetManagerGradientHelper::SaveAs(const QUuid& presetId) {
  const std::shared_ptr<IGradientLibrary>& library = FOperations.Library();
  const std::shared_ptr<IGradientItem> item = library->GetItem(presetId);
  if (!item)
    return;
  QString name;
  if (!FOperations.AskName(QStringLiteral("Save gradient"), QStringLiteral("New gradient"), name) || name.isEmpty())
    return;
  // The source preset is among the names searched, so saving under its own name also ends in the
  // warning.
  if (FOperations.NameExists(name)) {
    FOperations.WarnNameInUse();
    return;
  }
  const std::shared_ptr<const TGradientData> gradient = item->GetData();
  // The new id makes this an item separate from presetId, and the added item becomes the active
  // one. Without data nothing is added.
  if (gradient)
    library->SetActiveItem(library->AddItem(QUuid::createUuid(), name, *gradient));
}

void TPresetManagerGradientHelper::Map(const QUuid& presetId) {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  TDocumentData* data = document ? document->Data() : nullptr;
  const TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  // Stops before the layer is dereferenced for the command parameter, and also when the id is not
  // in the library. The layer's style is not tested here but in CanMap.
  if (!layer || !FOperations.Library()->GetItem(presetId))
    return;
  // The document is passed explicitly, which ties the command to the one whose layer was just
  // looked up. The foreground and background colours are read at this moment and travel with the
  // parameter.
  FCommandFactory->Execute(document, CommandNameToString(TCommandName::MapGradient),
                           std::make_shared<TMapGradientCommandParameter>(*layer, presetId,
                                                                          FColors->GetForegroundColor(),
                                                                          FColors->GetBackgroundColor()),
                           TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
}

void TPresetManagerGradientHelper::Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) {
  FOperations.Arrange(presetId, newPos);
}

void TPresetManagerGradientHelper::Edit(const QUuid& presetId) {
  const std::shared_ptr<IGradientItem> item = FOperations.Library()->GetItem(presetId);
  const std::shared_ptr<const TGradientData> data = item ? item->GetData() : nullptr;
  if (!data)
    return;
  // The library hands out its data as const, so the editor works on a copy. The item receives the
  // result only when Show returns true; otherwise the copy is dropped and the preset stays as it
  // was.
  TGradientData copy = *data;
  if (FGradientEditor->Show(copy))
    item->SetData(copy);
}

void RegisterPresetManagerGradientHelperTypes() {
  TTypesRegistry::Add<IPresetManagerGradientHelper, TPresetManagerGradientHelper>();
}
