#pragma once
// The pixel brush's mild-blend merge for the rows of one dab. Where dabs of a stroke overlap,
// a row alternates between pixels the stroke already painted and pixels it has not reached
// yet, and all pixels of each kind merge alike: the last two distinct inputs are remembered
// with their results, so that each kind is merged through the kernels once per dab instead of
// once per stretch. The merge depends on nothing else, so the result is the same.

#include "paintcore/methods/Core.PaintCore.MildBlend.h"

#include <cstdint>
#include <cstring>
#include <utility>

template <class P, bool Inline = false>
class TPaintCorePixelMergePairs {
public:
  TPaintCorePixelMergePairs(const TPaintCoreMergeProcs& procs, const TColorRGB16& paint, uint32_t maxOpacity,
                            uint16_t amount)
      : FProcs(procs), FPaint(paint), FMaxOpacity(maxOpacity), FAmount(amount) {}

  // PaintCoreMildBlend::Merge of the amount for count neighbouring pixels of a row.
  void MergeRun(const P* before, P* pixels, int32_t count) {
    int32_t i = 0;
    while (i < count) {
      if (FCount > 0) {
        const TEntry e = FEntries[0];
        while (i < count && Same(before[i], e.Before) && Same(pixels[i], e.Pixel)) pixels[i++] = e.Result;
        if (i == count) return;
      }
      if (FCount > 1 && Same(before[i], FEntries[1].Before) && Same(pixels[i], FEntries[1].Pixel)) {
        // The other kind's stretch begins: it becomes the one tried first.
        std::swap(FEntries[0], FEntries[1]);
        continue;
      }
      TEntry e{before[i], pixels[i], pixels[i]};
      PaintCoreMildBlend::MergeBy<Inline>(FProcs, FPaint, FMaxOpacity, e.Before, e.Result, FAmount);
      pixels[i++] = e.Result;
      FEntries[1] = FEntries[0];
      FEntries[0] = e;
      if (FCount < 2) ++FCount;
    }
  }

private:
  struct TEntry {
    P Before, Pixel, Result;
  };
  static bool Same(const P& a, const P& b) { return std::memcmp(&a, &b, sizeof(P)) == 0; }

  const TPaintCoreMergeProcs& FProcs;
  TColorRGB16 FPaint;
  uint32_t FMaxOpacity;
  uint16_t FAmount;
  int32_t FCount = 0;
  TEntry FEntries[2]{};
};
