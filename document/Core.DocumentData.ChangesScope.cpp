#include "document/Core.DocumentData.ChangesScope.h"

#include "core/Core.MainThread.h"
#include "document/Core.DocumentData.h"

#include <optional>
#include <utility>

TDocumentChangesScope::TDocumentChangesScope(std::shared_ptr<IDocument> document, std::shared_ptr<IMessenger> messenger)
    : FDocument(std::move(document)), FData(FDocument ? FDocument->Data() : nullptr), FMessenger(std::move(messenger)) {
  if (!FMessenger) FData = nullptr;
  if (FData) FData->Changes().Begin();
}

TDocumentChangesScope::TDocumentChangesScope(TDocumentData* data, std::shared_ptr<IMessenger> messenger)
    : FData(messenger ? data : nullptr), FMessenger(std::move(messenger)) {
  if (FData) FData->Changes().Begin();
}

TDocumentChangesScope::~TDocumentChangesScope() { End(false); }

TDocumentData* TDocumentChangesScope::LiveData() const {
  if (!FData || (FDocument && FDocument->Data() != FData)) return nullptr;
  return FData;
}

void TDocumentChangesScope::Publish() { End(true); }

void TDocumentChangesScope::End(bool publish) {
  if (!FData) return;
  // The window's data is read on the main thread, where windows close.
  TMainThread::Synchronize([&] {
    TDocumentData* data = LiveData();
    FData = nullptr;
    if (!data) return;
    std::optional<TDocumentChanges> changes = data->Changes().End();
    if (publish && changes && !changes->IsEmpty())
      FMessenger->SendMessage(data, std::make_unique<TDocumentChangedMessage>(data, std::move(*changes)));
  });
}
