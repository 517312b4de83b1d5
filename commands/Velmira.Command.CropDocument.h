#pragma once
// Image > Crop: cuts the document to the live selection's rectangle.

#include "commands/Velmira.Command.DocumentBase.h"
#include "commands/Velmira.Command.EventsItem.h"

class TCropDocumentCommandParameter : public TCommandEventsItem {
public:
  void SetDefaults() override {}
};

class TCropDocumentCommand : public TDocumentCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TCropDocumentCommand(std::shared_ptr<ILocalization> localization,
                       std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  // NotSupported without a live selection.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // False, the document unchanged, when the rectangle leaves nothing of the canvas or all of it.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterCropDocumentCommand();
