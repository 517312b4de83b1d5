#pragma once
// The engine's part of the application's engine start-up: clearing the swap files of
// earlier runs, setting the parallel-mode switches and initialising the memory manager. The
// shared impasto tables are built on first use (or beforehand by the application, beside).

#include "engine/tiles/ZTK.MemoryManager.h"

#include <QString>

#include <cstdint>

struct TZTKEngineSettings {
  // Names the swap files: "<ProductName> <random number>-<file number>.tmp".
  QString ProductName;
  // The swap folder the application chooses; made private by the memory manager.
  QString SwapFolder;
  // The memory setting of the preferences, in percent of the physical memory.
  int32_t MaxMemoryPercent = 50;
  TZTKMemoryManagerAllocator Allocator = TZTKMemoryManagerAllocator::Default;
};

// Deletes the swap files earlier runs left in the swap folder, sets the parallel-mode
// switches and initialises manager with a fresh random swap file name. Raises the memory
// manager's errors; the caller reports them and goes on starting.
void ZTKInitialize(TZTKMemoryManager& manager, const TZTKEngineSettings& settings);
