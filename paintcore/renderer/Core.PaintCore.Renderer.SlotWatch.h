#pragma once
// Whether a layer's tile slot table is still its manager's own, for tiles kept locked from dab
// to dab: the manager is asked only when some manager started to share a table since the last
// answer (TZTKTileSlotShares), so a stroke's dabs do not take the table list's lock.

#include <cstdint>

class TZTKTileManager;

class TPaintCoreRendererSlotWatch {
public:
  bool Own(const TZTKTileManager& manager);
  // Forgets the last answer: the next asks the manager, which may be another one.
  void Forget() { FShares = Unknown; }

private:
  static constexpr uint64_t Unknown = UINT64_MAX;
  // TZTKTileSlotShares::Count when the manager's table was last found its own.
  uint64_t FShares = Unknown;
};
