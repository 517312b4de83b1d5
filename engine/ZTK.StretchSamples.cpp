#include "engine/ZTK.StretchSamples.h"

#include "engine/ZTK.BackBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Executor.h"
#include "engine/ZTK.PixelsLock.h"
#include "engine/ZTK.TileManager.h"
#include "engine/ZTK.TransferBlock.h"
#include "engine/ZTK.TransferStretch.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/composite/ZTK.Composite.h"

#include <cstring>
#include <vector>

namespace {

// Copies pixels as they are: the sample keeps the bitmap's own pixels, blended only when drawn.
template <int Bpp>
void CopyPixels(const void* src, void* dst, uint32_t count, uint16_t, const TZTKImpastoLight*) {
  std::memcpy(dst, src, std::size_t(count) * Bpp);
}

TLineCombineEvent CopyPixelsOf(int32_t bpp) {
  switch (bpp) {
    case 1: return &CopyPixels<1>;
    case 2: return &CopyPixels<2>;
    case 3: return &CopyPixels<3>;
    case 4: return &CopyPixels<4>;
    case 6: return &CopyPixels<6>;
    default: return &CopyPixels<8>;
  }
}

// Pixels as a sample shows them: Blend at full opacity.
void AsShown(TZTKBitmap& bitmap) {
  bitmap.SetBlendMode(TZTKBlendMode::Blend);
  bitmap.SetMasterAlpha(255);
}

// The tiles of pixels under the sampled columns and rows, shared into a small manager of
// their own, one slot each. While they are shared, writing one of them in pixels copies it
// first, and so gives its slot another tile, as does throwing its pixels away: any change of
// what was sampled shows in pixels' SlotChanges. Tiles no sample reads are not kept; their
// changes do not change the thumbnail.
std::shared_ptr<TZTKTileManager> KeepSampledTiles(TZTKTileManager& pixels, const std::vector<int32_t>& cols,
                                                  const std::vector<int32_t>& rows) {
  const auto tilesOf = [](const std::vector<int32_t>& samples) {
    std::vector<int32_t> tiles;
    for (const int32_t s : samples) {
      if (tiles.empty() || tiles.back() != s >> ZTKTileShift) {
        tiles.push_back(s >> ZTKTileShift);
      }
    }
    return tiles;
  };
  const std::vector<int32_t> tileCols = tilesOf(cols), tileRows = tilesOf(rows);
  const int32_t width = int32_t(tileCols.size()), height = int32_t(tileRows.size());
  auto kept = std::make_shared<TZTKTileManager>(width * ZTKTileSize, height * ZTKTileSize, pixels.ColorFormat(),
                                                TZTKTileSlots::Empty);
  for (int32_t j = 0; j < height; ++j) {
    for (int32_t i = 0; i < width; ++i) {
      const TZTKTileHold hold(pixels, tileRows[std::size_t(j)] * pixels.NrTileCols() + tileCols[std::size_t(i)]);
      if (hold.Tile() != nullptr) {
        kept->MapTile(j * width + i, hold.Tile());
      }
    }
  }
  return kept;
}

}  // namespace

struct TZTKStretchSamples::TSample {
  // The pixels sampled and their slot changes then; an expired or other manager, or moved
  // changes, make the sample stale.
  std::weak_ptr<TZTKTileManager> Pixels;
  uint64_t Changes = 0;
  TRect Rect;
  TRect Clip;
  // The stretched pixels of Clip, in the pixels' format.
  std::unique_ptr<TZTKBitmap> Bitmap;
  // The sampled tiles, shared so that their changes show (see KeepSampledTiles).
  std::shared_ptr<TZTKTileManager> Kept;
};

TZTKStretchSamples::TZTKStretchSamples() = default;
TZTKStretchSamples::~TZTKStretchSamples() = default;

void TZTKStretchSamples::Draw(TZTKBackBuffer& buffer, TKey key, const std::shared_ptr<TZTKTileManager>& pixels,
                              const TRect& rect) {
  const TRect clip = IntersectRect(rect, buffer.BoundsRect());
  if (pixels == nullptr || clip.IsEmpty() || pixels->Width() <= 0 || pixels->Height() <= 0) {
    return;
  }
  const std::lock_guard<std::mutex> guard(FLock);
  const TZTKBitmap& sample = Sample(key, pixels, rect, clip);
  BlockTransfer(buffer, clip, sample, 0, 0, {clip.Left, clip.Top},
                LineCombineTable[CompositeIndex(sample.ColorFormat(), buffer.ColorFormat(), TZTKBlendMode::Blend)]);
}

const TZTKBitmap& TZTKStretchSamples::Sample(TKey key, const std::shared_ptr<TZTKTileManager>& pixels,
                                             const TRect& rect, const TRect& clip) {
  // A dab is written whole or not at all while the pixels are sampled and their changes read.
  const auto painting = TZTKPixelsLock::Read();
  const uint64_t changes = pixels->SlotChanges();
  if (const auto found = FSamples.find(key); found != FSamples.end()) {
    const TSample& taken = found->second;
    if (taken.Pixels.lock() == pixels && taken.Changes == changes && taken.Rect == rect && taken.Clip == clip) {
      return *taken.Bitmap;
    }
  }
  DropOrphans();
  TZTKBitmap source(pixels);
  AsShown(source);
  // The clip lies in the buffer: its sides fit 32 bits.
  const int32_t width = int32_t(clip.Width()), height = int32_t(clip.Height());
  auto bitmap = std::make_unique<TZTKBitmap>();
  bitmap->SetSize(width, height, source.ColorFormat());
  AsShown(*bitmap);
  TZTKStretchTransferParams params;
  params.DstRect = {rect.Left - clip.Left, rect.Top - clip.Top, rect.Right - clip.Left, rect.Bottom - clip.Top};
  params.DstClip = {0, 0, width, height};
  params.SrcRect = {0, 0, source.Width(), source.Height()};
  params.CombineCallBack = CopyPixelsOf(source.Bpp());
  std::vector<int32_t> cols, rows;
  StretchSamples(params, source, cols, rows);
  // Kept before the pixels are read: a write from now on shows in the slot changes.
  std::shared_ptr<TZTKTileManager> kept = cols.empty() ? nullptr : KeepSampledTiles(*pixels, cols, rows);
  // Isolated: a thread waiting for the stretch must not take up a task that waits to paint.
  ZTKIsolate([&] { StretchTransferTiled(*bitmap, source, params, TZTKParallelMode::MultiThreaded); });
  TSample& sample = FSamples[key];
  sample = {pixels, changes, rect, clip, std::move(bitmap), std::move(kept)};
  if (pixels->SlotChanges() != changes) {
    // Changed while it was sampled: good for this picture only.
    sample.Pixels.reset();
    sample.Kept.reset();
  }
  return *sample.Bitmap;
}

void TZTKStretchSamples::DropOrphans() {
  std::erase_if(FSamples, [](const auto& entry) { return entry.second.Pixels.expired(); });
}

int32_t TZTKStretchSamples::Count() const {
  const std::lock_guard<std::mutex> guard(FLock);
  return int32_t(FSamples.size());
}

void TZTKStretchSamples::Clear() {
  const std::lock_guard<std::mutex> guard(FLock);
  FSamples.clear();
}
