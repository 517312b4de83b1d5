#include "commands/Velmira.Command.ShowImpasto.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"

TCanExecuteResult TShowImpastoCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                  const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TShowImpastoCommandParameter>(parameter);
  if (!DocumentDataOf(document) || !values || uint8_t(values->FAction) > uint8_t(TShowImpastoAction::Toggle))
    return TCanExecuteResult::InvalidParameter;
  return TCanExecuteResult::Ok;
}

bool TShowImpastoCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TShowImpastoCommandParameter>(parameter);
  if (!data || !values) return false;
  data->ChangeImpasto([action = values->FAction](TZTKImpasto& impasto) {
    switch (action) {
      case TShowImpastoAction::Show: impasto.SetVisible(true); break;
      case TShowImpastoAction::Hide: impasto.SetVisible(false); break;
      case TShowImpastoAction::Toggle: impasto.SetVisible(!impasto.Visible()); break;
    }
  });
  return true;
}

void TShowImpastoCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterShowImpastoCommand() { RegisterCommand<TShowImpastoCommand>(TCommandName::ShowImpasto); }
