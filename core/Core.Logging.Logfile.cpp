#include "core/Core.Logging.Logfile.h"

#include <QFile>
#include <cstdio>
#include <exception>

TLogfile::TLogfile(const QString& fileName) : FFileName(fileName) {}

TLogfile::~TLogfile() = default;

bool TLogfile::Write(const QString& line) {
  std::lock_guard lock(FLock);
  try {
    if (!FWriter && !Open())
      return false;
    const QByteArray bytes = line.toUtf8() + "\r\n";
    if (FWriter->write(bytes) != bytes.size() || !FWriter->flush()) {
      ReportFailure("write to", FWriter->errorString());
      FWriter.reset();
      return false;
    }
    FFailureReported = false;
    return true;
  } catch (const std::exception& e) {
    FWriter.reset();
    ReportFailure("write to", QString::fromUtf8(e.what()));
    return false;
  }
}

// An existing file is appended to, so that a second run within the same second
// continues the same file.
bool TLogfile::Open() {
  auto file = std::make_unique<QFile>(FFileName);
  if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) {
    ReportFailure("open", file->errorString());
    return false;
  }
  FWriter = std::move(file);
  return true;
}

// Once per run of failures, so that a missing folder does not flood the console.
void TLogfile::ReportFailure(const char* what, const QString& reason) {
  if (FFailureReported)
    return;
  FFailureReported = true;
  std::fprintf(stderr, "Cannot %s the log file \"%s\": %s\n", what, FFileName.toUtf8().constData(),
               reason.toUtf8().constData());
}
