// The program logger: a Verbose call that nobody takes, against formatting the text first
// and letting the logger drop it; and one line to the log file, against writing and
// flushing the same bytes with QFile directly.

#include "core/Core.Logging.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class TBenchLayer {};

// Installs the program logger as start-up configures it, writing to a temporary file.
class TConfiguredLog {
public:
  explicit TConfiguredLog(TLogMsgDestinations destinations) {
    TLog<>::Install();
    TLog<>::Configure(destinations,
                      {TZTKLoggerSeverity::Error, TZTKLoggerSeverity::Warning, TZTKLoggerSeverity::Info},
                      FDir.filePath(QStringLiteral("bench.log")));
  }
  ~TConfiguredLog() { TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>()); }
  QString FileName() const { return FDir.filePath(QStringLiteral("bench.log")); }

private:
  QTemporaryDir FDir;
};

void BM_LogVerboseDiscarded(benchmark::State& state) {
  TConfiguredLog log({TLogMsgDestination::Logfile});
  int32_t count = 0;
  for (auto _ : state)
    TLog<TBenchLayer>::Verbose("Resized to %d x %d", ++count, 64);
}

void BM_LogVerboseFormattedThenDiscarded(benchmark::State& state) {
  TConfiguredLog log({TLogMsgDestination::Logfile});
  int32_t count = 0;
  for (auto _ : state)
    TZTKLogger::Verbose(QStringLiteral("{TBenchLayer} ") + Format("Resized to %d x %d", ++count, 64));
}

void BM_LogLineToFile(benchmark::State& state) {
  TConfiguredLog log({TLogMsgDestination::Logfile});
  int32_t count = 0;
  for (auto _ : state)
    TLog<TBenchLayer>::Info("Resized to %d x %d", ++count, 64);
}

void BM_QFileLineFlushed(benchmark::State& state) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("bench.log")));
  file.open(QIODevice::WriteOnly | QIODevice::Append);
  const QByteArray line = "14:05:09 [INF] (004812) {TBenchLayer} Resized to 123456 x 64\r\n";
  for (auto _ : state) {
    file.write(line);
    file.flush();
  }
}

} // namespace

BENCHMARK(BM_LogVerboseDiscarded);
BENCHMARK(BM_LogVerboseFormattedThenDiscarded);
BENCHMARK(BM_LogLineToFile);
BENCHMARK(BM_QFileLineFlushed);
