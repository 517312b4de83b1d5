#pragma once
// The question asked before a saved selection is deleted.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <memory>

class TSelectionItem;

class TSelectionsDialogHelper {
public:
  using Inject = TInject<IDialogs, ILocalization>;
  TSelectionsDialogHelper(std::shared_ptr<IDialogs> dialogs, std::shared_ptr<ILocalization> localization);

  // True only when the user answers Yes.
  bool DeleteSelection(const TSelectionItem& selection) const;

private:
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ILocalization> FLocalization;
};
