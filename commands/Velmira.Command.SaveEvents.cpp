/*
 * Writes a document's recorded events to a file through the events saver. CanExecute vets the
 * target name and refuses protected recordings; Execute repeats just the null checks, so it relies
 * on CanExecute for the rest.
 */
#include "commands/Velmira.Command.SaveEvents.h"

#include "commands/Velmira.Command.FileNames.h"
#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"

TCanExecuteResult TSaveEventsCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                 const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  const auto* values = ParameterAs<TSaveEventsCommandParameter>(parameter);
  // The name is tested with the preferred extension case applied, as Execute applies it too;
  // otherwise the file checked and the file written could differ.
  if (!data || !values || !IsSaveTarget(WithPreferredExtensionCase(*FPreferences, values->FileName)))
    return TCanExecuteResult::InvalidParameter;
  if (data->Events().Protection().Enabled()) return TCanExecuteResult::NotSupported;
  return TCanExecuteResult::Ok;
}

bool TSaveEventsCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  const auto* values = ParameterAs<TSaveEventsCommandParameter>(parameter);
  if (!data || !values) return false;
  // The history's entry count goes along with the events, both taken from the same document.
  return FEventsSaver->SaveToFile(&data->Events(), data->History().EntryCount(),
                                  WithPreferredExtensionCase(*FPreferences, values->FileName), values->Protection,
                                  values->EmbedPresets);
}

void RegisterSaveEventsCommand() { RegisterCommand<TSaveEventsCommand>(TCommandName::SaveEvents); }
