#pragma once
// Edits preset files of one kind in place: rename and delete an entry, append one, rewrite the
// names and ids of all, and migrate files of older versions. Each in-place step is ordered so
// that a crash or a failed write leaves a file that reads as before or with the step done:
// an appended entry is written and synced before the count that makes it visible, a deletion
// zeroes the id before it blanks the name. Creating a file and migrating one replace it
// atomically instead (core/Core.AtomicFile).

#include "core/Core.AtomicFile.h"
#include "core/Core.FileStream.h"
#include "core/Core.MemoryStream.h"
#include "presets/Velmira.PresetFile.Reader.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <memory>

// What a kind's Insert writes: its own insert record, or the data itself.
template <class TTraits>
struct TPresetInsertDataFor {
  using Type = typename TTraits::TData;
};
template <class TTraits>
  requires requires { typename TTraits::TInsertData; }
struct TPresetInsertDataFor<TTraits> {
  using Type = typename TTraits::TInsertData;
};

// Whether a kind appends entries through Insert; a kind whose items come only from files has no
// Insert.
template <class TTraits>
concept CPresetFileInsertable = requires(const typename TPresetInsertDataFor<TTraits>::Type& data) { TTraits::Fits(data); };

// Called by Fit for every entry, deleted ones too; may change the name and the id.
using TPresetFitProc = std::function<void(QString& name, QUuid& id)>;

// A preset file open for editing in place: reads at positions, writes each field with one call
// of the atomic-file calls and syncs when asked. A missing file is not opened.
class TPresetFileEdit : public TStream {
public:
  // Raises EFileOpenError when the file exists but cannot be opened for reading and writing.
  explicit TPresetFileEdit(const QString& fileName);
  ~TPresetFileEdit() override;
  TPresetFileEdit(const TPresetFileEdit&) = delete;
  TPresetFileEdit& operator=(const TPresetFileEdit&) = delete;

  bool IsOpen() const { return FFd >= 0; }
  const QString& FileName() const { return FFileName; }

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return FSize; }
  void SetSize(int64_t size) override;

  // The bytes at offset in one write; raises EStreamError naming the file unless all of them
  // were written.
  void WriteAt(int64_t offset, const QByteArray& bytes);
  // Raises EStreamError naming the file when the data cannot be synced.
  void Sync();

private:
  QString FFileName;
  int FFd = -1;
  int64_t FSize = 0;
  int64_t FPosition = 0;
};

template <class TTraits>
class TPresetFileUpdater {
public:
  using TRecord = typename TTraits::TRecord;
  using TData = typename TTraits::TData;
  using TInsertData = typename TPresetInsertDataFor<TTraits>::Type;

  // Where an entry's name field and id lie before its data position.
  static constexpr int64_t FixedSize = TTraits::HeadSize + PresetNameFieldSize;
  static constexpr int64_t HeadBeforeName = PresetHeadBytesBeforeName<TTraits>();
  static constexpr int64_t NameOffset = FixedSize - HeadBeforeName;
  static constexpr int64_t IdOffset =
      FixedSize - (TTraits::IdOffset < HeadBeforeName ? TTraits::IdOffset : TTraits::IdOffset + PresetNameFieldSize);

  // Opens the file; a missing one comes into being at the first Insert. Raises EFileOpenError
  // when the file exists but cannot be opened.
  explicit TPresetFileUpdater(const QString& fileName) : FFileName(fileName), FFile(fileName) {}

  // Writes the name into the name field of the entry at that data position. Nothing for
  // position 0, a name that cannot be stored or a file whose header does not check.
  void Rename(uint32_t itemFilePos, const QString& newName) {
    if (!IsStorablePresetName(newName) || !IsEntry(itemFilePos))
      return;
    FFile.WriteAt(itemFilePos - NameOffset, NameField(newName));
    FFile.Sync();
  }

