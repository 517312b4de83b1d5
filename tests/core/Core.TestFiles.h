#pragma once
// Small file and stream helpers shared by the core tests.

#include "core/Core.Stream.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Writes bytes to fileName, creating missing folders; false when that fails.
inline bool WriteTestFile(const QString& fileName, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(fileName).path());
  QFile file(fileName);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The whole file, or nothing when it cannot be read.
inline QByteArray ReadTestFile(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything from the stream's position to its end.
inline QByteArray ReadRest(TStream& stream) {
  QByteArray bytes(qsizetype(stream.Size() - stream.Position()), '\0');
  stream.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}
