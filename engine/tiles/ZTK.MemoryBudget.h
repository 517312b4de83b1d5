#pragma once
// The memory budget the tile allocators and the swap files answer to: how many bytes of
// pixel memory may be used, and the bookkeeping memory charged against that. The tile cache
// keeps it; the allocators and the swap know it only through this.

#include <cstdint>

class IZTKMemoryBudget {
public:
  virtual ~IZTKMemoryBudget() = default;
  // The bytes of pixel memory that may be handed out.
  virtual int64_t MaxUseableSize() const = 0;
  // Charges bookkeeping bytes against the budget.
  virtual void LockMemory(int64_t size) = 0;
  // Gives bookkeeping bytes back; raises an assertion when more is given back than was charged.
  virtual void UnLockMemory(int64_t size) = 0;
};