  // Deletes the entry at that data position: zeroes its id, then blanks its name. Nothing for
  // position 0 or a file whose header does not check.
  void Remove(uint32_t itemFilePos) {
    if (!IsEntry(itemFilePos))
      return;
    FFile.WriteAt(itemFilePos - IdOffset, QByteArray(16, '\0'));
    FFile.Sync();
    FFile.WriteAt(itemFilePos - NameOffset, QByteArray(int(PresetNameFieldSize), '\0'));
    FFile.Sync();
  }

  // Appends an entry behind the last complete counted one (cutting what follows it) and
  // counts it; the record written, or a cleared record when the id or the name is empty, the
  // data does not fit the kind, the file is not of the kind's current version, holds an
  // entry the kind refuses, or the entry would end beyond 4 GiB.
  TRecord Insert(const QUuid& id, const QString& name, const TInsertData& data)
    requires CPresetFileInsertable<TTraits>
  {
    if (id.isNull() || !IsStorablePresetName(name) || !TTraits::Fits(data))
      return TRecord();
    TRecord record = TTraits::RecordOf(id, PresetStoredName(name), data);
    const QByteArray entry = EntryBytes(record, data);
    if (!FFile.IsOpen() || FFile.Size() <= 0)
      return Create(std::move(record), entry);
    const QByteArray header = TPresetFileHeader::Read(FFile);
    if (!TPresetFileHeader::Check(header, TTraits::Magic, TTraits::Version))
      return TRecord();
    const TPresetFileWalk walk = WalkPresetFile<TTraits>(FFile, TPresetFileHeader::Count(header), nullptr, nullptr);
    const int64_t end = walk.End + entry.size();
    if (walk.Damage == TPresetFileDamage::Refused || end > PresetFileMaxEnd)
      return TRecord();
    // Bytes behind the counted entries are never shown: the entry takes their place. An entry
    // cut short, which no reader lists either, leaves the count.
    FFile.WriteAt(walk.End, entry);
    if (FFile.Size() > end)
      FFile.SetSize(end);
    FFile.Sync();
    FFile.WriteAt(0, TPresetFileHeader::Create(TTraits::Magic, TTraits::Version, walk.Complete + 1));
    FFile.Sync();
    record.FilePos = uint32_t(walk.End + TTraits::HeadSize + PresetNameFieldSize);
    return record;
  }

  // Hands every entry's name and id to fitProc and writes back what it changed. Nothing for
  // a file whose header does not check or that holds a damaged entry.
  void Fit(const TPresetFitProc& fitProc) {
    if (!fitProc || !FFile.IsOpen())
      return;
    const QByteArray header = TPresetFileHeader::Read(FFile);
    if (!TPresetFileHeader::Check(header, TTraits::Magic, TTraits::Version))
      return;
    std::vector<TPresetFileEntry> entries;
    if (WalkPresetFile<TTraits>(FFile, TPresetFileHeader::Count(header), &entries, nullptr).Damage !=
        TPresetFileDamage::None)
      return;
    bool written = false;
    for (TPresetFileEntry& entry : entries) {
      QString name = entry.Name;
      QUuid id = entry.ID;
      fitProc(name, id);
      if (id != entry.ID) {
        FFile.WriteAt(entry.DataPosition - IdOffset, IdField(id));
        written = true;
      }
      if (name != entry.Name) {
        FFile.WriteAt(entry.DataPosition - NameOffset, NameField(name));
        written = true;
      }
    }
    if (written)
      FFile.Sync();
  }

