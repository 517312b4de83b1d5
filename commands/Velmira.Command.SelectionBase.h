#pragma once
// The base of the commands that replace or reshape the live selection: the target document's
// data found by CanExecute and Execute, and the services they all take.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"

#include <memory>

class TDocumentData;

class TSelectionCommandBase : public ICommand {
protected:
  TSelectionCommandBase(std::shared_ptr<ILocalization> localization,
                        std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                        std::shared_ptr<ISelectionValidator> selectionValidator = nullptr);

  // After the selection changed shape: the validator warns about, and drops, an empty selection.
  void ValidateSelection(const std::shared_ptr<IDocument>& document);

  TDocumentData* FDocumentData = nullptr;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ISelectionValidator> FSelectionValidator;
};
