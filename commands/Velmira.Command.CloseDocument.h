#pragma once
// File > Close: closes the window of the document the parameter names. It runs without a
// document, so that the factory neither refreshes nor records into the document about to go.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <cstdint>
#include <memory>

class TCloseDocumentCommandParameter : public TCommandParameter {
public:
  explicit TCloseDocumentCommandParameter(int32_t documentID) : DocumentID(documentID) {}
  // The document's ID, or the no-document ID for none.
  explicit TCloseDocumentCommandParameter(const std::shared_ptr<IDocument>& document)
      : DocumentID(::DocumentID(document)) {}

  int32_t DocumentID = NoDocumentID;
};

class TCloseDocumentCommand : public ICommand {
public:
  using Inject = TInject<IDocuments>;
  explicit TCloseDocumentCommand(std::shared_ptr<IDocuments> documents) : FDocuments(std::move(documents)) {}

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  int32_t FDocumentToClose = NoDocumentID;
  std::shared_ptr<IDocuments> FDocuments;
};

void RegisterCloseDocumentCommand();
