#include "commands/Velmira.Command.SetSelectionProperties.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.SelectionsProperties.h"

const TEventsPropertyList& TSetSelectionPropertiesCommandParameter::Properties() const {
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<TSetSelectionPropertiesCommandParameter>()
          .Integer("SelectionIndex", &TSetSelectionPropertiesCommandParameter::SelectionIndex)
          .UnicodeString("Name", &TSetSelectionPropertiesCommandParameter::Name);
  return properties;
}

TSetSelectionPropertiesCommand::TSetSelectionPropertiesCommand(std::shared_ptr<ILocalization> localization)
    : FLocalization(std::move(localization)) {}

TCanExecuteResult TSetSelectionPropertiesCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                             const TCommandParameterPtr& parameter) {
  return DocumentDataOf(document) && ParameterAs<TSetSelectionPropertiesCommandParameter>(parameter)
             ? TCanExecuteResult::Ok
             : TCanExecuteResult::InvalidParameter;
}

bool TSetSelectionPropertiesCommand::Execute(const std::shared_ptr<IDocument>& document,
                                             const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TSetSelectionPropertiesCommandParameter>(parameter);
  if (!data || !values) return false;
  TSelectionItem* selection = data->Selections().Get(values->SelectionIndex);
  if (!selection) return false;
  {
    TCommandHistoryEntry entry(*data, *FLocalization, QStringLiteral("Selection properties"));
    if (THistoryItem* item = entry.Item()) {
      item->ActiveSelection().Push(data);
      item->SelectionsProperties().Push(selection);
    }
  }
  if (!values->Name.isEmpty()) selection->SetName(values->Name);
  data->SetModified(true);
  return true;
}

void TSetSelectionPropertiesCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSetSelectionPropertiesCommand() {
  RegisterCommand<TSetSelectionPropertiesCommand, TSetSelectionPropertiesCommandParameter>(
      TCommandName::SetSelectionProperties);
}
