#pragma once
// A scratch file per fuzzing process, rewritten with each input, for readers that take a
// file name rather than a stream.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

inline QString WriteFuzzFile(const uint8_t* data, size_t size) {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/velmira-fuzz-XXXXXX"));
  const QString name = dir.filePath(QStringLiteral("input"));
  QFile file(name);
  if (!dir.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
    std::abort();  // the harness itself failed, not the code under test
  return name;
}
