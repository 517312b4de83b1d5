#pragma once
// The check service: whether the memory an operation is about to take is there, and whether
// a document size is supported, from the image engine's memory manager. It never raises: a
// failed check is a false answer and an Error line in the log.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "engine/tiles/ZTK.MemoryManager.h"

#include <cstdint>
#include <memory>

// What the check reads of the memory manager (tests give their own figures).
class ICheckMemoryFigures {
public:
  virtual ~ICheckMemoryFigures() = default;
  virtual int64_t AvailableFreeMemory(TZTKMemoryManagerMemory memory) = 0;
  // The free disk figure measured by the last AvailableFreeMemory.
  virtual int64_t FreeDisk() = 0;
  virtual void ReserveMemory(int64_t bytes) = 0;
};

class TCheck : public ICheck {
public:
  // The largest document side.
  static constexpr int32_t MaxSize = MaxDocumentSide;
  // The free disk figure below which no memory is reported as available.
  static constexpr int64_t MinFreeDisk = int64_t(15) << 20;

  using Inject = TInject<TZTKMemoryManager>;

  explicit TCheck(std::shared_ptr<TZTKMemoryManager> memoryManager);
  explicit TCheck(std::shared_ptr<ICheckMemoryFigures> figures);

  // True when required is strictly below the available memory and the free disk figure is
  // at least MinFreeDisk. A Physical request above the available memory asks the manager to
  // reserve the shortfall and still answers false.
  bool IsMemoryOk(TCheckMemory memory, int64_t required) override;
  bool IsSizeOk(int32_t width, int32_t height) override;

private:
  std::shared_ptr<ICheckMemoryFigures> FFigures;
};

void RegisterCheckTypes();
