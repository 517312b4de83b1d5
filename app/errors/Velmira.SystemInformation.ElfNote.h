#pragma once
// The version of a program file: an ELF note of the name "Velmira" and the type 1 whose
// description is four little-endian 16-bit numbers (major, minor, release, build). The program
// carries its own; a plug-in may carry one. Read from the file's bytes without loading it.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

using TFileVersion = std::array<uint16_t, 4>;

inline constexpr char FileVersionNoteName[] = "Velmira";
inline constexpr uint32_t FileVersionNoteType = 1;

// The version note of a 64-bit little-endian ELF image held in bytes; none for other bytes, a
// file without the note or a damaged one.
std::optional<TFileVersion> ReadFileVersionNote(const QByteArray& bytes);
// The same for a file; none when it cannot be read.
std::optional<TFileVersion> ReadFileVersion(const QString& fileName);
