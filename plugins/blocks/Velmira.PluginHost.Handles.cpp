#include "plugins/blocks/Velmira.PluginHost.Handles.h"

#include "document/Core.DocumentData.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<TDocumentData*>& documents, const TDocumentData* document) {
  return std::find(documents.begin(), documents.end(), document) != documents.end();
}

}  // namespace

TPluginHostHandles::TPluginHostHandles() = default;

TPluginHostHandles::~TPluginHostHandles() = default;

void TPluginHostHandles::SetOpenDocuments(const std::vector<TDocumentData*>& documents) {
  std::unique_lock lock(FLock);
  FOpen = documents;
}

void TPluginHostHandles::AddCallDocument(TDocumentData* document) {
  std::unique_lock lock(FLock);
  if (document && !Contains(FHeld, document))
    FHeld.push_back(document);
}

void TPluginHostHandles::Forget(const TDocumentData* document) {
  std::unique_lock lock(FLock);
  std::erase(FOpen, document);
  std::erase(FHeld, document);
}

bool TPluginHostHandles::IsLive(const TDocumentData* document) const {
  if (!document)
    return false;
  std::shared_lock lock(FLock);
  return Contains(FOpen, document) || Contains(FHeld, document);
}

TDocumentData* TPluginHostHandles::Document(const void* handle) const {
  const auto* issued = FDocuments.Find(handle);
  return issued && IsLive(issued->Document) ? issued->Document : nullptr;
}

TPixelLayer* TPluginHostHandles::Layer(const void* handle, TDocumentData** document) const {
  const auto* issued = FLayers.Find(handle);
  if (!issued || !IsLive(issued->Document))
    return nullptr;
  // The document lives, so its list may be read; the layer is only compared with its entries.
  const TLayerAccess& layers = issued->Document->Layer();
  const int32_t hint = issued->Index.load(std::memory_order_relaxed);
  if (layers.GetLayer(hint) != issued->Object) {
    const int32_t index = issued->Document->Data().Layers().IndexOf(issued->Object);
    if (index < 0)
      return nullptr;
    issued->Index.store(index, std::memory_order_relaxed);
  }
  if (document)
    *document = issued->Document;
  return issued->Object;
}

TSelectionItem* TPluginHostHandles::Channel(const void* handle, TDocumentData** document) const {
  const auto* issued = FChannels.Find(handle);
  if (!issued || !IsLive(issued->Document) || issued->Document->Selections().IndexOf(issued->Object) < 0)
    return nullptr;
  if (document)
    *document = issued->Document;
  return issued->Object;
}

pPluginDocumentObject TPluginHostHandles::AddDocument(const TPluginDocumentObject& filled, TDocumentData* document) {
  return FDocuments.Add(filled, document, document, -1);
}

pPluginLayerObject TPluginHostHandles::AddLayer(const TPluginLayerObject& filled, TPixelLayer* layer,
                                                TDocumentData* document) {
  return FLayers.Add(filled, layer, document, layer ? layer->GetIndex() : -1);
}

pPluginSelectionChannelObject TPluginHostHandles::AddChannel(const TPluginSelectionChannelObject& filled,
                                                             TSelectionItem* item, TDocumentData* document) {
  return FChannels.Add(filled, item, document, -1);
}

void TPluginHostHandles::Clear() {
  FDocuments.Clear();
  FLayers.Clear();
  FChannels.Clear();
  std::unique_lock lock(FLock);
  FOpen.clear();
  FHeld.clear();
}
