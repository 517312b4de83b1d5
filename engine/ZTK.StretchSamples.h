#pragma once
// Low-resolution samples of tiled bitmaps kept between calls: each bitmap's pixels stretched
// to a small rectangle (a thumbnail's), kept while the pixels it was taken from stay as they
// were. Drawing an unchanged bitmap again then locks none of its tiles, where sampling it
// would lock one tile per sample.

#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

class TZTKBackBuffer;
class TZTKBitmap;
class TZTKTileManager;

class TZTKStretchSamples {
public:
  // Names a sample: a document ID and a layer ID, say.
  using TKey = std::pair<int32_t, int32_t>;

  TZTKStretchSamples();
  ~TZTKStretchSamples();
  TZTKStretchSamples(const TZTKStretchSamples&) = delete;
  TZTKStretchSamples& operator=(const TZTKStretchSamples&) = delete;

  // Blends the whole of pixels, stretched onto rect, into buffer (the Blend routine of its
  // format, at full opacity), as StretchTransferTiled does: from the sample kept under key
  // when its pixels, rect and the buffer's size are those it was taken with; otherwise the
  // pixels are sampled anew, sharing the pixels lock with the painting thread meanwhile, and
  // that sample is kept. A kept sample shares the tiles it was taken from, so that a write
  // into one of them (which copies it first) or throwing one away changes the pixels' slots;
  // the tiles stay shared until the next sample under that key.
  void Draw(TZTKBackBuffer& buffer, TKey key, const std::shared_ptr<TZTKTileManager>& pixels, const TRect& rect);
  // The samples kept; those of pixels that are gone are dropped whenever one is taken.
  int32_t Count() const;
  void Clear();

private:
  struct TSample;
  // The kept sample under key for these pixels and rect, taken anew when it is stale. Runs
  // with FLock held.
  const TZTKBitmap& Sample(TKey key, const std::shared_ptr<TZTKTileManager>& pixels, const TRect& rect,
                           const TRect& clip);
  void DropOrphans();

  mutable std::mutex FLock;
  std::map<TKey, TSample> FSamples;
};
