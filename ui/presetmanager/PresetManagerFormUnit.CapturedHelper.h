/*
 * Declares a helper that receives its services through the constructor and keeps them for its
 * lifetime. The captured library has no field of its own: it is reached through FOperations, the
 * shared rename, delete and arrange logic. The Inject list names the same interfaces as the
 * constructor's parameters in the same order, so a change to one needs the same change to the
 * other.
 */
#pragma once
// The preset-manager helper of captured brushes: rename, delete and arrange in the library,
// capture from the active document's selection (a command, optionally updating or creating a
// brush variant) and generate from bristles.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetDialogs.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerHelpers.h"
#include "ui/presetmanager/PresetManagerFormUnit.Common.h"

class TPresetManagerCapturedHelper : public IPresetManagerCapturedHelper {
public:
  using Inject = TInject<ICapturedLibrary, IDialogs, IPresetDialogs, ILocalization, IDocuments, ICommandFactory,
                         IBrushLibrary>;
  TPresetManagerCapturedHelper(std::shared_ptr<ICapturedLibrary> capturedLibrary, std::shared_ptr<IDialogs> dialogs,
                               std::shared_ptr<IPresetDialogs> presetDialogs,
                               std::shared_ptr<ILocalization> localization, std::shared_ptr<IDocuments> documents,
                               std::shared_ptr<ICommandFactory> commandFactory,
                               std::shared_ptr<IBrushLibrary> brushLibrary);

  bool CanRename(const QUuid& presetId) override;
  bool CanDelete(const QUuid& presetId) override;
  bool CanCapture() override;
  void Rename(const QUuid& presetId) override;
  void Delete(const QUuid& presetId) override;
  void Capture() override;
  void Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) override;
  void Generate() override;

private:
  // Kept here as well as in FOperations, whose own dialogs and localization pointers are private.
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IPresetDialogs> FPresetDialogs;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IBrushLibrary> FBrushLibrary;
  // Declared last, so it is initialised after the fields above whatever order an initialiser list
  // is written in. A pointer needed both here and in a field is therefore copied there first and
  // moved here afterwards.
  TPresetKindOperations<ICapturedLibrary> FOperations;
};

void RegisterPresetManagerCapturedHelperTypes();
