/*
 * Loads a language file and answers translations by context and the hash of the English text.
 * Loading checks only the header and keeps the bytes; the first Translate or Count makes Indexed
 * inflate, parse, sort and hash the entries. FTable holds both stages and FIndexed tells which one
 * is current. Concurrent lookups are coordinated by FIndexLock, but Load replaces the table
 * without taking it, so no lookup may run during a load.
 */
#include "core/Core.Translation.h"

#include "core/Core.Logging.h"
#include "core/Core.Translation.Hash.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace {
template <class T>
T ReadLE(const QByteArray& data, qsizetype at) {
  return qFromLittleEndian<T>(data.constData() + at);
}

// Inflates a zlib stream up to `limit` bytes, straight into the result, which grows by
// doubling; what came out before damage or the limit is kept, and `complete` tells whether
// the stream ended soundly within the limit.
QByteArray Inflate(const char* data, qsizetype size, int64_t limit, bool& complete) {
  QByteArray out;
  z_stream stream{};
  complete = false;
  if (inflateInit(&stream) != Z_OK)
    return out;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
  stream.avail_in = static_cast<uInt>(std::min<qsizetype>(size, UINT32_MAX));
  // The first guess is four times the input, at least 64 KiB and at most the limit: 10 KiB of
  // input starts with 64 KiB, 100 KiB with 400 KiB.
  out.resize(qsizetype(std::min<int64_t>(limit, std::max<int64_t>(64 * 1024, int64_t(size) * 4))));
  int status = Z_OK;
  while (status == Z_OK) {
    if (qsizetype(stream.total_out) == out.size()) {
      if (out.size() >= limit)
        break;
      out.resize(qsizetype(std::min<int64_t>(limit, int64_t(out.size()) * 2)));
    }
    // Set anew in each round, because the resize may have moved the buffer.
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
    stream.avail_out = static_cast<uInt>(std::min<qsizetype>(out.size() - qsizetype(stream.total_out), UINT32_MAX));
    status = inflate(&stream, Z_NO_FLUSH);
    if (status == Z_BUF_ERROR && stream.avail_in == 0)
      break;  // the data ended inside the stream
  }
  complete = status == Z_STREAM_END;
  out.truncate(qsizetype(stream.total_out));
  inflateEnd(&stream);
  return out;
}
}  // namespace

bool TTranslation::Load(const QString& fileName) {
  auto file = std::make_shared<QFile>(fileName);
  if (!file->exists())
    return false;
  if (!file->open(QIODevice::ReadOnly)) {
    TLog<TTranslation>::Warning("Cannot read language file %s: %s", fileName, file->errorString());
    return false;
  }
  // A compressed file cannot inflate past the cap, nor a plain one hold more.
  const qsizetype size = qsizetype(std::clamp<qint64>(file->size(), 0, MaxInflatedSize + HeaderSize));
  if (const uchar* view = size > 0 ? file->map(0, size) : nullptr) {
    // fromRawData does not copy, so the table's bytes lie in the mapping, which lasts only as long
    // as the QFile object. A failed load leaves an empty table, and the file may go.
    if (!Load(QByteArray::fromRawData(reinterpret_cast<const char*>(view), size)))
      return false;
    // Has to follow the load, which resets FTable and would drop the file while the bytes still
    // point into its mapping.
    FTable.Mapped = std::move(file);
    return true;
  }
  // Where the file cannot be mapped, it is read whole, into a buffer of its own size.
  QByteArray data(size, Qt::Uninitialized);
  // A failed read answers -1 and becomes an empty array, which the load then refuses.
  data.truncate(qsizetype(std::max<qint64>(0, file->read(data.data(), data.size()))));
  return Load(data);
}

bool TTranslation::Load(TStream& stream) {
  const int64_t left = std::clamp<int64_t>(stream.Size() - stream.Position(), 0, MaxInflatedSize + HeaderSize);
  QByteArray data(qsizetype(left), '\0');
  data.resize(qsizetype(stream.Read(data.data(), left)));
  return Load(data);
}

