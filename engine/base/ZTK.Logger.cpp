#include "engine/base/ZTK.Logger.h"

#include "core/base/Core.Exception.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Never destroyed, so that logging while the program's statics end finds a logger or none,
// never a dead one. Calls that log hold the logger they loaded until they return. A plain
// mutex rather than std::atomic<std::shared_ptr>: this library's atomic shared pointer locks
// with a bit the thread sanitizer cannot see. Raw mirrors Logger for IsLogged, which asks
// without the mutex or a reference count.
struct TCurrentLogger {
  std::mutex Lock;
  std::shared_ptr<TZTKLogger> Logger;
  std::atomic<TZTKLogger*> Raw{nullptr};
};

TCurrentLogger& CurrentLogger() {
  static auto* current = new TCurrentLogger();
  return *current;
}

// One thread's mark of the logger it is asking right now, on a cache line of its own.
// Marks are never freed: a thread that ends hands its mark to the next thread that needs
// one, and SetDefault waits until no mark names the logger it replaced.
struct alignas(64) THazard {
  std::atomic<const TZTKLogger*> Guarded{nullptr};
  std::atomic<bool> Taken{true};
  THazard* Next = nullptr;
};

std::atomic<THazard*> Hazards{nullptr};

thread_local THazard* tHazard = nullptr;
thread_local bool tThreadEnded = false;

struct THazardRelease {
  ~THazardRelease() {
    if (tHazard != nullptr) {
      tHazard->Taken.store(false, std::memory_order_release);
      tHazard = nullptr;
    }
    tThreadEnded = true;
  }
};

thread_local THazardRelease tHazardRelease;

THazard* TakeHazard() {
  for (THazard* hazard = Hazards.load(std::memory_order_acquire); hazard != nullptr; hazard = hazard->Next) {
    bool taken = false;
    if (!hazard->Taken.load(std::memory_order_relaxed) &&
        hazard->Taken.compare_exchange_strong(taken, true, std::memory_order_acquire)) {
      return hazard;
    }
  }
  auto* hazard = new THazard();
  hazard->Next = Hazards.load(std::memory_order_relaxed);
  // In the same single order as the loads of WaitWhileGuarded: a replacement that may miss
  // this mark happens before its thread first looks at the current logger.
  while (!Hazards.compare_exchange_weak(hazard->Next, hazard, std::memory_order_seq_cst,
                                        std::memory_order_relaxed)) {
  }
  return hazard;
}

// This thread's mark, or nullptr once the thread's locals are being destroyed.
THazard* ThreadHazard() {
  if (tHazard == nullptr && !tThreadEnded) {
    (void)&tHazardRelease;
    tHazard = TakeHazard();
  }
  return tHazard;
}

void WaitWhileGuarded(const TZTKLogger* logger) {
  for (THazard* hazard = Hazards.load(std::memory_order_seq_cst); hazard != nullptr; hazard = hazard->Next) {
    while (hazard->Guarded.load(std::memory_order_seq_cst) == logger) {
      std::this_thread::yield();
    }
  }
}

// Clears a mark when the call it guards returns or raises.
class TGuard {
public:
  explicit TGuard(THazard& hazard) : FHazard(hazard) {}
  ~TGuard() { FHazard.Guarded.store(nullptr, std::memory_order_release); }
  TGuard(const TGuard&) = delete;
  TGuard& operator=(const TGuard&) = delete;

private:
  THazard& FHazard;
};

QString ExceptionText(const std::exception* e) {
  if (e == nullptr) {
    return QStringLiteral("Exception");
  }
  if (const auto* error = dynamic_cast<const EVelmiraError*>(e)) {
    return error->Message();
  }
  return QString::fromUtf8(e->what());
}

void LogTo(TZTKLoggerSeverity severity, const QString& msg) {
  if (const std::shared_ptr<TZTKLogger> logger = TZTKLogger::Current()) {
    logger->Log(severity, msg);
  }
}

}  // namespace

TZTKLogger::~TZTKLogger() = default;

bool TZTKLogger::Accepts(TZTKLoggerSeverity) const {
  return true;
}

void TZTKLogger::SetDefault(std::shared_ptr<TZTKLogger> logger) {
  TCurrentLogger& current = CurrentLogger();
  std::shared_ptr<TZTKLogger> previous;
  {
    std::lock_guard guard(current.Lock);
    previous = std::exchange(current.Logger, std::move(logger));
    current.Raw.store(current.Logger.get(), std::memory_order_seq_cst);
    if (previous == current.Logger) {
      return;
    }
  }
  if (previous != nullptr) {
    WaitWhileGuarded(previous.get());
  }
}

std::shared_ptr<TZTKLogger> TZTKLogger::Current() {
  TCurrentLogger& current = CurrentLogger();
  std::lock_guard guard(current.Lock);
  return current.Logger;
}

bool TZTKLogger::IsLogged(TZTKLoggerSeverity severity) {
  // Asked around every dab's update bracket: without a logger there is nothing to guard.
  if (CurrentLogger().Raw.load(std::memory_order_acquire) == nullptr) {
    return false;
  }
  THazard* hazard = ThreadHazard();
  if (hazard == nullptr || hazard->Guarded.load(std::memory_order_relaxed) != nullptr) {
    // The thread is ending, or asks again from inside Accepts: take a reference instead.
    const std::shared_ptr<TZTKLogger> logger = Current();
    return logger != nullptr && logger->Accepts(severity);
  }
  TCurrentLogger& current = CurrentLogger();
  const TGuard guard(*hazard);
  const TZTKLogger* logger = current.Raw.load(std::memory_order_acquire);
  while (logger != nullptr) {
    hazard->Guarded.store(logger, std::memory_order_seq_cst);
    const TZTKLogger* again = current.Raw.load(std::memory_order_seq_cst);
    if (again == logger) {
      break;
    }
    logger = again;
  }
  if (logger == nullptr) {
    return false;
  }
  return logger->Accepts(severity);
}

void TZTKLogger::Error(const QString& msg) {
  LogTo(TZTKLoggerSeverity::Error, msg);
}

void TZTKLogger::Error(const std::exception* e, const QString& msg) {
  const QString text = ExceptionText(e);
  Error(msg.isEmpty() ? text : QStringLiteral("%1: %2").arg(msg, text));
}

void TZTKLogger::Warning(const QString& msg) {
  LogTo(TZTKLoggerSeverity::Warning, msg);
}

void TZTKLogger::Warning(const std::exception* e, const QString& msg) {
  if (Current() == nullptr) {
    return;
  }
  const QString text = ExceptionText(e);
  Warning(msg.isEmpty() ? text : text + QLatin1Char(' ') + msg);
}

void TZTKLogger::Info(const QString& msg) {
  LogTo(TZTKLoggerSeverity::Info, msg);
}

void TZTKLogger::Verbose(const QString& msg) {
  LogTo(TZTKLoggerSeverity::Verbose, msg);
}

void TZTKDefaultLogger::Log(TZTKLoggerSeverity severity, const QString& msg) {
  if (Accepts(severity)) {
    std::fprintf(stderr, "%s\n", msg.toUtf8().constData());
  }
}

bool TZTKDefaultLogger::Accepts(TZTKLoggerSeverity severity) const {
  return FSeverities.Contains(severity);
}
