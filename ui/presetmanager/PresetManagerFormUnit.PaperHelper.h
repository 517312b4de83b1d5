/*
 * Declares a helper whose library work is delegated to one shared operations object, leaving only
 * documents and the command factory as services it holds itself. The Can methods answer whether an
 * action is available; the others carry it out and return nothing, so a cancelled or refused
 * action is not reported to the caller.
 */
#pragma once
// The preset-manager helper of papers: rename, delete, arrange and save as in the library, and
// capture from the active document's selection (a command).

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerHelpers.h"
#include "ui/presetmanager/PresetManagerFormUnit.Common.h"

class TPresetManagerPaperHelper : public IPresetManagerPaperHelper {
public:
  using Inject = TInject<IPaperLibrary, IDialogs, ILocalization, IDocuments, ICommandFactory>;
  TPresetManagerPaperHelper(std::shared_ptr<IPaperLibrary> paperLibrary, std::shared_ptr<IDialogs> dialogs,
                            std::shared_ptr<ILocalization> localization, std::shared_ptr<IDocuments> documents,
                            std::shared_ptr<ICommandFactory> commandFactory);

  bool CanRename(const QUuid& presetId) override;
  bool CanDelete(const QUuid& presetId) override;
  bool CanCapture() override;
  void Rename(const QUuid& presetId) override;
  void Delete(const QUuid& presetId) override;
  void Capture() override;
  void SaveAs(const QUuid& presetId) override;
  void Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) override;

private:
  // Read by CanCapture only; the capture itself goes through FCommandFactory.
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  // Holds the paper library too: SaveAs reaches it through Library() rather than through a second
  // field.
  TPresetKindOperations<IPaperLibrary> FOperations;
};

void RegisterPresetManagerPaperHelperTypes();
