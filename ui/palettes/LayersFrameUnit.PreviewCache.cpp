/*
 * Keeps rendered thumbnails in a map of maps, document first and item second, and renders them
 * lazily in Get. One mutex guards the entries and the handler, and each method holds it for its
 * whole run.
 */
#include "ui/palettes/LayersFrameUnit.PreviewCache.h"

void TPreviewCache::SetOnValidate(TPreviewCacheOnValidate handler) {
  const std::lock_guard<std::mutex> lock(FLock);
  FOnValidate = std::move(handler);
}

QImage TPreviewCache::Get(int32_t documentID, int32_t itemID) {
  const std::lock_guard<std::mutex> lock(FLock);
  TPreviewCacheBitmap& entry = FEntries[documentID][itemID];
  if (!entry.Valid && FOnValidate) {
    // Runs under the lock, so a second thread asking for the same picture waits and then finds it
    // valid.
    FOnValidate(documentID, itemID, entry);
  }
  return entry.Valid ? entry.Image : QImage();
}

void TPreviewCache::Invalidate(int32_t documentID, int32_t itemID) {
  const std::lock_guard<std::mutex> lock(FLock);
  const auto document = FEntries.find(documentID);
  if (document == FEntries.end()) {
    return;
  }
  if (const auto item = document->second.find(itemID); item != document->second.end()) {
    // The old image stays in the entry but isn't handed out until Valid is set again.
    item->second.Valid = false;
  }
}

void TPreviewCache::Clear() {
  const std::lock_guard<std::mutex> lock(FLock);
  FEntries.clear();
}

void TPreviewCache::Clear(int32_t documentID) {
  const std::lock_guard<std::mutex> lock(FLock);
  FEntries.erase(documentID);
}

int32_t TPreviewCache::Count() const {
  const std::lock_guard<std::mutex> lock(FLock);
  std::size_t count = 0;
  for (const auto& [document, items] : FEntries) {
    count += items.size();
  }
  return static_cast<int32_t>(count);
}
