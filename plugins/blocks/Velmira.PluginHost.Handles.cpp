/*
 * Issues handle records for documents, layers and selection channels and resolves them back to
 * objects that still live. Writers change the open and held lists under FLock and then refresh the
 * liveness entries, to which the records point. Document, Layer and Channel work without the lock:
 * they find the record first, then test liveness, and only then read the document's lists. Clear
 * ends the validity of all records at once.
 */
#include "plugins/blocks/Velmira.PluginHost.Handles.h"

#include "document/Core.DocumentData.h"

#include <algorithm>

namespace {

// Compares pointers without following them, so it may be asked about a document that is already
// destroyed.
bool Contains(const std::vector<TDocumentData*>& documents, const TDocumentData* document) {
  return std::find(documents.begin(), documents.end(), document) != documents.end();
}

}  // namespace

TPluginHostHandles::TPluginHostHandles() = default;

TPluginHostHandles::~TPluginHostHandles() = default;

// Replaces the open list only; a document held by the call stays live even when it is missing
// here.
void TPluginHostHandles::SetOpenDocuments(const std::vector<TDocumentData*>& documents) {
  std::lock_guard lock(FLock);
  FOpen = documents;
  RefreshLivenessLocked();
}

void TPluginHostHandles::AddCallDocument(TDocumentData* document) {
  std::lock_guard lock(FLock);
  // A null or already held document adds nothing, so repeated calls keep one entry.
  if (document && !Contains(FHeld, document))
    FHeld.push_back(document);
  RefreshLivenessLocked();
}

void TPluginHostHandles::Forget(const TDocumentData* document) {
  std::lock_guard lock(FLock);
  std::erase(FOpen, document);
  std::erase(FHeld, document);
  RefreshLivenessLocked();
}

bool TPluginHostHandles::IsLiveLocked(const TDocumentData* document) const {
  return document && (Contains(FOpen, document) || Contains(FHeld, document));
}

// Records keep a pointer to the returned entry. The vector holds unique_ptrs, so the entries stay
// in place when it grows.
const TPluginDocumentLiveness& TPluginHostHandles::LivenessLocked(const TDocumentData* document) {
  for (const std::unique_ptr<TPluginDocumentLiveness>& liveness : FLiveness)
    if (liveness->Document == document)
      return *liveness;
  auto liveness = std::make_unique<TPluginDocumentLiveness>();
  liveness->Document = document;
  PublishLivenessLocked(*liveness);
  FLiveness.push_back(std::move(liveness));
  return *FLiveness.back();
}

void TPluginHostHandles::PublishLivenessLocked(TPluginDocumentLiveness& liveness) const {
  const bool live = IsLiveLocked(liveness.Document);
  // Only a live document is read: a closed one's address may since hold another document.
  if (live)
    liveness.Layers.store(&liveness.Document->Data().Layers(), std::memory_order_relaxed);
  // The release store pairs with the acquire load in TPluginIssued: a check that sees true also
  // sees the layer list stored above. When the document is not live, the old list pointer stays
  // but is not read.
  liveness.Live.store(live, std::memory_order_release);
}

void TPluginHostHandles::RefreshLivenessLocked() {
  for (const std::unique_ptr<TPluginDocumentLiveness>& liveness : FLiveness)
    PublishLivenessLocked(*liveness);
}

bool TPluginHostHandles::IsLive(const TDocumentData* document) const {
  std::lock_guard lock(FLock);
  return IsLiveLocked(document);
}

TDocumentData* TPluginHostHandles::Document(const void* handle) const {
  const auto* issued = FDocuments.Find(handle);
  return issued && issued->IsLive() ? issued->Document : nullptr;
}

TPixelLayer* TPluginHostHandles::Layer(const void* handle, TDocumentData** document) const {
  const TPluginIssued<TPixelLayer>* issued = FLayers.Find(handle);
  if (!issued)
    return nullptr;
  // The document lives, so its list may be read; the layer is only compared with its entries.
  const TZTKLayerCollection* layers = issued->LiveLayers();
  if (!layers)
    return nullptr;
  const TZTKCustomLayer* layer = issued->Object;
  const int32_t hint = issued->Index.load(std::memory_order_relaxed);
  // A hint of -1 becomes 4294967295 as unsigned and fails the range test, so one comparison covers
  // both ends. If a layer issued at 2 has moved to 3, Items(2) differs, IndexOf finds 3 and the
  // next check succeeds at once.
  if (uint32_t(hint) >= uint32_t(layers->Count()) || layers->Items(hint) != layer) {
    const int32_t index = layers->IndexOf(layer);
    if (index < 0)
      return nullptr;
    // Relaxed order is enough: the hint is compared with the list on each use, so a stale one
    // costs only a search.
    issued->Index.store(index, std::memory_order_relaxed);
  }
  if (document)
    *document = issued->Document;
  return issued->Object;
}

TSelectionItem* TPluginHostHandles::Channel(const void* handle, TDocumentData** document) const {
  const TPluginIssued<TSelectionItem>* issued = FChannels.Find(handle);
  // Liveness must be tested before Document is followed, as the document may be gone. Channels
  // keep no position hint, so the list is searched each time.
  if (!issued || !issued->IsLive())
    return nullptr;
  if (issued->Document->Selections().IndexOf(issued->Object) < 0)
    return nullptr;
  if (document)
    *document = issued->Document;
  return issued->Object;
}

pPluginDocumentObject TPluginHostHandles::AddDocument(const TPluginDocumentObject& filled, TDocumentData* document) {
  std::lock_guard lock(FLock);
  // The document is both the object and its own owner; the index has no use here, hence -1.
  return FDocuments.Add(filled, document, document, LivenessLocked(document), -1);
}

pPluginLayerObject TPluginHostHandles::AddLayer(const TPluginLayerObject& filled, TPixelLayer* layer,
                                                TDocumentData* document) {
  // Asks the layer for its index before taking the lock. A null layer still gets a record, but
  // with ID 0, which Find refuses.
  const int32_t index = layer ? layer->GetIndex() : -1;
  std::lock_guard lock(FLock);
  return FLayers.Add(filled, layer, document, LivenessLocked(document), index);
}

pPluginSelectionChannelObject TPluginHostHandles::AddChannel(const TPluginSelectionChannelObject& filled,
                                                             TSelectionItem* item, TDocumentData* document) {
  std::lock_guard lock(FLock);
  return FChannels.Add(filled, item, document, LivenessLocked(document), -1);
}

void TPluginHostHandles::InvalidateDocument(const void* handle) {
  std::lock_guard lock(FLock);
  // Only this one record is affected; other handles of the same document keep working until
  // Forget.
  FDocuments.Invalidate(handle);
}

std::size_t TPluginHostHandles::Count() const {
  std::lock_guard lock(FLock);
  // Invalidated records still count, because their addresses stay in the tables.
  return FDocuments.Count() + FLayers.Count() + FChannels.Count();
}

void TPluginHostHandles::Clear() {
  std::unique_lock lock(FLock);
  FDocuments.Clear();
  FLayers.Clear();
  FChannels.Clear();
  // Taken out after the tables are cleared, since the records point into it. The explicit unlock
  // below lets these entries be freed outside the lock; otherwise this local would be destroyed
  // before the lock is released.
  auto liveness = std::exchange(FLiveness, {});
  FOpen.clear();
  FHeld.clear();
  lock.unlock();
}
