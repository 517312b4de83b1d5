#include "commands/Velmira.Command.ShowGrid.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"

namespace {

constexpr TZTKGridElement LastGridElement = TZTKGridElement::EPerspective;
constexpr uint32_t GridElementBits = (uint32_t(1) << (uint32_t(LastGridElement) + 1)) - 1;

}  // namespace

TCanExecuteResult TShowGridCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                               const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TShowGridCommandParameter>(parameter);
  if (!DocumentDataOf(document) || !values) return TCanExecuteResult::InvalidParameter;
  if (values->FElements.IsEmpty()) return TCanExecuteResult::NotSupported;
  if ((values->FElements.Bits() & ~GridElementBits) != 0 || uint8_t(values->FAction) > uint8_t(TShowGridAction::Toggle))
    return TCanExecuteResult::InvalidParameter;
  return TCanExecuteResult::Ok;
}

bool TShowGridCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TShowGridCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  TZTKGridElements shown = FDocumentData->Grid().Elements();
  for (uint8_t i = 0; i <= uint8_t(LastGridElement); ++i) {
    const auto element = TZTKGridElement(i);
    if (!values->FElements.Contains(element)) continue;
    const bool show = values->FAction == TShowGridAction::Show ||
                      (values->FAction == TShowGridAction::Toggle && !shown.Contains(element));
    if (show)
      shown.Include(element);
    else
      shown.Exclude(element);
  }
  FDocumentData->Grid().SetElements(shown);
  return true;
}

void TShowGridCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterShowGridCommand() { RegisterCommand<TShowGridCommand>(TCommandName::ShowGrid); }
