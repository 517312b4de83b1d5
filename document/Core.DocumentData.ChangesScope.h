#pragma once
// A collection of one document's changes held open for a command, a stroke or a plug-in call.
// Publish closes it and, when it was the outermost collection and recorded anything, sends the
// set as a TDocumentChangedMessage on the main thread. A scope that goes without Publish, as
// when its work failed or was refused, drops what it collected.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <memory>

class TDocumentData;

class TDocumentChangesScope {
public:
  // Collects the window's data. Should the window lose its data before the end (closed by the
  // command itself), nothing is published. A null window or messenger collects nothing.
  TDocumentChangesScope(std::shared_ptr<IDocument> document, std::shared_ptr<IMessenger> messenger);
  // Collects data, which must outlive the scope. Only a set to publish waits for the main thread.
  TDocumentChangesScope(TDocumentData* data, std::shared_ptr<IMessenger> messenger);
  ~TDocumentChangesScope();
  TDocumentChangesScope(const TDocumentChangesScope&) = delete;
  TDocumentChangesScope& operator=(const TDocumentChangesScope&) = delete;

  void Publish();

private:
  void End(bool publish);

  std::shared_ptr<IDocument> FDocument;
  TDocumentData* FData = nullptr;
  std::shared_ptr<IMessenger> FMessenger;
};
