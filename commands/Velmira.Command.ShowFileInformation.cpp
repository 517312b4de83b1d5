#include "commands/Velmira.Command.ShowFileInformation.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Exif.h"

TShowFileInformationCommand::TShowFileInformationCommand(std::shared_ptr<IFileInformationForm> form)
    : FFileInformationForm(std::move(form)) {}

TCanExecuteResult TShowFileInformationCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                          const TCommandParameterPtr&) {
  const TDocumentData* data = DocumentDataOf(document);
  if (!data) return TCanExecuteResult::InvalidParameter;
  return data->Exif().ExifData().empty() ? TCanExecuteResult::NotSupported : TCanExecuteResult::Ok;
}

bool TShowFileInformationCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  FFileInformationForm->Show();
  return true;
}

void TShowFileInformationCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterShowFileInformationCommand() {
  RegisterCommand<TShowFileInformationCommand>(TCommandName::ShowFileInformation);
}
