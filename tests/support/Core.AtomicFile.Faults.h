#pragma once
// Makes one system call of the atomic saves in this process fail while it lives, and reads
// what a failed save must leave unchanged: the folder's names and the old file's bytes.

#include "core/Core.AtomicFile.h"
#include "tests/support/Velmira.SaveFaults.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <ostream>
#include <string>

#include <unistd.h>

class TAtomicFileFaults : public TAtomicFileCalls {
public:
  explicit TAtomicFileFaults(const TSaveFault& fault) : FCounter(fault) { FPrevious = SetAtomicFileCalls(this); }
  ~TAtomicFileFaults() override { SetAtomicFileCalls(FPrevious); }
  TAtomicFileFaults(const TAtomicFileFaults&) = delete;
  TAtomicFileFaults& operator=(const TAtomicFileFaults&) = delete;

  ssize_t PWrite(int fd, const void* buffer, size_t count, off_t offset) override {
    return FCounter.Strikes(TSaveCall::Write) ? -1 : TAtomicFileCalls::PWrite(fd, buffer, count, offset);
  }
  int DataSync(int fd) override { return FCounter.Strikes(TSaveCall::DataSync) ? -1 : TAtomicFileCalls::DataSync(fd); }
  // As on Linux, a close that fails has freed the descriptor all the same.
  int Close(int fd) override {
    const int closed = TAtomicFileCalls::Close(fd);
    return FCounter.Strikes(TSaveCall::Close) ? -1 : closed;
  }
  int Rename(const char* from, const char* to) override {
    return FCounter.Strikes(TSaveCall::Rename) ? -1 : TAtomicFileCalls::Rename(from, to);
  }

  // Whether the save reached the call that fails.
  bool Struck() const { return FCounter.Struck(); }

private:
  TSaveFaultCounter FCounter;
  TAtomicFileCalls* FPrevious = nullptr;
};

// Kills the process at the Nth call of one kind, as a user or the system ends the program.
class TAtomicFileKill : public TAtomicFileCalls {
public:
  explicit TAtomicFileKill(const TSaveFault& at) : FCounter(at) { SetAtomicFileCalls(this); }
  ~TAtomicFileKill() override { SetAtomicFileCalls(nullptr); }
  TAtomicFileKill(const TAtomicFileKill&) = delete;
  TAtomicFileKill& operator=(const TAtomicFileKill&) = delete;

  ssize_t PWrite(int fd, const void* buffer, size_t count, off_t offset) override {
    Strike(TSaveCall::Write);
    return TAtomicFileCalls::PWrite(fd, buffer, count, offset);
  }
  int DataSync(int fd) override {
    Strike(TSaveCall::DataSync);
    return TAtomicFileCalls::DataSync(fd);
  }
  int Close(int fd) override {
    Strike(TSaveCall::Close);
    return TAtomicFileCalls::Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    Strike(TSaveCall::Rename);
    return TAtomicFileCalls::Rename(from, to);
  }

private:
  void Strike(TSaveCall call) {
    if (FCounter.Strikes(call))
      ::kill(::getpid(), SIGKILL);
  }
  TSaveFaultCounter FCounter;
};

// The names in a file's folder, hidden ones included, and the file's bytes.
struct TFolderState {
  QStringList Names;
  QByteArray Bytes;
  bool operator==(const TFolderState&) const = default;
};

inline TFolderState FolderState(const QString& fileName) {
  TFolderState state;
  state.Names = QFileInfo(fileName).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::Name);
  QFile file(fileName);
  if (file.open(QIODevice::ReadOnly))
    state.Bytes = file.readAll();
  return state;
}

inline void PrintTo(const TFolderState& state, std::ostream* os) {
  *os << state.Names.join(QLatin1Char(' ')).toStdString() << " / " << state.Bytes.size() << " bytes";
}

// The system's text for the fault's error, with which a failed save's message ends.
inline QString FaultReason(const TSaveFault& fault) { return QString::fromLocal8Bit(std::strerror(fault.Error)); }

inline void PrintTo(const TSaveFault& fault, std::ostream* os) { *os << fault.Name; }

// A name for each row of a test over SaveFaults.
inline std::string SaveFaultName(const testing::TestParamInfo<TSaveFault>& info) { return info.param.Name; }
