/*
 * Offers the preset manager's actions on papers. Renaming, deleting, arranging, asking for a name
 * and checking it against existing ones go through FOperations, which also gives access to the
 * library. Capture only gathers a name and hands the work to a command, while SaveAs copies the
 * paper here: it reads the source completely, adds a new entry, makes that active and then adjusts
 * it. The registration at the end binds the interface to this class.
 */
#include "ui/presetmanager/PresetManagerFormUnit.PaperHelper.h"

#include "commands/Velmira.Command.CapturePaper.h"
#include "core/Core.TypesRegistry.h"
#include "paintcore/Core.PaintCore.Buffer.h"

// The three texts are, in order, the title for renaming, the warning for a name in use and the
// delete question, whose %s stands for the paper's name.
TPresetManagerPaperHelper::TPresetManagerPaperHelper(std::shared_ptr<IPaperLibrary> paperLibrary,
                                                     std::shared_ptr<IDialogs> dialogs,
                                                     std::shared_ptr<ILocalization> localization,
                                                     std::shared_ptr<IDocuments> documents,
                                                     std::shared_ptr<ICommandFactory> commandFactory)
    : FDocuments(std::move(documents)), FCommandFactory(std::move(commandFactory)),
      FOperations(std::move(paperLibrary), std::move(dialogs), std::move(localization),
                  {QStringLiteral("Rename paper"),
                   QStringLiteral("That paper already exists. Please choose a different name for this paper."),
                   QStringLiteral("Delete the paper \"%s\"?")}) {}

bool TPresetManagerPaperHelper::CanRename(const QUuid& presetId) { return FOperations.CanRename(presetId); }
bool TPresetManagerPaperHelper::CanDelete(const QUuid& presetId) { return FOperations.CanDelete(presetId); }
bool TPresetManagerPaperHelper::CanCapture() { return CanCaptureFromActiveDocument(*FDocuments, false); }
void TPresetManagerPaperHelper::Rename(const QUuid& presetId) { FOperations.Rename(presetId); }
void TPresetManagerPaperHelper::Delete(const QUuid& presetId) { FOperations.Delete(presetId); }

// A cancelled dialog or a name in use ends here, before any command is issued.
void TPresetManagerPaperHelper::Capture() {
  QString name;
  if (!FOperations.AskName(QStringLiteral("Capture Paper"), QStringLiteral("New paper"), name))
    return;
  if (FOperations.NameExists(name)) {
    FOperations.WarnNameInUse();
    return;
  }
  ExecutePresetCommand(*FCommandFactory, TCommandName::CapturePaper,
                       std::make_shared<TCapturePaperCommandParameter>(name));
}

void TPresetManagerPaperHelper::SaveAs(const QUuid& presetId) {
  const std::shared_ptr<IPaperLibrary>& library = FOperations.Library();
  const std::shared_ptr<IPaperItem> item = library->GetItem(presetId);
  if (!item)
    return;
  QString name;
  // An empty name ends the action just as a cancelled dialog does.
  if (!FOperations.AskName(QStringLiteral("Save paper"), QStringLiteral("New paper"), name) || name.isEmpty())
    return;
  if (FOperations.NameExists(name)) {
    FOperations.WarnNameInUse();
    return;
  }
  // Pixels and settings are both read before anything is added, so a source that cannot be read
  // leaves the library unchanged.
  const std::shared_ptr<const TPaintCoreBuffer> pixels = item->GetData();
  TPaperItemValues values;
  if (!pixels || !library->GetItemValues(presetId, values))
    return;
  // The copy gets an identifier of its own; a null result means nothing was added, and the active
  // paper stays as it was.
  const QUuid id = library->AddItem(QUuid::createUuid(), name, *pixels);
  if (id.isNull())
    return;
  // AdjustActiveItem takes no identifier, so the copy must be active first or the settings would
  // land on another paper.
  library->SetActiveItem(id);
  // The contract adds a paper with its pixels only; the copy's settings go onto it once active.
  library->AdjustActiveItem(values.Scale, values.Contrast, values.Brightness, values.Invert);
}

void TPresetManagerPaperHelper::Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) {
  FOperations.Arrange(presetId, newPos);
}

void RegisterPresetManagerPaperHelperTypes() {
  TTypesRegistry::Add<IPresetManagerPaperHelper, TPresetManagerPaperHelper>();
}
