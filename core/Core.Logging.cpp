#include "core/Core.Logging.h"

#include <cstdio>

TLog<void>::TLog() = default;

TLog<void>::~TLog() = default;

void TLog<void>::Log(TZTKLoggerSeverity severity, const QString& msg) {
  // Nobody would see it: skip building the record.
  if (!Accepts(severity))
    return;
  const TLogMsg message = TLogMsg::Create(severity, CurrentThreadId(), msg);
  if (FHasObserver.load(std::memory_order_acquire))
    if (const std::shared_ptr<const TLogNewMsgEvent> observer = Observer())
      (*observer)(message);

  if (Destinations().IsEmpty() || !Severities().Contains(severity))
    return;
  const QString line = message.ToString();
  if (Destinations().Contains(TLogMsgDestination::Console)) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
  }
  // Destinations are read again: a change made meanwhile takes effect here.
  if (Destinations().Contains(TLogMsgDestination::Logfile))
    if (const std::shared_ptr<TLogfile> file = FLogFile.load())
      file->Write(line);
}

bool TLog<void>::Accepts(TZTKLoggerSeverity severity) const {
  if (FHasObserver.load(std::memory_order_acquire))
    return true;
  return !Destinations().IsEmpty() && Severities().Contains(severity);
}

void TLog<void>::Install() { TZTKLogger::SetDefault(std::make_shared<TLog>()); }

std::shared_ptr<TLog<void>> TLog<void>::Installed() { return std::dynamic_pointer_cast<TLog>(TZTKLogger::Current()); }

void TLog<void>::Configure(TLogMsgDestinations destinations, TLogSeverities severities, const QString& logFileName) {
  const std::shared_ptr<TLog> log = Installed();
  if (!log)
    return;
  log->SetDestinations(destinations);
  log->SetSeverities(severities);
  log->SetLogFileName(logFileName);
}

TLogMsgDestinations TLog<void>::Destinations() const {
  return TLogMsgDestinations::FromBits(FDestinations.load(std::memory_order_acquire));
}

void TLog<void>::SetDestinations(TLogMsgDestinations value) {
  FDestinations.store(value.Bits(), std::memory_order_release);
}

TLogSeverities TLog<void>::Severities() const { return FSeverities.load(std::memory_order_acquire); }

void TLog<void>::SetSeverities(TLogSeverities value) { FSeverities.store(value, std::memory_order_release); }

QString TLog<void>::LogFileName() const {
  const std::shared_ptr<TLogfile> file = FLogFile.load();
  return file ? file->FileName() : QString();
}

void TLog<void>::SetLogFileName(const QString& value) {
  const std::shared_ptr<TLogfile> file = FLogFile.load();
  if (file && file->FileName() == value)
    return;
  FLogFile.store(std::make_shared<TLogfile>(value));
}

std::shared_ptr<const TLogNewMsgEvent> TLog<void>::Observer() const {
  const std::lock_guard lock(FOnNewMsgLock);
  return FOnNewMsg;
}

void TLog<void>::SetOnNewMsg(TLogNewMsgEvent observer) {
  const bool assigned = static_cast<bool>(observer);
  std::shared_ptr<const TLogNewMsgEvent> held =
      assigned ? std::make_shared<const TLogNewMsgEvent>(std::move(observer)) : nullptr;
  {
    const std::lock_guard lock(FOnNewMsgLock);
    FOnNewMsg.swap(held);
  }
  FHasObserver.store(assigned, std::memory_order_release);
}
