/*
 * Finds a program file's version by walking ELF structures by hand: file header, section table,
 * note sections, then the notes in each. ReadFileVersion maps a file and hands the bytes to
 * ReadFileVersionNote, which passes each note section to FindInNotes until one yields a version.
 * The offsets and sizes come from the file itself, so each range is checked before it is read.
 */
#include "app/errors/Velmira.SystemInformation.ElfNote.h"

#include <QFile>

#include <cstring>

namespace {

// Offsets of the 64-bit ELF header and section header fields read here.
constexpr qsizetype HeaderSize = 64;
constexpr qsizetype SectionOffsetField = 0x28;  // e_shoff, 8 bytes
constexpr qsizetype SectionSizeField = 0x3A;    // e_shentsize, 2 bytes
constexpr qsizetype SectionCountField = 0x3C;   // e_shnum, 2 bytes
constexpr qsizetype SectionHeaderSize = 64;
constexpr uint32_t NoteSection = 7;             // SHT_NOTE
// The largest file read whole: program files are far smaller.
constexpr qint64 MaxFileSize = qint64(1) << 30;

// Checks no bounds: callers must know that the value lies within bytes. The copy by memcpy allows
// offsets that are not aligned for T.
template <class T>
T Read(const QByteArray& bytes, uint64_t at) {
  T value{};
  std::memcpy(&value, bytes.constData() + at, sizeof(T));
  return value;
}

// Subtracts instead of adding at and size, so that huge values from a file cannot wrap round. With
// 100 bytes, at 90 and size 20, 20 <= 10 fails.
bool Fits(const QByteArray& bytes, uint64_t at, uint64_t size) {
  const auto total = uint64_t(bytes.size());
  return at <= total && size <= total - at;
}

// Rounds up to a multiple of four: 8 stays 8, 9 becomes 12.
uint64_t Align4(uint64_t value) { return (value + 3) & ~uint64_t(3); }

// The version note among the notes of one section.
std::optional<TFileVersion> FindInNotes(const QByteArray& bytes, uint64_t at, uint64_t size) {
  const uint64_t end = at + size;
  // Counts the closing zero, as a note's name size does: 8 for the seven letters.
  const uint64_t nameSize = sizeof(FileVersionNoteName);
  // Twelve bytes are the three 32-bit words before a note's name. The checks below keep at from
  // passing end, so the subtraction cannot wrap.
  while (end - at >= 12) {
    const auto namesz = uint64_t(Read<uint32_t>(bytes, at));
    const auto descsz = uint64_t(Read<uint32_t>(bytes, at + 4));
    const uint32_t type = Read<uint32_t>(bytes, at + 8);
    const uint64_t name = at + 12;
    if (Align4(namesz) > end - name)
      return std::nullopt;
    const uint64_t desc = name + Align4(namesz);
    if (Align4(descsz) > end - desc)
      return std::nullopt;
    if (type == FileVersionNoteType && namesz == nameSize && descsz == 8 &&
        std::memcmp(bytes.constData() + name, FileVersionNoteName, nameSize) == 0) {
      TFileVersion version{};
      for (size_t i = 0; i < version.size(); ++i)
        version[i] = Read<uint16_t>(bytes, desc + 2 * i);
      return version;
    }
    // A note with a 4-byte name and a 20-byte description moves at on by 12 + 4 + 20 = 36 bytes.
    at = desc + Align4(descsz);
  }
  return std::nullopt;
}

} // namespace

std::optional<TFileVersion> ReadFileVersionNote(const QByteArray& bytes) {
  // "\x7F" "ELF", 64-bit, little-endian.
  if (bytes.size() < HeaderSize || std::memcmp(bytes.constData(), "\x7F" "ELF\x02\x01", 6) != 0)
    return std::nullopt;
  const uint64_t table = Read<uint64_t>(bytes, SectionOffsetField);
  const uint16_t entrySize = Read<uint16_t>(bytes, SectionSizeField);
  const uint16_t count = Read<uint16_t>(bytes, SectionCountField);
  // The minimum entry size keeps the fields read below, up to 0x28, inside an entry that the range
  // check has covered.
  if (entrySize < SectionHeaderSize || !Fits(bytes, table, uint64_t(entrySize) * count))
    return std::nullopt;
  for (uint16_t i = 0; i < count; ++i) {
    const uint64_t section = table + uint64_t(entrySize) * i;
    if (Read<uint32_t>(bytes, section + 4) != NoteSection)
      continue;
    const uint64_t offset = Read<uint64_t>(bytes, section + 0x18);
    const uint64_t size = Read<uint64_t>(bytes, section + 0x20);
    // A section reaching beyond the file is passed over; later ones may still hold the note.
    if (!Fits(bytes, offset, size))
      continue;
    if (const std::optional<TFileVersion> version = FindInNotes(bytes, offset, size))
      return version;
  }
  return std::nullopt;
}

std::optional<TFileVersion> ReadFileVersion(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize || file.size() < HeaderSize)
    return std::nullopt;
  // Mapped, not read: a program file may be large and only its header and notes are wanted.
  const uchar* data = file.map(0, file.size());
  if (!data)
    return std::nullopt;
  // The byte array borrows the mapping without copying, so the version must be taken out before
  // the unmap.
  const std::optional<TFileVersion> version =
      ReadFileVersionNote(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(file.size())));
  file.unmap(const_cast<uchar*>(data));
  return version;
}
