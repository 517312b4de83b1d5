/*
 * Checks the log file writer on real files in temporary folders. Each test writes lines through a
 * TLogfile and reads the bytes back with ReadAll, mostly while the log is still open, so a line
 * has to be on disk when Write returns. The other tests cover a file that cannot be opened and
 * several threads that share one log.
 */
#include "core/Core.Logging.Logfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(TLogfile, WritesUtf8LinesEndingInCrLfFlushedAtOnce) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("run.log"));
  TLogfile log(fileName);
  // Construction alone creates no file; the first written line does.
  EXPECT_FALSE(QFile::exists(fileName));
  EXPECT_TRUE(log.Write(QStringLiteral("Größe")));
  // The literal is split before the "e" because the escape \x9F would otherwise take that letter
  // in as another hexadecimal digit.
  EXPECT_EQ(ReadAll(fileName), QByteArray("Gr\xC3\xB6\xC3\x9F" "e\r\n"));
  EXPECT_TRUE(log.Write(QStringLiteral("two\nlines")));
  // The line break inside the text stays a bare \n; CR LF is added only at the end.
  EXPECT_EQ(ReadAll(fileName), QByteArray("Gr\xC3\xB6\xC3\x9F" "e\r\ntwo\nlines\r\n"));
}

TEST(TLogfile, AppendsToAnExistingFile) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("run.log"));
  {
    // The block closes this file, and so flushes it, before the log opens the same name.
    QFile earlier(fileName);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier run\r\n");
  }
  TLogfile log(fileName);
  log.Write(QStringLiteral("this run"));
  EXPECT_EQ(ReadAll(fileName), QByteArray("earlier run\r\nthis run\r\n"));
}

TEST(TLogfile, UnopenableFileIsReportedOnceAndRetriedOnALaterLine) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Logs"));
  const QString fileName = folder + QStringLiteral("/run.log");
  TLogfile log(fileName);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(log.Write(QStringLiteral("lost 1")));
  EXPECT_FALSE(log.Write(QStringLiteral("lost 2")));
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_EQ(reported.find("Cannot open the log file"), 0u) << reported;
  // The first report starts at position 0, so a search from position 1 finds only a second one.
  EXPECT_EQ(reported.find("Cannot open", 1), std::string::npos) << "reported more than once: " << reported;

  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(log.Write(QStringLiteral("kept")));
  EXPECT_EQ(ReadAll(fileName), QByteArray("kept\r\n"));
}

TEST(TLogfile, EmptyNameFailsQuietlyForTheCaller) {
  TLogfile log{QString()};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(log.Write(QStringLiteral("x")));
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

TEST(TLogfile, LinesOfDifferentThreadsNeverInterleave) {
  QTemporaryDir dir;
  const QString fileName = dir.filePath(QStringLiteral("run.log"));
  constexpr int Threads = 4;
  constexpr int Lines = 200;
  {
    TLogfile log(fileName);
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t)
      writers.emplace_back([&log, t] {
        for (int i = 0; i < Lines; ++i)
          log.Write(QStringLiteral("thread %1 line %2 ").arg(t).arg(i).repeated(8));
      });
    for (std::thread& writer : writers)
      writer.join();
  }
  const QList<QByteArray> lines = ReadAll(fileName).split('\n');
  // 4 threads with 200 lines each give 800 line ends, and splitting at them yields 801 parts, the
  // last one empty.
  ASSERT_EQ(lines.size(), Threads * Lines + 1);
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    ASSERT_TRUE(line.endsWith('\r'));
    const QByteArray unit = line.left(line.indexOf(' ', line.indexOf("line") + 5) + 1);
    ASSERT_EQ(line, unit.repeated(8) + '\r') << line.constData();
  }
}
