#pragma once
// The engine's pool of one worker per logical processor, and the loops that run a procedure
// on every tile of a tile manager or every clip of a rectangle, on the calling thread alone
// or spread over the pool.

#include "engine/ZTK.Configuration.h"
#include "engine/base/ZTK.Executor.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/base/ZTK.Types.h"

#include <functional>

// Runs on worker threads; touches only its own tile.
using TZTKForEachTileProcedure = std::function<void(pZTKTile tile)>;
// Runs on worker threads; touches only its own clip.
using TZTKForEachClipProcedure = std::function<void(const TRect& clip)>;

// The loops take each tile with GetTile and release it on every path, also when the
// procedure raises. An exception ends its iteration; the single-threaded loops leave at
// once, the multi-threaded ones deliver it to the caller after the loop has ended. The
// multi-threaded loops run isolated, so a caller may hold an engine spin lock.
class TZTKParallel {
public:
  // Options must contain Read or Write; raises EVelmiraError otherwise.
  static void ForEachTile(TZTKTileManager& tileManager, TZTKGetTileOptions options, TZTKParallelMode mode,
                          const TZTKForEachTileProcedure& proc);
  // Cuts area into clips of clipSize, row by row, the last column and row cut to the area.
  // Raises EVelmiraError for a clip size below 1 with a non-empty area.
  static void ForEachClip(const TRect& area, TSize clipSize, TZTKParallelMode mode,
                          const TZTKForEachClipProcedure& proc);

  // The tiles in slot order on the calling thread.
  static void ForEachTileST(TZTKTileManager& tileManager, TZTKGetTileOptions options,
                            const TZTKForEachTileProcedure& proc);
  // The tiles in any order on the pool; a single tile runs on the calling thread. The pool
  // is handed runs of tiles (at most eight); a worker takes a whole run before it runs their
  // procedures, so up to eight tiles per worker are held at once.
  static void ForEachTileMT(TZTKTileManager& tileManager, TZTKGetTileOptions options,
                            const TZTKForEachTileProcedure& proc);
  static void ForEachClipST(const TRect& area, TSize clipSize, const TZTKForEachClipProcedure& proc);
  static void ForEachClipMT(const TRect& area, TSize clipSize, const TZTKForEachClipProcedure& proc);
};
