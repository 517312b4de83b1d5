/*
 * Declares the command with a parameter that has no values, as there is only one live selection to
 * drop.
 */
#pragma once
// Select > Deselect: drops the live selection.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.SelectionBase.h"

// Has nothing to reset, but its type still matters: both CanExecute and Execute refuse a parameter
// of another class.
class TDeselectCommandParameter : public TCommandEventsItem {
public:
  void SetDefaults() override {}
};

class TDeselectAllCommand : public TSelectionCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TDeselectAllCommand(std::shared_ptr<ILocalization> localization,
                      std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterDeselectCommand();
