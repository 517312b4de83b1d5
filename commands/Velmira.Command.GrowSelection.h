#pragma once
// Select > Grow: replaces the selection by one of the whole canvas.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.SelectionBase.h"

class TGrowSelectionCommandParameter : public TCommandEventsItem {
public:
  void SetDefaults() override {}
};

class TGrowSelectionCommand : public TSelectionCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TGrowSelectionCommand(std::shared_ptr<ILocalization> localization,
                        std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // The previous mask only goes into the history entry: the result is always the whole canvas.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterGrowSelectionCommand();
