/*
 * Declares a helper that pairs the shared library operations with the services needed to capture a
 * stamp. Rename, Delete and Arrange work on the preset whose id they are given, whereas Capture
 * takes no id and works from the active document. The constructor's parameters and the Inject list
 * share one order and have to change together.
 */
#pragma once
// The preset-manager helper of image stamps: rename, delete and arrange in the library, and
// capture from the active document's selection (a command).

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetDialogs.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerHelpers.h"
#include "ui/presetmanager/PresetManagerFormUnit.Common.h"

class TPresetManagerImagestampHelper : public IPresetManagerImagestampHelper {
public:
  using Inject = TInject<IImagestampLibrary, IDialogs, IPresetDialogs, ILocalization, IDocuments, ICommandFactory>;
  TPresetManagerImagestampHelper(std::shared_ptr<IImagestampLibrary> imagestampLibrary,
                                 std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IPresetDialogs> presetDialogs,
                                 std::shared_ptr<ILocalization> localization, std::shared_ptr<IDocuments> documents,
                                 std::shared_ptr<ICommandFactory> commandFactory);

  bool CanRename(const QUuid& presetId) override;
  bool CanDelete(const QUuid& presetId) override;
  bool CanCapture() override;
  void Rename(const QUuid& presetId) override;
  void Delete(const QUuid& presetId) override;
  void Capture() override;
  void Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) override;

private:
  // Needed because a capture asks for a segment size and count too, while the AskName query of
  // FOperations yields only a name.
  std::shared_ptr<IPresetDialogs> FPresetDialogs;
  // A second share of the localization, for the dialog texts of Capture; the one in FOperations is
  // private.
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  // Has to stay below FLocalization, since fields are initialised in the order of their
  // declaration.
  TPresetKindOperations<IImagestampLibrary> FOperations;
};

void RegisterPresetManagerImagestampHelperTypes();
