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

void TDocumentChangesScope::Publish() { End(true); }

void TDocumentChangesScope::End(bool publish) {
  TDocumentData* data = std::exchange(FData, nullptr);
  if (!data) return;
  const auto send = [&](TDocumentChanges changes) {
    FMessenger->SendMessage(data, std::make_unique<TDocumentChangedMessage>(data, std::move(changes)));
  };
  if (!FDocument) {
    // The caller keeps the data alive: only a set to publish needs the main thread.
    std::optional<TDocumentChanges> changes = data->Changes().End();
    if (publish && changes && !changes->IsEmpty()) TMainThread::Synchronize([&] { send(std::move(*changes)); });
    return;
  }
  // The window's data is asked for on the main thread, where windows close and free it.
  TMainThread::Synchronize([&] {
    if (FDocument->Data() != data) return;
    std::optional<TDocumentChanges> changes = data->Changes().End();
    if (publish && changes && !changes->IsEmpty()) send(std::move(*changes));
  });
}
