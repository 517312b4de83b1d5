#pragma once
// A file's bytes for tests that check what was written byte for byte, and writes them back.

#include <QByteArray>
#include <QFile>
#include <QString>

// Empty when the file does not open.
inline QByteArray ReadFileBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False when the file cannot be written whole.
inline bool WriteFileBytes(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
