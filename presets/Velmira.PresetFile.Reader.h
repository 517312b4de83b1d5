#pragma once
// Reads preset files of one kind: checks the header, lists the live entries and reads one
// entry's data on demand. Sizes are checked in 64 bits against the bytes left before anything
// is allocated; a damaged entry ends the listing, and the entries before it stay listed.

#include "core/Core.FileStream.h"
#include "core/Core.Logging.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"
#include "presets/Velmira.PresetFile.h"
#include "presets/Velmira.PresetIds.h"

#include <QFileInfo>

#include <initializer_list>
#include <type_traits>
#include <vector>

// Whether a listed entry may be handed out; a kind without the test takes every one.
template <class TTraits>
bool IsUsablePresetEntry(const typename TTraits::TRecord& record, const QString& name) {
  if constexpr (requires { TTraits::Usable(record); }) {
    if (!TTraits::Usable(record)) {
      TLog<TTraits>::Warning(QStringLiteral("The preset \"%1\" %2 cannot be used and is skipped")
                                 .arg(name, PresetIdToText(record.ID)));
      return false;
    }
  }
  return true;
}

// How many bytes of a kind's entry head come before its name field: all of them when the head
// comes first, none when the name does, or the kind's own split (an id, the name, then sizes).
template <class TTraits>
constexpr int64_t PresetHeadBytesBeforeName() {
  if constexpr (requires { TTraits::HeadBytesBeforeName; })
    return TTraits::HeadBytesBeforeName;
  else
    return TTraits::NameFirst ? 0 : TTraits::HeadSize;
}

// An entry's fixed part (head and name field, in the kind's order) as its head bytes alone.
template <class TTraits>
QByteArray PresetHeadBytes(const QByteArray& fixed) {
  constexpr int64_t before = PresetHeadBytesBeforeName<TTraits>();
  if constexpr (before == 0)
    return fixed.mid(qsizetype(PresetNameFieldSize));
  else if constexpr (before == TTraits::HeadSize)
    return fixed.left(qsizetype(TTraits::HeadSize));
  else
    return fixed.left(qsizetype(before)) + fixed.mid(qsizetype(before + PresetNameFieldSize));
}

// Walks the counted entries behind the header of stream: every complete entry into all (when
// given), the live ones as records into live (when given). Stops at the first damaged entry.
// Raises only what the stream raises.
//
// A kind whose data length does not follow from its head walks its data itself:
//   WalkData(stream, available, record, decode) reads the data from the data position, never
//   more than available bytes, decodes it into the record when decode is set, and answers
//   {length, damage}.
template <class TTraits>
TPresetFileWalk WalkPresetFile(TStream& stream, int32_t count, std::vector<TPresetFileEntry>* all,
                               std::vector<typename TTraits::TRecord>* live) {
  TPresetFileWalk walk;
  if (count < 0) {
    walk.Damage = TPresetFileDamage::Cut;
    return walk;
  }
  constexpr int64_t fixed = TTraits::HeadSize + PresetNameFieldSize;
  constexpr int64_t before = PresetHeadBytesBeforeName<TTraits>();
  constexpr bool walksData = requires(typename TTraits::TRecord& record) { TTraits::WalkData(stream, int64_t(), record, true); };
  // The walk reads on through small data instead of seeking over it: a seek drops the file's
  // read-ahead, and each entry's head is parsed from memory rather than field by field from
  // the file.
  constexpr int64_t MaxSkipRead = 65536;
  const int64_t size = stream.Size();
  int64_t position = PresetFileHeaderSize;
  stream.SetPosition(position);
  QByteArray head(qsizetype(fixed), Qt::Uninitialized);
  std::vector<char> skipped;
  for (int32_t i = 0; i < count; ++i) {
    if (size - position < fixed) {
      walk.Damage = TPresetFileDamage::Cut;
      break;
    }
    stream.ReadBuffer(head.data(), fixed);
    typename TTraits::TRecord record;
    QString name;
    int64_t length;
    if constexpr (before == 0 || before == TTraits::HeadSize) {
      TMemoryStream fields(QByteArray::fromRawData(head.constData(), head.size()));
      TStreamHelper helper(fields);
      if constexpr (before == 0) {
        name = ReadPresetNameField(helper);
        length = TTraits::ReadHead(helper, record);
      } else {
        length = TTraits::ReadHead(helper, record);
        name = ReadPresetNameField(helper);
      }
    } else {
      TMemoryStream headFields(PresetHeadBytes<TTraits>(head));
      TStreamHelper headHelper(headFields);
      length = TTraits::ReadHead(headHelper, record);
      TMemoryStream nameField(QByteArray::fromRawData(head.constData() + before, qsizetype(PresetNameFieldSize)));
      TStreamHelper nameHelper(nameField);
      name = ReadPresetNameField(nameHelper);
    }
    const int64_t data = position + fixed;
    if constexpr (walksData) {
      if (length >= 0) {
        const TPresetDataWalk walked = TTraits::WalkData(stream, size - data, record, live != nullptr);
        if (walked.Damage != TPresetFileDamage::None) {
          walk.Damage = walked.Damage;
          break;
        }
        length = walked.Length;
      }
    }
    if (length < 0 || data + length > PresetFileMaxEnd) {
      walk.Damage = TPresetFileDamage::Refused;
      break;
    }
    if (size - data < length) {
      walk.Damage = TPresetFileDamage::Cut;
      break;
    }
    position = data + length;
    if constexpr (walksData) {
      // The kind's walk has read the data.
    } else if constexpr (requires(const QByteArray& bytes) { TTraits::ReadEntryData(record, bytes); }) {
      skipped.resize(size_t(length));
      stream.ReadBuffer(skipped.data(), length);
      TTraits::ReadEntryData(record, QByteArray::fromRawData(skipped.data(), qsizetype(length)));
    } else if (length <= MaxSkipRead) {
      skipped.resize(size_t(length));
      stream.ReadBuffer(skipped.data(), length);
    } else {
      stream.SetPosition(position);
    }
    if (all)
      all->push_back({position - length - fixed, data, length, record.ID, name});
    if (live && !record.ID.isNull() && IsUsablePresetEntry<TTraits>(record, name)) {
      record.Caption = std::move(name);
      record.FilePos = uint32_t(data);
      live->push_back(std::move(record));
    }
    ++walk.Complete;
  }
  walk.End = position;
  return walk;
}

