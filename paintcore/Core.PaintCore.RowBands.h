#pragma once
// Splits the rows of a dab-sized area into bands for the engine's pool. Large dabs are walked
// in bands of rows on the pool; every row depends only on itself, so the result is the same
// as on one thread. Shared by the mask transformations and the brush methods' pixel walks.

#include "engine/ZTK.Configuration.h"
#include "engine/tiles/ZTK.Tile.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace PaintCoreDabWalk {

// Areas of at least this many pixels are walked on the pool, unless the switch says
// SingleThreaded.
inline constexpr int64_t ParallelPixels = 64 * 64;
extern std::atomic<TZTKParallelMode> ParallelMode;

// Whether ForEachRowBand hands an area of width x height to the pool.
bool OnThePool(int32_t width, int32_t height);
// ForEachRowBand's walk on the pool.
void ForEachRowBandOnThePool(int32_t width, int32_t height,
                             const std::function<void(int32_t first, int32_t last)>& rows);

// Runs rows(first, last) over [0, height): in bands on the engine's pool for a large area,
// else at once on the calling thread (a small dab's walk wraps nothing in a function object).
template <class F>
void ForEachRowBand(int32_t width, int32_t height, F&& rows) {
  if (height <= 0 || width <= 0) return;
  if (OnThePool(width, height)) ForEachRowBandOnThePool(width, height, std::forward<F>(rows));
  else rows(0, height);
}

// The rows of a dab's bounds a walk paints: every row, cut into bands on the pool by the walk
// itself, or the one band [First, Last) that the renderer's pass over the dab runs on the
// calling thread.
struct TRowSpan {
  int32_t First = 0;
  int32_t Last = -1;
  bool All() const { return Last < 0; }
};

// ForEachRowBand over the span's rows: all of them as above, or the one band at once.
template <class F>
void ForEachRowBand(int32_t width, int32_t height, TRowSpan span, F&& rows) {
  if (span.All()) return ForEachRowBand(width, height, std::forward<F>(rows));
  const int32_t first = std::max(span.First, 0), last = std::min(span.Last, height);
  if (width > 0 && first < last) rows(first, last);
}

// Below these many pixels a dab's pass on threads threads stays whole on the stroke's
// thread. A band handed to another processor costs a few microseconds, and its rows move
// between the processors' caches from dab to dab, so bands pay only on large dabs, the larger
// the fewer threads share them. Measured with dabs of one size, as the load of the machine
// changed, bands paid from 130 to 350 pixels across on 2 threads, from 100 to 220 on 4 and
// from 95 to 140 on 8; below, a dab took up to 1.7 times as long in bands as whole. On one
// thread the bands run one after the other on the stroke's thread: a band's buffers, unlike
// a large dab's, stay in the processor's caches between its steps, which paid 1 to 3 % on
// strokes of dabs up to 400 and 500 pixels across, cut from 150 pixels across; on a stroke of
// dabs below 100 pixels bands cost 5 to 10 %.
int64_t LeastPassBandPixels(int32_t threads);
// Above 0, the least pixels of a dab cut into bands on any number of threads instead.
extern std::atomic<int64_t> PassBandPixels;

// The rows of each band when a dab of width x height is made and painted in one pass on
// threads threads: the whole dab in one band below LeastPassBandPixels, which reads no rows
// around it twice; else half a tile's height, the bands cut where the layer's
// half tile rows are. Those rows are then one band's, and the same thread's from dab to dab
// (see TPaintCoreBandCrew::Run), so that their pixels stay in that processor's caches.
// Measured on 400-pixel dabs: bands of a whole tile row left 8 threads too few bands to share
// out evenly, slower than bands cut anew for every dab; bands of 16 rows were slower on 4.
int32_t PassBandRows(int32_t width, int32_t height, int32_t threads);

// Where a stroke queues its dabs (TPaintCoreRenderer::Queues), a dab of at least these many
// pixels goes to the dab queue; a smaller one costs less painted at once on the stroke's
// thread than posted, after the queued dabs before it are painted.
inline constexpr int64_t LeastQueuedPixels = 24 * 24;
// Where a stroke queues its dabs, the largest working size whose scaled form is kept: a form
// the queue makes is read by other processors than those that made its rows, and a large one
// costs them more from memory than scaling the brush mask that each holds in its caches
// (measured on 400-pixel dabs, 8 threads: 3-8 % slower with forms, 100-pixel dabs 10-15 %
// faster).
inline constexpr int32_t MostQueuedFormSize = 200;
// The layer rows of each block of the dab queue: the rows one thread paints of a dab at a time.
inline constexpr int32_t QueueBlockRows = ZTKTileSize / 2;
// Above 0, the members of the dab queue instead of those the engine's pool gives
// (TPaintCoreDabQueue::Members), also where it would give none: on a machine of one
// processor a stroke still takes the queue's way.
extern std::atomic<int32_t> QueueMembers;

}  // namespace PaintCoreDabWalk
