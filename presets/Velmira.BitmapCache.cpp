/*
 * Keeps PNG pictures in one open file and mirrors its records in memory. FEntries lists the
 * records, free slots included, and FIndex maps a key of group, id and size to a position in that
 * list. Initialize opens the file and fills both; adding, updating and deleting then change the
 * file and the lists together. Deleting marks a slot free without moving anything, and a later add
 * may reuse it. FFile is null while no file is usable, and lookups and changes then report
 * failure.
 */
#include "presets/Velmira.BitmapCache.h"

#include <QFileInfo>

#include <algorithm>

TBitmapCache::TBitmapCache(std::shared_ptr<IPreviewImaging> imaging) : FImaging(std::move(imaging)) {}

TBitmapCache::TKey TBitmapCache::KeyOf(const TBitmapCacheEntry& entry) {
  return {uint8_t(entry.Group), entry.ID, entry.Width, entry.Height};
}

// Returns true even when the file cannot be opened; FFile then stays null and the cache holds
// nothing.
bool TBitmapCache::Initialize(const QString& fileName) {
  FFile.reset();
  FEntries.clear();
  FIndex.clear();
  auto file = std::make_unique<QFile>(fileName);
  if (!file->exists()) {
    if (!file->open(QIODevice::WriteOnly))
      return true;
    file->write(BitmapCacheFile::FreshHeader());
    file->close();
  }
  // A file marked read-only would fail the ReadWrite open below, so the owner's write permission
  // is added first.
  file->setPermissions(file->permissions() | QFileDevice::WriteOwner);
  if (!file->open(QIODevice::ReadWrite))
    return true;
  FFile = std::move(file);
  // A file just created has flag 1 and so also goes through Reset, which writes the same header
  // again.
  if (FFile->size() < BitmapCacheFile::HeaderSize || !BitmapCacheFile::IsUsedHeader(FFile->read(8)))
    Reset();
  else
    ReadRecords();
  return true;
}

void TBitmapCache::ReadRecords() {
  // A record that does not fit, or names no group, ends the file: what follows cannot be
  // trusted (a cut file, or a crash while a record was written).
  const int64_t fileSize = FFile->size();
  int64_t position = BitmapCacheFile::HeaderSize;
  // A header at 8 with slot size 100 puts the data at 33 and the next header at 133. Even an empty
  // slot moves the position on by 25, so the loop ends.
  while (position < fileSize) {
    if (!FFile->seek(position))
      break;
    const std::optional<TBitmapCacheEntryHeader> header =
        TBitmapCacheEntryHeader::Decode(FFile->read(BitmapCacheFile::EntryHeaderSize));
    const int64_t slot = position + BitmapCacheFile::EntryHeaderSize;
    if (!header || slot + int64_t(header->Size) > fileSize)
      break;
    TBitmapCacheEntry entry{header->Group, header->ID, header->Width, header->Height, header->Size, uint64_t(slot)};
    // The size of FEntries is the position this entry is about to get. If a key occurs twice,
    // emplace keeps the first record in the index.
    if (entry.Group != TBitmapCacheGroup::Deleted)
      FIndex.emplace(KeyOf(entry), FEntries.size());
    FEntries.push_back(entry);
    position = slot + int64_t(header->Size);
  }
  // The unreadable tail is cut off because new records are appended at the end of the file, and
  // reading has to be able to reach them.
  if (position < fileSize && !FFile->resize(position)) {
    FEntries.clear();
    FIndex.clear();
    Reset();
  }
}

// Needs an open file. If the empty file cannot be written, FFile is dropped and the cache goes on
// without one.
void TBitmapCache::Reset() {
  FEntries.clear();
  FIndex.clear();
  if (!FFile->resize(0) || !WriteAt(0, BitmapCacheFile::FreshHeader()) || !FFile->flush())
    FFile.reset();
}

