/*
 * The constructor subscribes a listener that appends each delivered change set and its document to
 * two vectors, kept in step under one lock. Readers take the same lock and get copies, so a test
 * may look while another thread still delivers. The main-thread flag is an atomic kept outside
 * that lock.
 */
#pragma once
// Records every document change set a messenger delivers while it lives: the sets in order, the
// document each names, and whether each came on the main thread.

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "document/Core.DocumentData.Changes.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

class TPublishedChanges {
public:
  explicit TPublishedChanges(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {
    // Subscribing in the body, not in an initializer, means the lock, the vectors and the flag
    // declared after FID exist before the listener can first run.
    FID = FMessenger->SubscribeToMessage(MessageClassOf<TDocumentChangedMessage>(),
                                         [this](const void*, const TMessageBase& message) {
                                           const auto& changed = static_cast<const TDocumentChangedMessage&>(message);
                                           if (!TMainThread::IsMainThread()) FAllOnMain = false;
                                           std::lock_guard lock(FLock);
                                           FSets.push_back(changed.Changes());
                                           FDocuments.push_back(changed.Document());
                                         });
  }
  // The listener holds a bare this, so it must be unsubscribed before the members go.
  ~TPublishedChanges() { FMessenger->Unsubscribe(MessageClassOf<TDocumentChangedMessage>(), FID, true); }
  TPublishedChanges(const TPublishedChanges&) = delete;
  TPublishedChanges& operator=(const TPublishedChanges&) = delete;

  std::vector<TDocumentChanges> Sets() const {
    std::lock_guard lock(FLock);
    return FSets;
  }
  std::size_t Count() const {
    std::lock_guard lock(FLock);
    return FSets.size();
  }
  // The last set; an empty one before any came.
  TDocumentChanges Last() const {
    std::lock_guard lock(FLock);
    return FSets.empty() ? TDocumentChanges() : FSets.back();
  }
  std::vector<const TDocumentData*> Documents() const {
    std::lock_guard lock(FLock);
    return FDocuments;
  }
  bool AllOnMainThread() const { return FAllOnMain; }
  // The thread flag is left alone: one delivery off the main thread keeps AllOnMainThread false
  // for the rest of the object's life.
  void Clear() {
    std::lock_guard lock(FLock);
    FSets.clear();
    FDocuments.clear();
  }

private:
  std::shared_ptr<IMessenger> FMessenger;
  int32_t FID = 0;
  mutable std::mutex FLock;
  std::vector<TDocumentChanges> FSets;
  std::vector<const TDocumentData*> FDocuments;
  std::atomic<bool> FAllOnMain{true};
};
