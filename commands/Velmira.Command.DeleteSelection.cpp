/*
 * Removes one entry from the document's list of saved selections, addressed by index. Execute
 * looks the entry up, records its properties, its data and its deletion, and only then deletes it.
 * The live selection is not touched.
 */
#include "commands/Velmira.Command.DeleteSelection.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.SelectionsData.h"
#include "document/Core.History.Item.SelectionsPresence.h"
#include "document/Core.History.Item.SelectionsProperties.h"

TDeleteSelectionCommandParameter::TDeleteSelectionCommandParameter(const std::shared_ptr<IDocument>& document) {
  const TDocumentData* data = DocumentDataOf(document);
  // Without a document the index is -1, the same value as in a parameter left at its defaults.
  SelectionIndex = data ? data->Selections().ActiveIndex() : -1;
}

const TEventsPropertyList& TDeleteSelectionCommandParameter::Properties() const {
  static const TEventsPropertyList properties = TEventsPropertiesOf<TDeleteSelectionCommandParameter>().Integer(
      "SelectionIndex", &TDeleteSelectionCommandParameter::SelectionIndex);
  return properties;
}

TDeleteSelectionCommand::TDeleteSelectionCommand(std::shared_ptr<ILocalization> localization)
    : FLocalization(std::move(localization)) {}

TCanExecuteResult TDeleteSelectionCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                      const TCommandParameterPtr& parameter) {
  // Checks only that there is a document and a parameter of the right type. Whether the index
  // exists is settled in Execute.
  return DocumentDataOf(document) && ParameterAs<TDeleteSelectionCommandParameter>(parameter)
             ? TCanExecuteResult::Ok
             : TCanExecuteResult::InvalidParameter;
}

bool TDeleteSelectionCommand::Execute(const std::shared_ptr<IDocument>& document,
                                      const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TDeleteSelectionCommandParameter>(parameter);
  if (!data || !values) return false;
  const TSelectionItem* selection = data->Selections().Get(values->SelectionIndex);
  // Leaves before the history entry is opened, so a wrong index adds no undo step.
  if (!selection) return false;
  {
    TCommandHistoryEntry entry(*data, *FLocalization, QStringLiteral("Delete selection"));
    if (THistoryItem* item = entry.Item()) {
      item->ActiveSelection().Push(data);
      // Properties and data are put back on undo only, because redo removes the selection they
      // belong to. The direction is set before the push.
      item->SelectionsProperties().SetPopDirections(TRestoreDirections{TRestoreDirection::Back});
      item->SelectionsProperties().Push(selection);
      item->SelectionsData().SetPopDirections(TRestoreDirections{TRestoreDirection::Back});
      item->SelectionsData().Push(selection);
      item->SelectionsDeletion().Push(data, selection);
    }
  }
  // The entry's block has ended by now, so the record was taken while the selection still existed.
  // From here on only the index is used, not the pointer.
  data->Selections().Delete(values->SelectionIndex);
  data->SetModified(true);
  return true;
}

void TDeleteSelectionCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterDeleteSelectionCommand() {
  RegisterCommand<TDeleteSelectionCommand, TDeleteSelectionCommandParameter>(TCommandName::DeleteSelection);
}
