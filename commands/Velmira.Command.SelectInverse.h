#pragma once
// Select > Inverse: selects what was not selected, over the whole canvas.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.SelectionBase.h"

class TSelectInverseCommandParameter : public TCommandEventsItem {
public:
  void SetDefaults() override {}
};

class TSelectInverseCommand : public TSelectionCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress, ISelectionValidator>;
  TSelectInverseCommand(std::shared_ptr<ILocalization> localization,
                        std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                        std::shared_ptr<ISelectionValidator> selectionValidator);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // An inverted full selection selects nothing: the validator warns and drops it.
  void Update(std::shared_ptr<IDocument>& document) override;
};

// The check of the commands that need a selection and copy its mask once: InvalidParameter,
// NotSupported without a selection, OutOfMemory for the mask's size times copies.
TCanExecuteResult CanChangeSelection(TDocumentData* document, bool parameterOk, ICheck& check, int64_t copies);

void RegisterSelectInverseCommand();
