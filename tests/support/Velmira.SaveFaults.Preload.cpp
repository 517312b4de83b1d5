// Preloaded into one of the build's own programs (LD_PRELOAD), makes one write, data sync,
// close or rename of a file in one folder fail, as SaveFaultVariable describes; calls on other
// files pass untouched. Tests of programs run in a process of their own use it where the
// in-process faults cannot reach.

#include "tests/support/Velmira.SaveFaults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace {

struct TPreloadFault {
  TSaveFault Fault{};
  std::string Folder;
  bool Armed = DecodeSaveFault(::getenv(SaveFaultVariable), Fault, Folder);
  TSaveFaultCounter Counter{Fault};
};

// Never destroyed: the program closes files until its very end.
TPreloadFault& Plan() {
  static TPreloadFault* const plan = new TPreloadFault;
  return *plan;
}

bool InFolder(const char* path) {
  return Plan().Armed && path && std::string(path).starts_with(Plan().Folder + '/');
}

bool DescriptorInFolder(int fd) {
  if (!Plan().Armed)
    return false;
  char path[PATH_MAX];
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
  if (length <= 0)
    return false;
  path[length] = '\0';
  return InFolder(path);
}

bool Strikes(TSaveCall call, bool inFolder) { return inFolder && Plan().Counter.Strikes(call); }

template <typename TFunction>
TFunction* Next(const char* name) {
  return reinterpret_cast<TFunction*>(::dlsym(RTLD_NEXT, name));
}

ssize_t PWrite(const char* name, int fd, const void* buffer, size_t count, off_t offset) {
  using TPWrite = ssize_t(int, const void*, size_t, off_t);
  static TPWrite* const next = Next<TPWrite>(name);
  return Strikes(TSaveCall::Write, DescriptorInFolder(fd)) ? -1 : next(fd, buffer, count, offset);
}

}  // namespace

extern "C" {

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
  return PWrite("pwrite", fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off_t offset) {
  return PWrite("pwrite64", fd, buffer, count, offset);
}

int fdatasync(int fd) {
  static auto* const next = Next<int(int)>("fdatasync");
  return Strikes(TSaveCall::DataSync, DescriptorInFolder(fd)) ? -1 : next(fd);
}

// As on Linux, a close that fails has freed the descriptor all the same.
int close(int fd) {
  static auto* const next = Next<int(int)>("close");
  const bool inFolder = DescriptorInFolder(fd);
  const int closed = next(fd);
  return Strikes(TSaveCall::Close, inFolder) ? -1 : closed;
}

int rename(const char* from, const char* to) {
  static auto* const next = Next<int(const char*, const char*)>("rename");
  return Strikes(TSaveCall::Rename, InFolder(from)) ? -1 : next(from, to);
}

}  // extern "C"