bool TTranslation::Load(const QByteArray& data) {
  // Set first, with an empty table, so that every early return below leaves an object that has
  // nothing to index and answers the English texts. Only the last step marks the table as waiting.
  FIndexed.store(true, std::memory_order_relaxed);
  FTable = TTable();
  if (data.size() < CodeOffset || !data.startsWith("VLF\r"))
    return false;
  if (data.size() < HeaderSize) {
    // The code is taken even from a cut header if its four bytes are there; without the magic,
    // FCode keeps its earlier value.
    if (data.size() >= CodeOffset + 4)
      FCode = ReadLE<int32_t>(data, CodeOffset);
    TLog<TTranslation>::Warning("The language file ends inside its header");
    return false;
  }
  FCode = ReadLE<int32_t>(data, CodeOffset);
  const int32_t count = ReadLE<int32_t>(data, CountOffset);
  if (count < 0) {
    TLog<TTranslation>::Warning("The language file gives a negative entry count %d", count);
    return false;
  }
  if (count == 0)
    return false;
  FTable.Bytes = data;
  FTable.EntriesAt = HeaderSize;
  FTable.Count = count;
  FTable.Compressed = data.at(FlagOffset) != 0;
  // Stored last, with release, so that a thread that sees false also sees the filled table.
  FIndexed.store(false, std::memory_order_release);
  return true;
}

const TTranslation::TTable& TTranslation::Indexed() const {
  if (!FIndexed.load(std::memory_order_acquire)) {
    const std::lock_guard lock(FIndexLock);
    // Tested again under the lock, since another thread may have built the index while this one
    // waited.
    if (!FIndexed.load(std::memory_order_relaxed)) {
      // Lookups never fail: a table that cannot be read leaves the English texts.
      try {
        Index(FTable);
      } catch (const std::exception& e) {
        TLog<TTranslation>::Warning(e, "Failed to read the language file's entries");
        // Drops whatever a failed Index left half built, before the table is published.
        FTable = TTable();
      }
      // Published only after the table is final: a reader that sees true takes no lock and uses
      // FTable directly.
      FIndexed.store(true, std::memory_order_release);
    }
  }
  return FTable;
}

void TTranslation::Index(TTable& table) {
  if (table.Compressed) {
    bool complete = false;
    // The inflated bytes start with the first entry, hence the offset 0 below. Damage only warns,
    // because the entries before it are still usable.
    table.Bytes = Inflate(table.Bytes.constData() + table.EntriesAt, table.Bytes.size() - table.EntriesAt,
                          MaxInflatedSize, complete);
    table.EntriesAt = 0;
    table.Compressed = false;
    if (!complete)
      TLog<TTranslation>::Warning("The language file's compressed entries are damaged or too large");
  } else if (table.Mapped) {
    // This constructor copies, unlike fromRawData, so the bytes no longer depend on the mapping.
    table.Bytes = QByteArray(table.Bytes.constData(), table.Bytes.size());
  }
  // Releases the file, which is possible only now that the bytes are the table's own.
  table.Mapped.reset();
  ReadEntries(table, table.EntriesAt, table.Count);
  FinishIndex(table);
}

bool TTranslation::ReadEntries(TTable& table, qsizetype at, int32_t count) {
  constexpr qsizetype FixedSize = 4 + 8 + 2;
  const QByteArray& bytes = table.Bytes;
  // Counts come from the file: reserve no more than the bytes can hold.
  table.Entries.reserve(size_t(std::min<qsizetype>(count, (bytes.size() - at) / FixedSize)));
  for (int32_t i = 0; i < count; ++i) {
    // Both size checks come before the access they guard, and the entries read so far are kept.
    // For an entry at 0 with 5 units, the text starts at 14 and the next entry at 24.
    if (bytes.size() - at < FixedSize) {
      TLog<TTranslation>::Warning("The language file ends after %d of %d entries", i, count);
      return false;
    }
    TEntry entry;
    entry.Context = ReadLE<uint32_t>(bytes, at);
    entry.Hash = ReadLE<uint64_t>(bytes, at + 4);
    entry.Length = ReadLE<uint16_t>(bytes, at + 12);
    entry.Offset = at + FixedSize;
    if (bytes.size() - entry.Offset < 2 * qsizetype(entry.Length)) {
      TLog<TTranslation>::Warning("The language file ends after %d of %d entries", i, count);
      return false;
    }
    at = entry.Offset + 2 * qsizetype(entry.Length);
    table.Entries.push_back(entry);
  }
  return true;
}

