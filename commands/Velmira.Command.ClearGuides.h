#pragma once
// View > Clear Guides: removes every guide and hides the guides.

#include "commands/Velmira.Command.AddGuide.h"

class TClearGuidesCommandParameter : public TCommandEventsItem {
public:
  void SetDefaults() override {}
};

class TClearGuidesCommand : public TGuideCommandBase {
public:
  using Inject = TInject<IDocuments, ILocalization, IProgress>;
  TClearGuidesCommand(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                      std::shared_ptr<IProgress> progress);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // True also without guides: the entry is made and the guides are hidden.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterClearGuidesCommand();
