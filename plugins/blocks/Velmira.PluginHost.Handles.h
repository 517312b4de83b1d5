#pragma once
// The handles the document, layer and selection channel blocks hand to plug-ins during one
// call, and the documents those handles may reach. A plug-in can pass any address as a
// handle; before anything behind it is read, the address must be one of the records this
// call issued of that kind, its ID must still name the object it was issued for, and that
// object must still live: its document open or held by the call, a layer in that document's
// list, a saved selection in its document's list. Everything is forgotten when the call ends,
// and no later record takes an earlier one's address, so a handle kept from an earlier call
// is refused too.
//
// Plug-ins call these checks on every entry, from any thread, so they take no lock: the
// records and the liveness of their documents are written under the owner's lock and
// published through atomics.

#include "plugins/blocks/Velmira.PluginHost.AddressSet.h"
#include "plugins/blocks/Velmira.PluginHost.RecordStore.h"
#include "plugins/velmira_plugin.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

class TDocumentData;
class TPixelLayer;
class TSelectionItem;
class TZTKLayerCollection;

// Whether a document that records were issued for is still open or held by the call, and
// its layer list, taken whenever the document is found live (before Live is published), so
// that a check reads the list without going through the document. Layers is read only while
// Live.
struct TPluginDocumentLiveness {
  const TDocumentData* Document = nullptr;
  std::atomic<const TZTKLayerCollection*> Layers{nullptr};
  std::atomic<bool> Live{false};
};

// What a record was issued for. Index is where the object last stood in its document's list,
// so that the next check usually finds it at once.
template <class TObject>
struct TPluginIssued {
  TObject* Object = nullptr;
  TDocumentData* Document = nullptr;
  const TPluginDocumentLiveness* Liveness = nullptr;
  mutable std::atomic<int32_t> Index{-1};

  bool IsLive() const { return Liveness->Live.load(std::memory_order_acquire); }
  // The document's layer list while the document lives, else null.
  const TZTKLayerCollection* LiveLayers() const {
    return Liveness->Live.load(std::memory_order_acquire) ? Liveness->Layers.load(std::memory_order_relaxed)
                                                          : nullptr;
  }
};

// Changed under its owner's lock; Find runs without it.
template <class TRecord, class TObject>
class TPluginHandleTable {
public:
  using TIssued = TPluginIssued<TObject>;

  // A new record: a copy of `filled` whose ID becomes the object's address.
  TRecord* Add(const TRecord& filled, TObject* object, TDocumentData* document,
               const TPluginDocumentLiveness& liveness, int32_t index) {
    TEntry* entry = FStore.Make<TEntry>();
    entry->Record = filled;
    entry->Record.ID = reinterpret_cast<uintptr_t>(object);
    entry->Issued.Object = object;
    entry->Issued.Document = document;
    entry->Issued.Liveness = &liveness;
    entry->Issued.Index.store(index, std::memory_order_relaxed);
    TRecord* record = &entry->Record;
    // Published last: a check that finds the address sees the whole entry.
    FAddresses.Insert(record);
    return record;
  }

  // Null unless `handle` is one of this call's records and its ID still holds the address it
  // was issued with. Reads nothing behind an address it did not issue.
  const TIssued* Find(const void* handle) const {
    if (!FAddresses.Contains(handle))
      return nullptr;
    const TEntry* entry = static_cast<const TEntry*>(handle);
    const uint64_t id = Id(*entry).load(std::memory_order_relaxed);
    if (id == 0 || id != reinterpret_cast<uintptr_t>(entry->Issued.Object))
      return nullptr;
    return &entry->Issued;
  }

  // Sets the record's ID to 0, which no later check accepts.
  void Invalidate(const void* handle) {
    if (FAddresses.Contains(handle))
      Id(*static_cast<const TEntry*>(handle)).store(0, std::memory_order_relaxed);
  }

  // Frees the records; no check may run. Their addresses are never issued again, so a
  // record kept from this call matches none of a later call.
  void Clear() {
    FAddresses.Clear();
    FStore.Release();
  }

  std::size_t Count() const { return FAddresses.Count(); }

private:
  // The record comes first, so that its address is the entry's; the entry's alignment lets
  // the packed record's ID be read and cleared atomically while other threads check it.
  struct alignas(std::atomic_ref<uint64_t>::required_alignment) TEntry {
    TRecord Record{};
    TIssued Issued;
  };
  static_assert(std::is_standard_layout_v<TRecord>);
  static_assert(offsetof(TRecord, ID) == 0);

  // The ID is the record's first member, so the record's address is the ID's.
  static std::atomic_ref<uint64_t> Id(const TEntry& entry) {
    return std::atomic_ref<uint64_t>(*reinterpret_cast<uint64_t*>(const_cast<TRecord*>(&entry.Record)));
  }

  TPluginRecordStore FStore;
  TPluginAddressSet FAddresses;
};

class TPluginHostHandles {
public:
  TPluginHostHandles();
  ~TPluginHostHandles();

  // The open documents as the documents service lists them now.
  void SetOpenDocuments(const std::vector<TDocumentData*>& documents);
  // A document the running call holds: the one it works on, or one it created.
  void AddCallDocument(TDocumentData* document);
  // A document that was closed: no handle reaches it any more.
  void Forget(const TDocumentData* document);
  // Compares addresses only.
  bool IsLive(const TDocumentData* document) const;

  // The live document behind a document handle, or null.
  TDocumentData* Document(const void* handle) const;
  // The layer behind a layer handle while it is in its live document's list, or null; its
  // document goes to `document` when asked.
  TPixelLayer* Layer(const void* handle, TDocumentData** document = nullptr) const;
  // The saved selection behind a channel handle while it is in its live document's list.
  TSelectionItem* Channel(const void* handle, TDocumentData** document = nullptr) const;

  pPluginDocumentObject AddDocument(const TPluginDocumentObject& filled, TDocumentData* document);
  pPluginLayerObject AddLayer(const TPluginLayerObject& filled, TPixelLayer* layer, TDocumentData* document);
  pPluginSelectionChannelObject AddChannel(const TPluginSelectionChannelObject& filled, TSelectionItem* item,
                                           TDocumentData* document);
  // Clears the document handle's ID, as closing through it does.
  void InvalidateDocument(const void* handle);

  std::size_t Count() const;
  // Frees every record and forgets every document.
  void Clear();

private:
  bool IsLiveLocked(const TDocumentData* document) const;
  // The liveness the records of document share, made on first use.
  const TPluginDocumentLiveness& LivenessLocked(const TDocumentData* document);
  // Brings every liveness in line with the open and held documents.
  void RefreshLivenessLocked();
  // Stores whether the liveness's document lives, with its layer list when it does.
  void PublishLivenessLocked(TPluginDocumentLiveness& liveness) const;

  // Serialises the writers: a plug-in may call from several threads at once.
  mutable std::mutex FLock;
  TPluginHandleTable<TPluginDocumentObject, TDocumentData> FDocuments;
  TPluginHandleTable<TPluginLayerObject, TPixelLayer> FLayers;
  TPluginHandleTable<TPluginSelectionChannelObject, TSelectionItem> FChannels;
  std::vector<TDocumentData*> FOpen;
  std::vector<TDocumentData*> FHeld;
  std::vector<std::unique_ptr<TPluginDocumentLiveness>> FLiveness;
};
