#pragma once
// Whether the system clipboard changed since the program last looked at it.

#include "app/clipboard/Velmira.Clipboard.System.h"

#include <atomic>
#include <cstdint>

class TClipboardMonitor {
public:
  explicit TClipboardMonitor(ISystemClipboard& system) : FSystem(system) {}

  // The counter is above the one last seen; true at first for any counter above 0.
  bool HasChanged();
  // Takes the current counter as seen.
  void Reset();

private:
  ISystemClipboard& FSystem;
  std::atomic<uint32_t> FLastChangeCount{0};
};
