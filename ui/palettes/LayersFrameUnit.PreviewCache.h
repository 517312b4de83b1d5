#pragma once
// The thumbnails of the layers and selections palettes, keyed by document ID and item ID
// (a layer or saved-selection ID). A missing or invalid picture is rendered on demand by the
// owner's OnValidate. Pictures are implicitly shared images: a view that was handed one keeps
// its own copy when the cache forgets the entry.

#include <QImage>

#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>

// One cached picture; Valid is false when created and after an invalidation.
struct TPreviewCacheBitmap {
  QImage Image;
  bool Valid = false;
};

// Fills the picture of (documentID, itemID) and sets Valid; leaving it invalid means "none".
using TPreviewCacheOnValidate =
    std::function<void(int32_t documentID, int32_t itemID, TPreviewCacheBitmap& bitmap)>;

class TPreviewCache {
public:
  TPreviewCache() = default;
  TPreviewCache(const TPreviewCache&) = delete;
  TPreviewCache& operator=(const TPreviewCache&) = delete;

  // OnValidate runs with the cache's lock held, on the calling thread: it may run a parallel
  // loop, but no task of that loop may call back into this cache.
  void SetOnValidate(TPreviewCacheOnValidate handler);

  // The entry's picture, rendered first when it is invalid; a null image when it stays
  // invalid (no OnValidate, or nothing to show). The entry is created when missing and kept.
  // An exception of OnValidate reaches the caller and leaves the entry invalid.
  QImage Get(int32_t documentID, int32_t itemID);
  // Marks an existing entry invalid; creates none.
  void Invalidate(int32_t documentID, int32_t itemID);
  void Clear();
  void Clear(int32_t documentID);
  // The number of entries, valid or not.
  int32_t Count() const;

private:
  using TItems = std::unordered_map<int32_t, TPreviewCacheBitmap>;

  std::unordered_map<int32_t, TItems> FEntries;
  mutable std::mutex FLock;
  TPreviewCacheOnValidate FOnValidate;
};
