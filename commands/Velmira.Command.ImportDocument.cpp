/*
 * Runs an import plug-in by name and opens its result as a new document. Execute keeps the result
 * in FData and Update hands it on, so both must run on the same instance, in that order.
 */
#include "commands/Velmira.Command.ImportDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.NewDocument.h"
#include "document/Core.DocumentData.h"

TImportDocumentCommand::TImportDocumentCommand(std::shared_ptr<IDocuments> documents,
                                               std::shared_ptr<IPluginHost> pluginHost,
                                               std::shared_ptr<ILocalization> localization)
    : FDocuments(std::move(documents)), FPluginHost(std::move(pluginHost)), FLocalization(std::move(localization)) {}

// Defined here, where TDocumentData is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TImportDocumentCommand::~TImportDocumentCommand() = default;

TCanExecuteResult TImportDocumentCommand::CanExecute(const std::shared_ptr<IDocument>&,
                                                     const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TImportDocumentCommandParameter>(parameter);
  if (!values) return TCanExecuteResult::InvalidParameter;
  return FPluginHost->IsSupported(values->FilterName) ? TCanExecuteResult::Ok : TCanExecuteResult::NotSupported;
}

bool TImportDocumentCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TImportDocumentCommandParameter>(parameter);
  FData = values ? FPluginHost->ImportDocument(values->FilterName) : nullptr;
  if (!FData) return false;
  // Done while FData still owns the document, before Update gives it away.
  SeedNewDocumentEvent(*FData);
  return true;
}

void TImportDocumentCommand::Update(std::shared_ptr<IDocument>& document) {
  document = nullptr;
  // After a failed Execute, FData is null and nothing opens.
  if (FData) FDocuments->New(std::move(FData));
}

// This form registers no events item for the parameter.
void RegisterImportDocumentCommand() { RegisterCommand<TImportDocumentCommand>(TCommandName::ImportDocument); }