namespace {
bool KeyLess(uint32_t contextA, uint64_t hashA, uint32_t contextB, uint64_t hashB) {
  return contextA != contextB ? contextA < contextB : hashA < hashB;
}

// The text's hash is already well mixed; the context is spread over the high bits it lacks
// in a small table.
size_t SlotOf(uint32_t context, uint64_t hash, size_t mask) {
  // The mask works as a remainder only because the table size is a power of two. FinishIndex and
  // Find must use the same function, or stored entries become unreachable.
  return size_t((hash ^ (uint64_t(context) * 0x9E3779B97F4A7C15ULL)) >> 17) & mask;
}
}  // namespace

void TTranslation::FinishIndex(TTable& table) {
  std::vector<TEntry>& entries = table.Entries;
  const auto less = [](const TEntry& a, const TEntry& b) { return KeyLess(a.Context, a.Hash, b.Context, b.Hash); };
  // Stable, so that of two entries with one key the file's later one stays last.
  if (!std::is_sorted(entries.begin(), entries.end(), less))
    std::stable_sort(entries.begin(), entries.end(), less);
  // A later duplicate wins: keep the last entry of each run of equal keys.
  auto out = entries.begin();
  // Compacts in place, as out never passes it. Keys A, A, B keep the second A, whose successor is
  // greater, and B, which is last.
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    const auto next = it + 1;
    if (next == entries.end() || less(*it, *next))
      *out++ = *it;
  }
  entries.erase(out, entries.end());
  if (entries.empty())
    return;
  // At least twice as many slots as entries, so 100 entries get 256. The free slots keep the probe
  // runs short and make sure that an unsuccessful search ends.
  size_t size = 16;
  while (size < 2 * entries.size())
    size *= 2;
  table.Slots.assign(size, NoSlot);
  for (size_t i = 0; i < entries.size(); ++i) {
    size_t slot = SlotOf(entries[i].Context, entries[i].Hash, size - 1);
    // A taken slot sends the entry to the next one, wrapping at the end; Find walks the same way
    // and stops at the first free slot.
    while (table.Slots[slot] != NoSlot)
      slot = (slot + 1) & (size - 1);
    table.Slots[slot] = uint32_t(i);
  }
}

// Needs a table with slots: with none, the mask would wrap to the largest size_t and the first
// access would be out of range. Translate returns before the call when there are no entries.
const TTranslation::TEntry* TTranslation::Find(const TTable& table, uint32_t context, uint64_t hash) {
  const size_t mask = table.Slots.size() - 1;
  for (size_t slot = SlotOf(context, hash, mask);; slot = (slot + 1) & mask) {
    const uint32_t index = table.Slots[slot];
    if (index == NoSlot)
      return nullptr;
    const TEntry& entry = table.Entries[index];
    if (entry.Hash == hash && entry.Context == context)
      return &entry;
  }
}

QString TTranslation::Translate(const TTranslationSources& sources, const QString& text) const {
  if (text.isEmpty() || sources.empty())
    return text;
  const TTable& table = Indexed();
  if (table.Entries.empty())
    return text;
  const uint64_t hash = XXHash64(text);
  // The order of the sources is their priority: the first context that has the text decides, even
  // if its translation is empty. The hash does not depend on the context, so one computation
  // serves all.
  for (const uint32_t source : sources) {
    const TEntry* found = Find(table, source, hash);
    if (!found)
      continue;
    QString translation(qsizetype(found->Length), Qt::Uninitialized);
    // Copies the units out and swaps them where needed, so the result does not refer to the
    // table's bytes.
    qFromLittleEndian<uint16_t>(table.Bytes.constData() + found->Offset, translation.size(), translation.data());
    return translation;
  }
  return text;
}

// Forces the index to be built and counts distinct keys, which can be fewer than the header's
// count after duplicates or a cut file.
int64_t TTranslation::Count() const { return int64_t(Indexed().Entries.size()); }