bool TBitmapCache::WriteAt(int64_t offset, const QByteArray& bytes) {
  if (!FFile->seek(offset))
    return false;
  // A write may take fewer bytes than it was given, so the loop goes on from what was really
  // written.
  for (int64_t done = 0; done < bytes.size();) {
    const int64_t count = std::min<int64_t>(BlockSize, bytes.size() - done);
    const int64_t written = FFile->write(bytes.constData() + done, count);
    if (written <= 0)
      return false;
    done += written;
  }
  return true;
}

bool TBitmapCache::WriteHeaderOf(const TBitmapCacheEntry& entry) {
  const TBitmapCacheEntryHeader header{entry.Group, entry.ID, entry.Width, entry.Height, entry.Size};
  // StreamPos points at the data, and the header lies 25 bytes before it: data at 33 means a
  // header at 8.
  return WriteAt(int64_t(entry.StreamPos) - BitmapCacheFile::EntryHeaderSize, header.Encode());
}

// Gives a position in FEntries, or -1 for no match and for sizes out of range.
int64_t TBitmapCache::Find(TBitmapCacheGroup group, const QUuid& id, QSize size) const {
  if (group == TBitmapCacheGroup::Deleted || size.width() < 0 || size.height() < 0 || size.width() > MaxSide ||
      size.height() > MaxSide)
    return -1;
  const auto found = FIndex.find(TKey{uint8_t(group), id, size.width(), size.height()});
  return found == FIndex.end() ? -1 : int64_t(found->second);
}

bool TBitmapCache::Exists(TBitmapCacheGroup group, const QUuid& id, QSize size) const {
  return FFile && Find(group, id, size) >= 0;
}

bool TBitmapCache::Storable(TBitmapCacheGroup group, const TPresetPreviewBitmap& bitmap) {
  return group != TBitmapCacheGroup::Deleted && !bitmap.IsEmpty() && bitmap.Width <= MaxSide &&
         bitmap.Height <= MaxSide;
}

bool TBitmapCache::Add(TBitmapCacheGroup group, const QUuid& id, const TPresetPreviewBitmap& bitmap) {
  if (!Storable(group, bitmap) || !FFile)
    return false;
  const QSize size(bitmap.Width, bitmap.Height);
  if (Exists(group, id, size))
    return Update(group, id, bitmap);
  return AddEncoded(group, id, size, FImaging->EncodePng(bitmap));
}

bool TBitmapCache::AddEncoded(TBitmapCacheGroup group, const QUuid& id, QSize size, const QByteArray& png) {
  // These checks are repeated here because encoded pictures can also arrive directly, without
  // passing through Add.
  if (group == TBitmapCacheGroup::Deleted || !FFile || png.isEmpty() || size.isEmpty() || size.width() > MaxSide ||
      size.height() > MaxSide)
    return false;
  if (Exists(group, id, size))
    return UpdateEncoded(group, id, size, png);
  const uint32_t length = uint32_t(png.size());
  // Takes the first free slot that is large enough, not the best fitting one.
  const auto slot = std::find_if(FEntries.begin(), FEntries.end(), [&](const TBitmapCacheEntry& entry) {
    return entry.Group == TBitmapCacheGroup::Deleted && entry.Size >= length;
  });
  TBitmapCacheEntry entry{group, id, uint16_t(size.width()), uint16_t(size.height()), length, 0};
  if (slot != FEntries.end()) {
    // The slot keeps its full size. A PNG of 300 bytes in a slot of 500 still records 500, or
    // reading would look for the next header 200 bytes too early.
    entry.Size = slot->Size;
    entry.StreamPos = slot->StreamPos;
  } else {
    // In a file of 8 bytes the header goes to 8 and the data to 33.
    entry.StreamPos = uint64_t(FFile->size() + BitmapCacheFile::EntryHeaderSize);
  }
  // The slot is written as a free one first and named only once its data is in place, so that a
  // record cut short reads as a free slot (or past the end, where reading stops) after a crash.
  TBitmapCacheEntry pending = entry;
  pending.Group = TBitmapCacheGroup::Deleted;
  if (!WriteHeaderOf(pending) || !WriteAt(int64_t(entry.StreamPos), png) || !WriteHeaderOf(entry))
    return false;
  // Flag 0 marks the file as holding records; with the flag still 1 the next Initialize would
  // reset it.
  if (!WriteAt(BitmapCacheFile::FlagOffset, QByteArray(1, '\0')))
    return false;
  FFile->flush();
  size_t index = FEntries.size();
  if (slot != FEntries.end()) {
    index = size_t(slot - FEntries.begin());
    FEntries[index] = entry;
  } else {
    FEntries.push_back(entry);
  }
  FIndex.emplace(KeyOf(entry), index);
  return true;
}