template <class TTraits>
class TPresetFileReader {
public:
  using TRecord = typename TTraits::TRecord;
  using TData = typename TTraits::TData;

  // Reads stream, which the caller keeps and frees.
  explicit TPresetFileReader(TStream* stream) : FStream(stream) {}

  // True when the header of the current version checked and the entries were listed; the
  // entries before a damaged one are listed too (Damage tells).
  bool ReadFile() {
    FItems.clear();
    FDamage = TPresetFileDamage::None;
    if (!FStream || FStream->Size() <= PresetFileHeaderSize)
      return false;
    const QByteArray header = TPresetFileHeader::Read(*FStream);
    if (!TPresetFileHeader::Check(header, TTraits::Magic, TTraits::Version))
      return false;
    FDamage = WalkPresetFile<TTraits>(*FStream, TPresetFileHeader::Count(header), nullptr, &FItems).Damage;
    return true;
  }

  int32_t Count() const { return int32_t(FItems.size()); }
  const std::vector<TRecord>& Items() const { return FItems; }
  TPresetFileDamage Damage() const { return FDamage; }

  // The entry's data; zero-filled when it cannot be read, empty for a record without sizes. A
  // member template, so that an explicit instantiation of the reader for a kind without entry
  // data leaves it out (clang 14 instantiates a constrained member's body regardless).
  template <class T = TTraits>
  static typename T::TData ReadItemData(const TRecord& item, TStream& stream)
    requires requires(typename T::TData& data) { T::CreateData(item); T::Bytes(data); }
  {
    typename T::TData data = T::CreateData(item);
    if (item.FilePos == 0 || T::ByteCount(data) == 0)
      return data;
    try {
      stream.SetPosition(item.FilePos);
      stream.ReadBuffer(T::Bytes(data), T::ByteCount(data));
    } catch (const EVelmiraError&) {
      std::fill_n(T::Bytes(data), T::ByteCount(data), uint8_t(0));
    }
    return data;
  }

  // Whether the file on disk carries the kind's header of the current version.
  static bool IsValid(const QString& fileName) { return IsValid(fileName, {TTraits::Version}); }
  // Whether it carries the kind's header of one of versions.
  static bool IsValid(const QString& fileName, std::initializer_list<uint8_t> versions) {
    if (!QFileInfo(fileName).isFile())
      return false;
    try {
      TFileStream stream(fileName, TFileMode::Read);
      const QByteArray header = TPresetFileHeader::Read(stream);
      for (const uint8_t version : versions)
        if (TPresetFileHeader::Check(header, TTraits::Magic, version))
          return true;
    } catch (const EStreamError&) {
    }
    return false;
  }

private:
  TStream* FStream;
  std::vector<TRecord> FItems;
  TPresetFileDamage FDamage = TPresetFileDamage::None;
};
