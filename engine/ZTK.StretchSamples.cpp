#include "engine/ZTK.StretchSamples.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/base/ZTK.Executor.h"
#include "engine/ZTK.PixelsLock.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/composite/ZTK.Composite.h"

struct TZTKStretchSamples::TSample {
  // The pixels sampled and their changes then: an expired link, another manager or other
  // changes make the sample stale.
  std::weak_ptr<TZTKTileManager> Source;
  uint64_t Changes = 0;
  TRect Rect;
  TRect Clip;
  // The source's pixels stretched over Clip, in the source's format: what the stretch
  // would blend, blended later.
  TZTKBuffer Pixels;
  // The opacity the stretch blends with.
  uint16_t Alpha = 0;
};

TZTKStretchSamples::TZTKStretchSamples() = default;
TZTKStretchSamples::~TZTKStretchSamples() = default;

void TZTKStretchSamples::Draw(TZTKBuffer& buffer, TKey key, const std::shared_ptr<TZTKTileManager>& pixels,
                              const TRect& rect) {
  const TRect clip = IntersectRect(rect, buffer.BoundsRect());
  if (pixels == nullptr || clip.IsEmpty() || pixels->Width() <= 0 || pixels->Height() <= 0) {
    return;
  }
  std::shared_ptr<const TSample> sample = Kept(key, pixels, rect, clip);
  if (sample == nullptr) {
    sample = Take(key, pixels, rect, clip);
  }
  if (sample->Pixels.Empty()) {
    return;
  }
  const TLineCombineEvent combine =
      LineCombineTable[CompositeIndex(sample->Pixels.ColorFormat(), buffer.ColorFormat(), TZTKBlendMode::Blend)];
  const uint32_t width = uint32_t(clip.Width());
  for (int32_t j = 0; j < clip.Height(); ++j) {
    combine(sample->Pixels.GetScanLine(j), buffer.GetPixelPtr(clip.Left, clip.Top + j), width, sample->Alpha,
            nullptr);
  }
}

std::shared_ptr<const TZTKStretchSamples::TSample> TZTKStretchSamples::Kept(
    TKey key, const std::shared_ptr<TZTKTileManager>& pixels, const TRect& rect, const TRect& clip) const {
  const std::lock_guard<std::mutex> guard(FLock);
  const auto found = FSamples.find(key);
  if (found == FSamples.end()) {
    return nullptr;
  }
  const TSample& sample = *found->second;
  // Changes are read last: a sample of other pixels says nothing about these. The source is
  // compared by its owner, without locking it: the caller holds these pixels, so a sample that
  // shares their owner was taken of them.
  const bool sameSource = !sample.Source.owner_before(pixels) && !pixels.owner_before(sample.Source);
  const bool current = sample.Rect == rect && sample.Clip == clip && sameSource &&
                       sample.Changes == pixels->PixelChanges();
  return current ? found->second : nullptr;
}

std::shared_ptr<const TZTKStretchSamples::TSample> TZTKStretchSamples::Take(
    TKey key, const std::shared_ptr<TZTKTileManager>& pixels, const TRect& rect, const TRect& clip) {
  auto sample = std::make_shared<TSample>();
  sample->Source = pixels;
  sample->Rect = rect;
  sample->Clip = clip;
  bool unchanged = false;
  {
    // A dab is written whole or not at all while the pixels are sampled and their changes
    // read. Taken outside FLock, which is never held while waiting for it.
    const auto painting = TZTKPixelsLock::Read();
    sample->Changes = pixels->PixelChanges();
    TZTKBitmap source(pixels);
    source.SetBlendMode(TZTKBlendMode::Blend);
    source.SetMasterAlpha(255);
    sample->Alpha = source.RealAlpha();
    // The clip lies on the caller's buffer: its sides fit 32 bits.
    sample->Pixels.SetSize(int32_t(clip.Width()), int32_t(clip.Height()), source.ColorFormat());
    if (sample->Pixels.Empty()) {
      return sample;
    }
    TZTKBufferHelper(sample->Pixels).Clear();
    TZTKStretchTransferParams params;
    params.DstRect = {rect.Left - clip.Left, rect.Top - clip.Top, rect.Right - clip.Left, rect.Bottom - clip.Top};
    params.DstClip = sample->Pixels.BoundsRect();
    params.SrcRect = source.BoundsRect();
    // Raw between equal formats copies: the sample keeps the source's own pixels, blended only
    // when drawn.
    params.CombineCallBack =
        LineCombineTable[CompositeIndex(source.ColorFormat(), source.ColorFormat(), TZTKBlendMode::Raw)];
    // Isolated: a thread waiting for the stretch must not take up a task that waits to paint.
    ZTKIsolate([&] { StretchTransferTiled(sample->Pixels, source, params, TZTKParallelMode::MultiThreaded); });
    unchanged = pixels->PixelChanges() == sample->Changes;
  }
  const std::lock_guard<std::mutex> guard(FLock);
  std::erase_if(FSamples, [](const auto& entry) { return entry.second->Source.expired(); });
  if (unchanged) {
    FSamples[key] = sample;
  } else {
    // Changed while it was sampled: good for this picture only.
    FSamples.erase(key);
  }
  return sample;
}

int32_t TZTKStretchSamples::Count() const {
  const std::lock_guard<std::mutex> guard(FLock);
  return int32_t(FSamples.size());
}

void TZTKStretchSamples::Clear() {
  const std::lock_guard<std::mutex> guard(FLock);
  FSamples.clear();
}
