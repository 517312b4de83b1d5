/*
 * Declares a helper that combines the shared library operations with services for the document,
 * the commands, the colours and the gradient editor. Methods with a preset id act on that preset,
 * while those without one concern the active document. The constructor's parameters and the Inject
 * list share one order and have to change together.
 */
#pragma once
// The preset-manager helper of gradients: rename, delete, arrange, save as and edit in the
// library, capture from the active document's selection and map onto its active layer (both
// commands).

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.PresetForms.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerHelpers.h"
#include "ui/presetmanager/PresetManagerFormUnit.Common.h"

class TPresetManagerGradientHelper : public IPresetManagerGradientHelper {
public:
  using Inject = TInject<IGradientLibrary, IDialogs, ILocalization, IDocuments, ICommandFactory, IColors,
                         IGradientEditorForm>;
  TPresetManagerGradientHelper(std::shared_ptr<IGradientLibrary> gradientLibrary, std::shared_ptr<IDialogs> dialogs,
                               std::shared_ptr<ILocalization> localization, std::shared_ptr<IDocuments> documents,
                               std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<IColors> colors,
                               std::shared_ptr<IGradientEditorForm> gradientEditor);

  bool CanRename(const QUuid& presetId) override;
  bool CanDelete(const QUuid& presetId) override;
  bool CanCapture() override;
  // Answers for the document only; whether a preset exists is checked in Map itself.
  bool CanMap() override;
  void Rename(const QUuid& presetId) override;
  void Delete(const QUuid& presetId) override;
  void Capture() override;
  void SaveAs(const QUuid& presetId) override;
  void Map(const QUuid& presetId) override;
  void Arrange(const QUuid& presetId, TPresetLibraryArrangePosition newPos) override;
  void Edit(const QUuid& presetId) override;

private:
  // Asked for the active document on each call, so the helper follows the user from one document
  // to another.
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  // Supplies the foreground and background colours that Map sends along with the preset id.
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<IGradientEditorForm> FGradientEditor;
  // The only holder of the gradient library here; SaveAs, Map and Edit reach it through Library().
  TPresetKindOperations<IGradientLibrary> FOperations;
};

void RegisterPresetManagerGradientHelperTypes();
