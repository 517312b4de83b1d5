#pragma once
// The frame that every preset file kind shares: an 8-byte header (three letters, a version
// byte, a 32-bit entry count), then the counted entries back to back, each an entry head of
// the kind's size that holds the item id, a name field of 255 UTF-16LE code units and the
// entry's data. A deleted entry keeps its bytes with a zeroed id and a blank name.
//
// A kind describes itself by a traits struct that the frame's templates take:
//   TRecord, TData          the entry record the reader lists and the data an entry decodes to
//   Magic, Version          "CBR", 50; OlderVersions, the versions only Migrate reads
//   HeadSize, NameFirst     the head's size and whether the name field comes before it
//   HeadBytesBeforeName     (optional) a head split by the name field: its bytes before it
//   IdOffset                where the id lies in the head
//   ReadHead(helper, rec)   the head's fields into the record; the data length, or -1 for a
//                           head the frame refuses (sizes out of range, an unknown layout)
//   WriteHead(helper, rec)  the head of a record
//   Fits(data), RecordOf(id, name, data), WriteData(stream, data), ReadData(rec, stream)
//   MigrateHead(version, in, out)  reads an old head, writes the new one, answers the
//                           bytes (name field and data) that follow it unchanged
// and, where a kind needs them:
//   TInsertData             what Insert writes, when more than the data (made from TData)
//   TFileItem               the item class, when the kind adds operations to the frame's
//   Usable(rec, file)       false for a listed entry the library must not hand out (warned)
//   WalkData(stream, available, rec, decode)  for data whose length the head does not give:
//                           walks (and decodes) the data itself (see WalkPresetFile)
//   ReadEntryData(rec, bytes)  the entry's data bytes into the record, for kinds that keep
//                           their data in memory; DataOfRecord(rec) then gives an item's data
//   ClearRecordData(rec)    what deleting an entry empties of its record
//   the library's constants (folder, user file, pattern, session key, default id, messages)

#include "core/base/Core.Exception.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <vector>

class TStream;
class TStreamHelper;

// A preset file that cannot be rewritten as asked: damaged entries, or a size the format
// cannot hold. The message names the file.
class EPresetFileError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

inline constexpr int64_t PresetFileHeaderSize = 8;
inline constexpr int32_t PresetNameUnits = 255;
inline constexpr int64_t PresetNameFieldSize = 2 * PresetNameUnits;
// Data positions are stored as 32-bit values: no entry may end beyond this offset.
inline constexpr int64_t PresetFileMaxEnd = int64_t(UINT32_MAX);
// The largest side of a preset's pixels that the readers accept.
inline constexpr int32_t PresetMaxSide = 16384;
inline bool IsPresetSide(int32_t value) { return value >= 0 && value <= PresetMaxSide; }
// Migrate copies entries in blocks of this size.
inline constexpr int64_t PresetCopyBlockSize = 1048576;

// The 8-byte header of a preset file.
struct TPresetFileHeader {
  // The header bytes: magic (three letters), version, count.
  static QByteArray Create(const char* magic, uint8_t version, int32_t count = 0);
  // True for 8 or more bytes whose first three equal magic exactly (letter case counts) and
  // whose fourth is version.
  static bool Check(const QByteArray& bytes, const char* magic, uint8_t version);
  // The count of a header that passed its check.
  static int32_t Count(const QByteArray& bytes);
  // The first 8 bytes of a stream from its start; fewer when it is shorter.
  static QByteArray Read(TStream& stream);
};

// The name as a name field stores it: cut to units (255) code units, never between the two
// halves of a surrogate pair.
QString PresetStoredName(const QString& name, int32_t units = PresetNameUnits);
// Whether a name reads back as itself from a name field: not empty, and not only code units
// below U+0021, which the readers drop from the end.
bool IsStorablePresetName(const QString& name);
// Writes the stored name, padded with U+0000 to 510 bytes.
void WritePresetNameField(TStreamHelper& helper, const QString& name);
// Reads a name field; trailing code units below U+0021 are dropped.
QString ReadPresetNameField(TStreamHelper& helper);

// Why a walk over a file's entries stopped before the header's count.
enum class TPresetFileDamage : uint8_t {
  None,
  // A negative count, or an entry that runs past the end of the file.
  Cut,
  // An entry the kind refuses (sizes out of range, another layout) or one ending beyond 4 GiB.
  Refused
};

// Where a walk over a file's entries found each one.
struct TPresetFileEntry {
  int64_t Start = 0;
  // The data position: behind head and name.
  int64_t DataPosition = 0;
  int64_t DataLength = 0;
  QUuid ID;
  QString Name;
};

// What a kind that walks its own data found: the data's length, or why the walk stops.
struct TPresetDataWalk {
  int64_t Length = 0;
  TPresetFileDamage Damage = TPresetFileDamage::None;
};

struct TPresetFileWalk {
  // Every complete entry in file order, deleted ones too.
  std::vector<TPresetFileEntry> Entries;
  // The end of the last complete entry (8 when there is none) and the complete entries.
  int64_t End = PresetFileHeaderSize;
  int32_t Complete = 0;
  TPresetFileDamage Damage = TPresetFileDamage::None;
};

// The text for a walk's damage in a file, for warnings and errors.
QString PresetFileDamageText(TPresetFileDamage damage, const QString& fileName);
