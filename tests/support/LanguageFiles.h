#pragma once
// Language files for tests, written in the layout the program reads.

#include "core/Core.Translation.Writer.h"
#include "core/Core.Translation.h"
#include "core/Core.Translation.Hash.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <vector>

#include <zlib.h>

using TEntry = TTranslationRow;

template <class T>
void Append(QByteArray& bytes, T value) {
  char raw[sizeof(T)];
  qToLittleEndian(value, raw);
  bytes.append(raw, sizeof(T));
}

// The entries' bytes alone, as the writer lays them out.
inline QByteArray Entries(const std::vector<TEntry>& entries) {
  return WriteLanguageFile(0, entries, false).mid(TTranslation::HeaderSize);
}

inline QByteArray Compressed(const QByteArray& bytes) {
  uLongf size = compressBound(uLong(bytes.size()));
  QByteArray out(qsizetype(size), '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
            uLong(bytes.size()), 9);
  out.resize(qsizetype(size));
  return out;
}

// A language file: header with code, count and flag, then the given entry bytes.
inline QByteArray LanguageFile(int32_t code, int32_t count, uint8_t flag, const QByteArray& entries) {
  QByteArray bytes("VLF\r\x01\x02\x03\x04", 8);
  Append<int32_t>(bytes, code);
  bytes.append(923, '\xAA');
  Append<int32_t>(bytes, count);
  bytes.append(char(flag));
  return bytes + entries;
}
