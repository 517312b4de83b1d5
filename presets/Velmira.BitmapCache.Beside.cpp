/*
 * Answers cache calls from a map of waiting pictures first and from the file cache second, while a
 * writer thread works through a queue. Storing a picture gives it a new serial, puts it in
 * FPending and queues its key with that serial; the writer encodes it and hands the PNG to FFile.
 * One mutex guards the map, the queue, the flags and the file cache. Deleting leaves the queue
 * alone, so an entry there can be stale and is recognised by its serial.
 */
#include "presets/Velmira.BitmapCache.Beside.h"

#include "core/Core.TypesRegistry.h"

// The thread starts in this list and uses the other members at once, so FWriter must stay the last
// member declared. FImaging takes its copy before FFile moves the parameter away.
TBesideBitmapCache::TBesideBitmapCache(std::shared_ptr<IPreviewImaging> imaging)
    : FImaging(imaging), FFile(std::move(imaging)), FWriter([this] { Write(); }) {}

TBesideBitmapCache::~TBesideBitmapCache() {
  {
    std::lock_guard lock(FLock);
    FStop = true;
  }
  FChanged.notify_all();
  FWriter.join();
}

TBesideBitmapCache::TKey TBesideBitmapCache::KeyOf(TBitmapCacheGroup group, const QUuid& id, QSize size) {
  return {uint8_t(group), id, size.width(), size.height()};
}

void TBesideBitmapCache::Write() {
  std::unique_lock lock(FLock);
  for (;;) {
    FChanged.wait(lock, [this] { return FStop || !FQueue.empty(); });
    // FStop alone does not end the loop: pictures still queued at destruction are worked off
    // first.
    if (FQueue.empty())
      return;
    const auto [key, serial] = FQueue.front();
    FQueue.pop_front();
    const auto pending = FPending.find(key);
    // Adding one key twice queues serials 1 and 2 while FPending holds 2, so entry 1 is skipped.
    if (pending == FPending.end() || pending->second.Serial != serial)
      continue;
    const TPresetPreviewBitmap bitmap = pending->second.Bitmap;
    FWriting = true;
    // Encoding runs unlocked on a copy, so other calls can go on, and Get still finds the picture
    // in FPending.
    lock.unlock();
    const QByteArray png = FImaging->EncodePng(bitmap);
    lock.lock();
    FWriting = false;
    // Deleted, cleared or added again while it was encoded: this picture is not the one to keep.
    const auto still = FPending.find(key);
    if (still != FPending.end() && still->second.Serial == serial) {
      const auto& [group, id, width, height] = key;
      FFile.AddEncoded(TBitmapCacheGroup(group), id, QSize(width, height), png);
      FPending.erase(still);
    }
    FChanged.notify_all();
  }
}

void TBesideBitmapCache::WaitWritten() {
  std::unique_lock lock(FLock);
  FChanged.wait(lock, [this] { return FQueue.empty() && !FWriting; });
}

size_t TBesideBitmapCache::Waiting() const {
  std::lock_guard lock(FLock);
  return FPending.size();
}

bool TBesideBitmapCache::Initialize(const QString& fileName) {
  WaitWritten();
  std::lock_guard lock(FLock);
  FPending.clear();
  return FFile.Initialize(fileName);
}

bool TBesideBitmapCache::Exists(TBitmapCacheGroup group, const QUuid& id, QSize size) const {
  std::lock_guard lock(FLock);
  return FPending.count(KeyOf(group, id, size)) != 0 || FFile.Exists(group, id, size);
}

void TBesideBitmapCache::Keep(const TKey& key, const TPresetPreviewBitmap& bitmap) {
  {
    std::lock_guard lock(FLock);
    const uint64_t serial = ++FSerial;
    FPending[key] = TPending{bitmap, serial};
    FQueue.emplace_back(key, serial);
  }
  FChanged.notify_all();
}

bool TBesideBitmapCache::Add(TBitmapCacheGroup group, const QUuid& id, const TPresetPreviewBitmap& bitmap) {
  {
    std::lock_guard lock(FLock);
    if (!TBitmapCache::Storable(group, bitmap) || !FFile.HasFile())
      return false;
  }
  // The lock is released before this call because Keep takes it again and std::mutex is not
  // recursive.
  Keep(KeyOf(group, id, QSize(bitmap.Width, bitmap.Height)), bitmap);
  return true;
}

std::optional<TPresetPreviewBitmap> TBesideBitmapCache::Get(TBitmapCacheGroup group, const QUuid& id, QSize size) {
  std::lock_guard lock(FLock);
  // The waiting picture goes first: after an update the file may still hold the older one.
  if (const auto pending = FPending.find(KeyOf(group, id, size)); pending != FPending.end())
    return pending->second.Bitmap;
  return FFile.Get(group, id, size);
}

bool TBesideBitmapCache::Update(TBitmapCacheGroup group, const QUuid& id, const TPresetPreviewBitmap& bitmap) {
  const QSize size(bitmap.Width, bitmap.Height);
  if (!TBitmapCache::Storable(group, bitmap) || !Exists(group, id, size))
    return false;
  Keep(KeyOf(group, id, size), bitmap);
  return true;
}

bool TBesideBitmapCache::Delete(TBitmapCacheGroup group, const QUuid& id) {
  std::lock_guard lock(FLock);
  bool dropped = false;
  // The size is part of the key, so one id can have several pictures waiting and the whole map is
  // searched.
  for (auto pending = FPending.begin(); pending != FPending.end();) {
    if (std::get<0>(pending->first) == uint8_t(group) && std::get<1>(pending->first) == id) {
      pending = FPending.erase(pending);
      dropped = true;
    } else {
      ++pending;
    }
  }
  const bool freed = FFile.Delete(group, id);
  return freed || dropped;
}

bool TBesideBitmapCache::Clear() {
  std::lock_guard lock(FLock);
  FPending.clear();
  return FFile.Clear();
}

void RegisterBesideBitmapCacheTypes() {
  TTypesRegistry::Add<IBitmapCache, TBesideBitmapCache>().AsSingleton();
}
