#pragma once
// The log file: UTF-8 lines ending in CR LF, each flushed at once, so that the file
// is complete up to the last message if the program ends abnormally.

#include <QString>
#include <memory>
#include <mutex>

class QFile;

class TLogfile {
public:
  // Opens nothing yet: the file is opened, or created, on the first write.
  explicit TLogfile(const QString& fileName);
  // Flushes and closes the file.
  ~TLogfile();
  TLogfile(const TLogfile&) = delete;
  TLogfile& operator=(const TLogfile&) = delete;

  const QString& FileName() const { return FFileName; }

  // Appends `line` and CR LF and flushes. Whole lines of different threads never
  // interleave. Never raises: a file that cannot be opened or written is reported once
  // on standard error and tried again on a later line. Answers whether the line was written.
  bool Write(const QString& line);

private:
  bool Open();
  void ReportFailure(const char* what, const QString& reason);

  const QString FFileName;
  std::mutex FLock;
  std::unique_ptr<QFile> FWriter;  // absent until the first write, and after a failure
  bool FFailureReported = false;
};