bool TBitmapCache::Update(TBitmapCacheGroup group, const QUuid& id, const TPresetPreviewBitmap& bitmap) {
  if (group == TBitmapCacheGroup::Deleted || bitmap.IsEmpty() || !FFile)
    return false;
  const QSize size(bitmap.Width, bitmap.Height);
  // Looked up before encoding, so that no PNG is made for a picture that is not there.
  if (Find(group, id, size) < 0)
    return false;
  return UpdateEncoded(group, id, size, FImaging->EncodePng(bitmap));
}

bool TBitmapCache::UpdateEncoded(TBitmapCacheGroup group, const QUuid& id, QSize size, const QByteArray& png) {
  if (group == TBitmapCacheGroup::Deleted || !FFile || png.isEmpty())
    return false;
  const int64_t index = Find(group, id, size);
  if (index < 0)
    return false;
  const TBitmapCacheEntry entry = FEntries[size_t(index)];
  if (uint32_t(png.size()) > entry.Size) {
    Delete(group, id);
    return AddEncoded(group, id, size, png);
  }
  // The new PNG fits the old slot, so position and slot size stay as they are and the header needs
  // no rewriting.
  const bool written = WriteAt(int64_t(entry.StreamPos), png);
  FFile->flush();
  return written;
}

void TBitmapCache::Free(size_t index) {
  TBitmapCacheEntry& entry = FEntries[index];
  // The key contains the group, so the index must be searched before the group changes. The
  // position is compared because a duplicate record may share the key while the index points at
  // another one.
  const auto indexed = FIndex.find(KeyOf(entry));
  if (indexed != FIndex.end() && indexed->second == index)
    FIndex.erase(indexed);
  // The entry stays in FEntries as a free slot; erasing it would shift the positions stored in
  // FIndex.
  entry.Group = TBitmapCacheGroup::Deleted;
  WriteHeaderOf(entry);
}

bool TBitmapCache::Delete(TBitmapCacheGroup group, const QUuid& id) {
  if (group == TBitmapCacheGroup::Deleted || !FFile)
    return false;
  bool freed = false;
  // Goes through all entries, since an id can have a record for each of several sizes.
  for (size_t index = 0; index < FEntries.size(); ++index)
    if (FEntries[index].Group == group && FEntries[index].ID == id) {
      Free(index);
      freed = true;
    }
  FFile->flush();
  return freed;
}

std::optional<TPresetPreviewBitmap> TBitmapCache::Get(TBitmapCacheGroup group, const QUuid& id, QSize size) {
  const int64_t index = FFile ? Find(group, id, size) : -1;
  if (index < 0)
    return std::nullopt;
  const TBitmapCacheEntry& entry = FEntries[size_t(index)];
  TPresetPreviewBitmap bitmap;
  // Reads the whole slot, which can be longer than the PNG in it when the slot was reused.
  if (FFile->seek(int64_t(entry.StreamPos)))
    bitmap = FImaging->Decode(FFile->read(entry.Size));
  if (bitmap.Width != entry.Width || bitmap.Height != entry.Height || bitmap.IsEmpty()) {
    // A picture that no longer decodes, or not to its record's size, is as good as absent.
    Free(size_t(index));
    FFile->flush();
    return std::nullopt;
  }
  return bitmap;
}

bool TBitmapCache::Clear() {
  FEntries.clear();
  FIndex.clear();
  // Without a file there is only the memory to empty, and that still counts as success.
  if (FFile)
    Reset();
  return true;
}
