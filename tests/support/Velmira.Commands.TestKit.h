/*
 * Stands in for the services with objects that answer from values a test sets, or tally and store
 * what they are called with. Calls change the counters and lists, and the test reads them back
 * through const accessors that take the same lock as the writers. The counted parameters and the
 * log recorder work by lifetime instead: constructing one changes process-wide state, and
 * destroying it changes that state again.
 */
#pragma once
// Fakes of the services that commands and the command factory call, a counted parameter and a
// log recorder. The fakes are safe to call from worker threads.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Logger.h"

#include <QStringList>

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

// ICheck with limits a test sets.
class TFakeCheck : public ICheck {
public:
  int64_t MemoryLimit = std::numeric_limits<int64_t>::max();
  int32_t MaxSide = 30000;
  // The limit itself is refused: with MemoryLimit 100, a request for 99 passes and one for 100
  // fails.
  bool IsMemoryOk(TCheckMemory, int64_t required) override { return required < MemoryLimit; }
  bool IsSizeOk(int32_t width, int32_t height) override {
    // Both ends are allowed, so 1 x 30000 passes by default while 0 or 30001 on either side fails.
    return width >= 1 && height >= 1 && width <= MaxSide && height <= MaxSide;
  }
};

// IUserInteraction counting blocks per member, and the calls per member.
class TFakeUserInteraction : public IUserInteraction {
public:
  void Block(TInteractions interactions) override { Change(interactions, +1, FBlocks); }
  // The exceptions are dropped, so this counts as a plain block. The lock is left to Change, since
  // std::mutex must not be locked twice by one thread.
  void Block(TInteractions interactions, const TBlockExceptions&) override { Block(interactions); }
  void Unblock(TInteractions interactions) override { Change(interactions, -1, FUnblocks); }
  // Blocks nest: after two blocks and one unblock the member still reads as blocked.
  bool IsBlocked(TInteraction interaction) override { return Count(interaction) > 0; }

  // The net of blocks and unblocks, which goes negative when a member is unblocked too often;
  // Blocks and Unblocks only grow.
  int Count(TInteraction interaction) const {
    std::lock_guard lock(FLock);
    return FCounts[std::size_t(interaction)];
  }
  int Blocks(TInteraction interaction) const {
    std::lock_guard lock(FLock);
    return FBlocks[std::size_t(interaction)];
  }
  int Unblocks(TInteraction interaction) const {
    std::lock_guard lock(FLock);
    return FUnblocks[std::size_t(interaction)];
  }
  // Looks at the net counts alone, so balanced pairs pass just like no calls, and one surplus
  // unblock (-1) fails.
  bool AllZero() const {
    std::lock_guard lock(FLock);
    return FCounts == std::array<int, 4>{};
  }

private:
  // One call naming several members adds one to the tally of each. The tally passed in is touched
  // only under the lock, and the loop bound must match the size of the arrays.
  void Change(TInteractions interactions, int delta, std::array<int, 4>& calls) {
    std::lock_guard lock(FLock);
    for (std::size_t i = 0; i < 4; ++i) {
      if (interactions.Contains(TInteraction(i))) {
        FCounts[i] += delta;
        ++calls[i];
      }
    }
  }
  mutable std::mutex FLock;
  std::array<int, 4> FCounts{};
  std::array<int, 4> FBlocks{};
  std::array<int, 4> FUnblocks{};
};

// IErrorHandler recording the phase, the exception's message and the executing commands.
class TFakeErrorHandler : public IErrorHandler {
public:
  struct TReport {
    TErrorCode Phase;
    QString Message;
    QStringList Executing;
  };
  // Optional hook that supplies the executing commands; without it a report holds an empty list.
  // Set it before commands run, as assigning it takes no lock.
  std::function<QStringList()> Executing;

  // Must be called inside a catch block, because the message comes from the exception being
  // handled; with none, the message stays empty.
  void ShowError(TErrorCode phase, bool) override {
    QString message;
    try {
      if (std::exception_ptr error = std::current_exception())
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
      message = QString::fromUtf8(e.what());
    } catch (...) {
      message = QStringLiteral("unknown");
    }
    std::lock_guard lock(FLock);
    // The hook runs with the lock held, so it must not call Reports.
    FReports.push_back({phase, message, Executing ? Executing() : QStringList()});
  }
  std::vector<TReport> Reports() const {
    std::lock_guard lock(FLock);
    return FReports;
  }

private:
  mutable std::mutex FLock;
  std::vector<TReport> FReports;
};

class TFakeProgress : public IProgress {
public:
  std::atomic<int> Hides{0};
  bool Show(const QString&, int32_t) override { return true; }
  bool Hide() override {
    ++Hides;
    return true;
  }
  void Update(int32_t) override {}
  void Step() override {}
  bool Visible() override { return false; }
};

// Counts the live parameters of all counted classes, so that tests see leaks and double frees.
inline std::atomic<int> LiveCountedParameters{0};

// The destructor overrides that of TBase, which must therefore be virtual; deleting through a base
// pointer still lowers the count.
template <class TBase>
class TCounted : public TBase {
public:
  TCounted() { ++LiveCountedParameters; }
  // A default copy would skip the increment while its destructor still decremented, driving the
  // count below the truth.
  TCounted(const TCounted&) = delete;
  ~TCounted() override { --LiveCountedParameters; }
};

// A parameter that is not recorded.
class TCountedParameter : public TCounted<TCommandParameter> {
public:
  int32_t Value = 0;
};

// A recorded parameter.
class TCountedEventsParameter : public TCounted<TCommandEventsItem> {
public:
  int32_t Value = 0;
  void SetDefaults() override { Value = 0; }
};

// Records every log line while it lives; the engine's default logger comes back afterwards.
class TLogRecorder {
public:
  TLogRecorder() {
    auto logger = std::make_unique<TLogger>();
    // The raw pointer is taken before ownership moves away, and it is usable only while this
    // logger stays installed.
    FLogger = logger.get();
    TZTKLogger::SetDefault(std::move(logger));
  }
  // Installs a fresh default logger, not the one found at construction, so the lifetimes of two
  // recorders must not overlap.
  ~TLogRecorder() { TZTKLogger::SetDefault(std::make_unique<TZTKDefaultLogger>()); }
  TLogRecorder(const TLogRecorder&) = delete;
  TLogRecorder& operator=(const TLogRecorder&) = delete;

  QStringList Lines() const { return FLogger->Lines(); }
  // Matches a whole line exactly, including case, not a part of one.
  bool Contains(const QString& line) const { return Lines().contains(line); }

private:
  class TLogger : public TZTKLogger {
  public:
    void Log(TZTKLoggerSeverity, const QString& msg) override {
      std::lock_guard lock(FLock);
      FLines.append(msg);
    }
    bool Accepts(TZTKLoggerSeverity) const override { return true; }
    QStringList Lines() const {
      std::lock_guard lock(FLock);
      return FLines;
    }

  private:
    mutable std::mutex FLock;
    QStringList FLines;
  };
  TLogger* FLogger;
};