  // Rewrites a file of one of the kind's older versions in the current one, atomically: on
  // failure the file stays as it was and no temporary file is left. Nothing for a missing
  // file or one of another kind or version. Raises EPresetFileError for a damaged file and
  // the platform's errors.
  static void Migrate(const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
      return;
    TFileStream source(fileName, TFileMode::Read);
    const QByteArray header = TPresetFileHeader::Read(source);
    const auto older = std::find_if(TTraits::OlderVersions.begin(), TTraits::OlderVersions.end(), [&](uint8_t version) {
      return TPresetFileHeader::Check(header, TTraits::Magic, version);
    });
    if (older == TTraits::OlderVersions.end())
      return;
    const int32_t count = TPresetFileHeader::Count(header);
    SaveFileAtomically(fileName, [&](TStream& target) {
      const QByteArray newHeader = TPresetFileHeader::Create(TTraits::Magic, TTraits::Version, count);
      target.WriteBuffer(newHeader.constData(), newHeader.size());
      source.SetPosition(PresetFileHeaderSize);
      for (int32_t i = 0; i < count; ++i)
        MigrateEntry(*older, source, target, fileName);
    });
  }

private:
  QString FFileName;
  TPresetFileEdit FFile;

  // Whether the file checks and an entry's id and name can lie before that data position.
  bool IsEntry(uint32_t itemFilePos) {
    if (itemFilePos == 0 || !FFile.IsOpen())
      return false;
    if (!TPresetFileHeader::Check(TPresetFileHeader::Read(FFile), TTraits::Magic, TTraits::Version))
      return false;
    return int64_t(itemFilePos) - std::max(NameOffset, IdOffset) >= PresetFileHeaderSize && itemFilePos <= FFile.Size();
  }

  // A new file with this one entry, replacing an empty one.
  TRecord Create(TRecord record, const QByteArray& entry)
    requires CPresetFileInsertable<TTraits>
  {
    SaveFileAtomically(FFileName, [&](TStream& stream) {
      const QByteArray header = TPresetFileHeader::Create(TTraits::Magic, TTraits::Version, 1);
      stream.WriteBuffer(header.constData(), header.size());
      stream.WriteBuffer(entry.constData(), entry.size());
    });
    record.FilePos = uint32_t(PresetFileHeaderSize + TTraits::HeadSize + PresetNameFieldSize);
    return record;
  }

  static QByteArray EntryBytes(const TRecord& record, const TInsertData& data)
    requires CPresetFileInsertable<TTraits>
  {
    TMemoryStream stream;
    TStreamHelper helper(stream);
    if constexpr (HeadBeforeName == 0) {
      WritePresetNameField(helper, record.Caption);
      TTraits::WriteHead(helper, record);
    } else {
      static_assert(HeadBeforeName == TTraits::HeadSize, "an insertable kind writes its name before or after its head");
      TTraits::WriteHead(helper, record);
      WritePresetNameField(helper, record.Caption);
    }
    TTraits::WriteData(stream, data);
    return stream.Bytes();
  }

  static QByteArray NameField(const QString& name) {
    TMemoryStream stream;
    TStreamHelper helper(stream);
    WritePresetNameField(helper, name);
    return stream.Bytes();
  }

  static QByteArray IdField(const QUuid& id) {
    TMemoryStream stream;
    TStreamHelper(stream).WriteGUID(id);
    return stream.Bytes();
  }

  // One entry: the old head becomes the new one; the name field and the data follow
  // unchanged, copied in blocks.
  static void MigrateEntry(uint8_t version, TStream& source, TStream& target, const QString& fileName) {
    int64_t rest = 0;
    try {
      rest = TTraits::MigrateHead(version, source, target);
    } catch (const EStreamReadError&) {
      throw EPresetFileError(PresetFileDamageText(TPresetFileDamage::Cut, fileName));
    }
    if (rest < 0 || target.Position() + rest > PresetFileMaxEnd)
      throw EPresetFileError(PresetFileDamageText(TPresetFileDamage::Refused, fileName));
    if (rest > source.Size() - source.Position())
      throw EPresetFileError(PresetFileDamageText(TPresetFileDamage::Cut, fileName));
    std::vector<uint8_t> block(size_t(std::min(rest, PresetCopyBlockSize)));
    while (rest > 0) {
      const int64_t count = std::min<int64_t>(rest, int64_t(block.size()));
      source.ReadBuffer(block.data(), count);
      target.WriteBuffer(block.data(), count);
      rest -= count;
    }
  }
};
