#pragma once
// Low-resolution samples of tiled pixels kept between calls: a source's pixels stretched to a
// small rectangle (a thumbnail's), kept as plain memory while the pixels they were taken from
// stay as they were (TZTKTileManager::PixelChanges). Drawing an unchanged source again then
// locks none of its tiles, where sampling it locks about one tile per sample. A kept sample
// holds no tile and no engine object, only a weak link to its source, so a keeper may
// outlive the engine and the tile cache.

#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

class TZTKBuffer;
class TZTKTileManager;

class TZTKStretchSamples {
public:
  // Names a sample: a document ID and a layer ID, say.
  using TKey = std::pair<int32_t, int32_t>;

  TZTKStretchSamples();
  ~TZTKStretchSamples();
  TZTKStretchSamples(const TZTKStretchSamples&) = delete;
  TZTKStretchSamples& operator=(const TZTKStretchSamples&) = delete;

  // Blends the whole of pixels, stretched onto rect, into buffer with the Blend routine of
  // its format at full opacity, exactly as StretchTransferTiled does: from the sample kept
  // under key when its pixels, rect and the part of rect on the buffer are those it was taken
  // with and the pixels have not changed since; otherwise the pixels are sampled anew, with
  // the pixels lock shared with the painters meanwhile, and that sample is kept unless they
  // changed while it was taken. Safe to call from any thread; calls for different keys
  // sample at the same time.
  void Draw(TZTKBuffer& buffer, TKey key, const std::shared_ptr<TZTKTileManager>& pixels, const TRect& rect);
  // The samples kept; those of pixels that are gone are dropped whenever one is kept.
  int32_t Count() const;
  void Clear();

private:
  struct TSample;
  // The sample kept under key, when it still shows pixels over rect and clip.
  std::shared_ptr<const TSample> Kept(TKey key, const std::shared_ptr<TZTKTileManager>& pixels, const TRect& rect,
                                      const TRect& clip) const;
  std::shared_ptr<const TSample> Take(TKey key, const std::shared_ptr<TZTKTileManager>& pixels, const TRect& rect,
                                      const TRect& clip);

  mutable std::mutex FLock;
  std::map<TKey, std::shared_ptr<const TSample>> FSamples;
};
