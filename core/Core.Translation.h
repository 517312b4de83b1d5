#pragma once
// The translation table of one language file (".lng"): translated texts by context and by
// the hash of their English text. A damaged file gives what could be read and a warning.
// Load only checks the header and maps the file; the entries are copied or inflated out of
// the mapping and indexed on the first question, once, so that start-up does not wait for
// them. The mapping is let go once the table owns its bytes.

#include "core/Core.Stream.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class QFile;

// Contexts tried in order: a form's or frame's, the presets', the global one (0).
using TTranslationSources = std::vector<uint32_t>;

inline constexpr uint32_t GlobalTranslationContext = 0;
inline constexpr uint32_t PresetTranslationContext = 0xFFFFFFFF;

class TTranslation {
public:
  // Offsets and sizes of the file layout.
  static constexpr int32_t HeaderSize = 940;
  static constexpr int32_t CodeOffset = 8;
  // The description of the language: a record of 923 bytes from offset 12, UTF-16 texts
  // of a fixed number of code units ending at the first NUL, then the creation date, the
  // version's four numbers and the official flag.
  static constexpr int32_t AuthorOffset = 12;
  static constexpr int32_t AuthorLength = 100;
  static constexpr int32_t LanguageOffset = 212;
  static constexpr int32_t LanguageLength = 100;
  static constexpr int32_t CommentOffset = 412;
  static constexpr int32_t CommentLength = 255;
  static constexpr int32_t CreatedDayOffset = 922;
  static constexpr int32_t CreatedMonthOffset = 923;
  static constexpr int32_t CreatedYearOffset = 924;
  static constexpr int32_t VersionOffset = 926;
  static constexpr int32_t OfficialOffset = 934;
  // Everything before the entry count: what a list of languages reads.
  static constexpr int32_t DescriptionSize = 935;
  static constexpr int32_t CountOffset = 935;
  static constexpr int32_t FlagOffset = 939;
  // Inflated entries beyond this are dropped: no language holds nearly as much text.
  static constexpr int64_t MaxInflatedSize = 64 * 1024 * 1024;

  // A language file: false when it is missing or its header is refused.
  bool Load(const QString& fileName);
  bool Load(TStream& stream);
  // Empties the table, then reads the file's header and keeps its bytes; the code keeps its
  // value unless the header carries one. True when the header is sound and the count is
  // above 0, whether or not the entries after it turn out whole. Raw data passed in must
  // outlive the table, as QByteArray::fromRawData asks of every copy.
  bool Load(const QByteArray& data);

  // The translation in the first of the sources that holds the text, else the text. Safe
  // to call from several threads at once, but not during Load.
  QString Translate(const TTranslationSources& sources, const QString& text) const;
  // The language code (a Windows locale identifier) of the file read, -1 before any.
  int32_t Code() const { return FCode; }
  // The number of translations held.
  int64_t Count() const;

private:
  // Where one translation lies in FBytes, under its context and the hash of its English text.
  struct TEntry {
    uint32_t Context = 0;
    uint32_t Length = 0;  // UTF-16 code units
    uint64_t Hash = 0;
    qsizetype Offset = 0;
  };
  // What Load accepted, indexed on the first question.
  struct TTable {
    // The file's bytes, then the inflated entries, kept whole: a translation becomes a
    // string only when it is asked for, so a language allocates nothing per text.
    QByteArray Bytes;
    // The open file whose mapping Bytes points into, until the first question.
    std::shared_ptr<QFile> Mapped;
    qsizetype EntriesAt = 0;
    int32_t Count = 0;
    bool Compressed = false;
    // Sorted by context and hash, one entry per key.
    std::vector<TEntry> Entries;
    // Open addressing over Entries by context and hash: indices, NoSlot where empty. Its size
    // is a power of two at least twice the entries', so a probe soon meets an empty slot.
    std::vector<uint32_t> Slots;
  };
  static constexpr uint32_t NoSlot = 0xFFFFFFFF;
  // Built lazily behind FIndexed, which is set once FTable is final; Load resets both.
  mutable TTable FTable;
  mutable std::mutex FIndexLock;
  mutable std::atomic<bool> FIndexed{true};
  int32_t FCode = -1;

  // The table, indexed first if that has not happened yet.
  const TTable& Indexed() const;
  // Inflates a compressed table or copies a mapped one, then indexes its entries.
  static void Index(TTable& table);
  // Indexes entries from `at` until the count or the data ends; false when the data ended first.
  static bool ReadEntries(TTable& table, qsizetype at, int32_t count);
  // Sorts the index when the file did not (our writer does), keeps the last of each key and
  // fills the slots.
  static void FinishIndex(TTable& table);
  // The entry under context and hash, or null.
  static const TEntry* Find(const TTable& table, uint32_t context, uint64_t hash);
};
