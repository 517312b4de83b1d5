#pragma once
// Select > All: a fully selected mask over the whole canvas, where nothing is selected yet.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.SelectionBase.h"

class TSelectAllCommandParameter : public TCommandEventsItem {
public:
  void SetDefaults() override {}
};

class TSelectAllCommand : public TSelectionCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TSelectAllCommand(std::shared_ptr<ILocalization> localization,
                    std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  // NotSupported while a selection exists: the canvas is selected through GrowSelection then.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

// Fills the live selection of the whole canvas, fully selected, and answers its size.
TSize SelectCanvas(TDocumentData& document);

void RegisterSelectAllCommand();
