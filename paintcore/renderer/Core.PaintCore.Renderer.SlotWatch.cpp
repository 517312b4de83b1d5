#include "paintcore/renderer/Core.PaintCore.Renderer.SlotWatch.h"

#include "engine/tiles/ZTK.TileManager.h"
#include "engine/tiles/ZTK.TileSlotShares.h"

bool TPaintCoreRendererSlotWatch::Own(const TZTKTileManager& manager) {
  // Read before the manager is asked: a table shared after the answer changes the count.
  const uint64_t shares = TZTKTileSlotShares::Count();
  if (shares == FShares) return true;
  if (manager.SlotsShared()) return false;
  FShares = shares;
  return true;
}
