#pragma once
// The faults a save must survive: the Nth call of one kind (write, data sync, close, rename)
// fails with an error. Shared by the in-process faults of the atomic saves and by the preload
// library that brings them to the build's own programs, so it needs nothing but the standard
// library.

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

enum class TSaveCall { Write, DataSync, Close, Rename };

struct TSaveFault {
  const char* Name;
  TSaveCall Call;
  int Nth;  // 1 for the first call of the kind
  int Error;
};

// Every writer is checked against each of these.
inline constexpr TSaveFault SaveFaults[] = {
    {"WriteNoSpace", TSaveCall::Write, 1, ENOSPC},       {"WriteIO", TSaveCall::Write, 1, EIO},
    {"DataSyncIO", TSaveCall::DataSync, 1, EIO},         {"DataSyncNoSpace", TSaveCall::DataSync, 1, ENOSPC},
    {"CloseIO", TSaveCall::Close, 1, EIO},               {"CloseNoSpace", TSaveCall::Close, 1, ENOSPC},
    {"RenameNoSpace", TSaveCall::Rename, 1, ENOSPC},     {"RenameIO", TSaveCall::Rename, 1, EIO},
};

// Counts the calls of the fault's kind and picks the one that fails.
class TSaveFaultCounter {
public:
  explicit TSaveFaultCounter(const TSaveFault& fault) : FFault(fault) {}

  // True for the call that is to fail; errno is then the fault's error.
  bool Strikes(TSaveCall call) {
    if (call != FFault.Call || ++FCount != FFault.Nth)
      return false;
    errno = FFault.Error;
    return true;
  }
  bool Struck() const { return FCount >= FFault.Nth; }

private:
  TSaveFault FFault;
  std::atomic<int> FCount{0};
};

// The environment variable that tells the preload library its fault, and the folder whose
// files it applies to: "call nth error folder".
inline constexpr char SaveFaultVariable[] = "VELMIRA_SAVE_FAULT";

inline std::string EncodeSaveFault(const TSaveFault& fault, const std::string& folder) {
  return std::to_string(int(fault.Call)) + ' ' + std::to_string(fault.Nth) + ' ' + std::to_string(fault.Error) + ' ' +
         folder;
}

inline bool DecodeSaveFault(const char* text, TSaveFault& fault, std::string& folder) {
  int call = 0, consumed = 0;
  if (!text || std::sscanf(text, "%d %d %d %n", &call, &fault.Nth, &fault.Error, &consumed) != 3 || call < 0 ||
      call > int(TSaveCall::Rename))
    return false;
  fault.Name = "";
  fault.Call = TSaveCall(call);
  folder = text + consumed;
  return !folder.empty();
}
