/*
 * Opens a file through the plug-in host, or brings forward the document that already holds it.
 * Execute leaves its result in one of two fields, and Update turns that into a new open document
 * or a change of the active one. The file name and the recent-files choice are kept as fields too,
 * because Update does not receive the parameter.
 */
#include "commands/Velmira.Command.OpenDocument.h"

#include "commands/Velmira.Command.FileNames.h"
#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.NewDocument.h"
#include "document/Core.DocumentData.h"

TOpenDocumentCommand::TOpenDocumentCommand(std::shared_ptr<IDocuments> documents,
                                           std::shared_ptr<IPluginHost> pluginHost,
                                           std::shared_ptr<ILocalization> localization,
                                           std::shared_ptr<IMostRecentlyUsed> mru)
    : FDocuments(std::move(documents)),
      FPluginHost(std::move(pluginHost)),
      FLocalization(std::move(localization)),
      FMRU(std::move(mru)) {}

TOpenDocumentCommand::~TOpenDocumentCommand() = default;

TCanExecuteResult TOpenDocumentCommand::CanExecute(const std::shared_ptr<IDocument>&,
                                                   const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TOpenDocumentCommandParameter>(parameter);
  // The file is tested before the host is asked, so a missing file gives InvalidParameter and not
  // FileNotSupported.
  if (!values || !IsRegularFile(values->FileName)) return TCanExecuteResult::InvalidParameter;
  if (!FPluginHost->SupportsFormat(TPluginHostFormatKind::Open, values->FileName))
    return TCanExecuteResult::FileNotSupported;
  return TCanExecuteResult::Ok;
}

bool TOpenDocumentCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TOpenDocumentCommandParameter>(parameter);
  // Both results are cleared before anything can fail, so that Update cannot act on those of an
  // earlier run.
  FData.reset();
  FExistingDocument.reset();
  if (!values) return false;
  FFileName = values->FileName;
  FUpdateMRU = values->UpdateMRU;
  // The search precedes loading, so a file that is already open is not read again.
  for (const std::shared_ptr<IDocument>& open : FDocuments->GetAll()) {
    if (const TDocumentData* data = DocumentDataOf(open); data && IsSameFile(data->FileName(), FFileName)) {
      FExistingDocument = open;
      return true;
    }
  }
  FData = FPluginHost->OpenDocument(FFileName);
  if (!FData) return false;
  SeedNewDocumentEvent(*FData);
  return true;
}

void TOpenDocumentCommand::Update(std::shared_ptr<IDocument>& document) {
  // The caller gets null even after a success, unlike with a new document, which is handed back.
  document = nullptr;
  // Must be worked out before the move below, which empties FData.
  const bool found = FData || FExistingDocument;
  if (FData)
    FDocuments->New(std::move(FData));
  else if (FExistingDocument)
    FDocuments->SetActive(FExistingDocument->ID());
  // A file that was already open is added to the list as well; a failed opening is not.
  if (FUpdateMRU && found) FMRU->AddFileName(FFileName);
}

void RegisterOpenDocumentCommand() { RegisterCommand<TOpenDocumentCommand>(TCommandName::OpenDocument); }
