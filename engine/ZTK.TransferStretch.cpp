#include "engine/ZTK.TransferStretch.h"

#include "core/Core.Exception.h"
#include "engine/ZTK.BackBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.PixelBlock.h"
#include "engine/ZTK.TileWindow.h"
#include "engine/ZTK.TransferBlock.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// How one axis of the destination rectangle maps onto the source rectangle.
struct TAxisMap {
  int64_t DstStart = 0;
  int64_t SrcStart = 0;
  double Factor = 0;     // single precision, widened
  bool Truncate = true;  // else round, halves to even
  bool Single = false;   // a one-pixel destination samples the middle
  int64_t Middle = 0;

  TAxisMap(int32_t dstStart, int32_t dstEnd, int32_t srcStart, int32_t srcEnd, bool truncate)
      : DstStart(dstStart), SrcStart(srcStart), Truncate(truncate) {
    const int64_t dw = int64_t(dstEnd) - dstStart, sw = int64_t(srcEnd) - srcStart;
    Single = dw <= 1;
    Middle = (int64_t(srcStart) + srcEnd - 1) / 2;
    if (dw >= 1) {
      Factor = truncate || dw == 1 ? float(double(sw) / double(dw))
                                   : float(double(sw - 1) / double(dw - 1));
    }
  }

  int64_t Source(int64_t d) const {
    if (Single) {
      return Middle;
    }
    const double v = double(SrcStart) + double(d - DstStart) * Factor;
    return int64_t(Truncate ? std::trunc(v) : std::nearbyint(v));
  }
};

// What one stretch produces: the destination pixels, the source column of each clip column
// and the source row of each clip row, and the source block that holds them all.
struct TStretchPlan {
  TRect Clip;
  std::vector<int32_t> Cols;
  std::vector<int32_t> Rows;
  TRect Block;
};

// The sources of the destination positions [from, to), cut to the run that lies inside
// 0 .. limit - 1 (the mapping never decreases); first is the first position kept.
std::vector<int32_t> MapRun(const TAxisMap& map, int32_t from, int32_t to, int64_t srcStart,
                            int64_t srcEnd, int64_t limit, int32_t& first) {
  std::vector<int32_t> run;
  run.reserve(std::size_t(to - from));
  first = to;
  for (int32_t d = from; d < to; ++d) {
    const int64_t s = map.Source(d);
    // Hold by construction of the factors; a failure is a programming error.
    if ((d == from && s < srcStart) || (d == to - 1 && s >= srcEnd)) {
      throw EVelmiraError("ZTK.TransferStretch: sampled position outside the source rectangle");
    }
    if (s >= 0 && s < limit) {
      first = run.empty() ? d : first;
      run.push_back(int32_t(s));
    }
  }
  return run;
}

// False when nothing is to be produced.
bool PlanStretch(const TZTKStretchTransferParams& params, const TRect& clip, const TZTKBitmap& src,
                 TStretchPlan& plan) {
  const TRect& s = params.SrcRect;
  const TRect& d = params.DstRect;
  if (clip.IsEmpty() || s.IsEmpty() || d.IsEmpty() || src.Empty()) {
    return false;
  }
  const TAxisMap cols(d.Left, d.Right, s.Left, s.Right, params.StretchTruncate);
  const TAxisMap rows(d.Top, d.Bottom, s.Top, s.Bottom, params.StretchTruncate);
  int32_t left = 0, top = 0;
  plan.Cols = MapRun(cols, clip.Left, clip.Right, s.Left, s.Right, src.Width(), left);
  plan.Rows = MapRun(rows, clip.Top, clip.Bottom, s.Top, s.Bottom, src.Height(), top);
  if (plan.Cols.empty() || plan.Rows.empty()) {
    return false;
  }
  plan.Clip = {left, top, left + int32_t(plan.Cols.size()), top + int32_t(plan.Rows.size())};
  plan.Block = {plan.Cols.front(), plan.Rows.front(), plan.Cols.back() + 1, plan.Rows.back() + 1};
  return true;
}

// Copies the sampled pixels of one source row; pixel i is at bases[tile[i]] + offset[i].
template <int Bpp>
void FetchRow(const uint8_t* const* bases, const int32_t* tile, const int32_t* offset,
              std::size_t count, uint8_t* out) {
  for (std::size_t i = 0; i < count; ++i, out += Bpp) {
    std::memcpy(out, bases[tile[i]] + offset[i], Bpp);
  }
}

using TFetchRow = void (*)(const uint8_t* const*, const int32_t*, const int32_t*, std::size_t,
                           uint8_t*);

TFetchRow FetchRowFor(int bpp) {
  switch (bpp) {
    case 1: return &FetchRow<1>;
    case 2: return &FetchRow<2>;
    case 3: return &FetchRow<3>;
    case 4: return &FetchRow<4>;
    case 6: return &FetchRow<6>;
    default: return &FetchRow<8>;
  }
}

// The sampled pixels of the plan's source rows. A dense sampling copies the source block
// with one read, which streams through memory; a sparse one (a reduction) reads the sampled
// pixels in place from the tiles, each locked once, instead of copying all pixels between.
class TSampledRows {
public:
  TSampledRows(const TStretchPlan& plan, const TZTKBitmap& src)
      : FPlan(plan), FBpp(src.Bpp()), FFetch(FetchRowFor(src.Bpp())) {
    FTile.reserve(plan.Cols.size());
    FOffset.reserve(plan.Cols.size());
    if (int64_t(plan.Block.Width()) >= SparseReduction * int64_t(plan.Cols.size())) {
      FWindow.emplace(*src.TileManager(), plan.Block);
      FBases.resize(std::size_t(FWindow->Columns()));
      FAheadBases.resize(FBases.size());
      for (const int32_t c : plan.Cols) {
        FTile.push_back(FWindow->ColumnOf(c));
        FOffset.push_back((c & (ZTKTileSize - 1)) * FBpp);
      }
    } else {
      FBlock.emplace(plan.Block.Width(), plan.Block.Height(), FBpp);
      FBlock->Read(src, plan.Block.Left, plan.Block.Top);
      FBases.resize(1);
      for (const int32_t c : plan.Cols) {
        FTile.push_back(0);
        FOffset.push_back((c - plan.Block.Left) * FBpp);
      }
    }
  }

  // Asks the memory for the lines of the next sampled source row not yet asked for, so
  // that several rows are on their way while earlier ones are combined: a reduction reads
  // a few pixels from many tiles, and waiting for each row in turn would dominate.
  void PrefetchNext() {
    if (!FWindow) {
      return;
    }
    const std::size_t rowCount = FPlan.Rows.size();
    while (FAhead < rowCount && FPlan.Rows[FAhead] == FAsked) {
      ++FAhead;
    }
    if (FAhead == rowCount) {
      return;
    }
    FAsked = FPlan.Rows[FAhead];
    FWindow->RowBases(FAsked, FAheadBases.data());
    uintptr_t line = 0;
    for (std::size_t i = 0; i < FTile.size(); ++i) {
      const uint8_t* at = FAheadBases[std::size_t(FTile[i])] + FOffset[i];
      if (uintptr_t(at) / CacheLine != line) {
        line = uintptr_t(at) / CacheLine;
        __builtin_prefetch(at, 0, 3);
      }
    }
  }

  // Copies the sampled pixels of source row y to out.
  void Fetch(int32_t y, uint8_t* out) {
    if (FWindow) {
      FWindow->RowBases(y, FBases.data());
    } else {
      FBases[0] = FBlock->Row(y - FPlan.Block.Top);
    }
    FFetch(FBases.data(), FTile.data(), FOffset.data(), FTile.size(), out);
  }

private:
  // Reading in place, with the next row asked for ahead, pays from this reduction on.
  static constexpr int64_t SparseReduction = 2;
  static constexpr uintptr_t CacheLine = 64;

  const TStretchPlan& FPlan;
  int FBpp;
  TFetchRow FFetch;
  std::optional<TZTKTileWindow> FWindow;
  std::optional<TZTKPixelBlock> FBlock;
  std::vector<const uint8_t*> FBases;
  std::vector<const uint8_t*> FAheadBases;
  // The next plan row to ask for and the source row asked for last.
  std::size_t FAhead = 0;
  int32_t FAsked = -1;
  std::vector<int32_t> FTile;
  std::vector<int32_t> FOffset;
};

// How many sampled source rows are asked for ahead of the one being fetched.
constexpr int32_t RowsAhead = 4;

// Combines every clip row with its destination row; a source row is rebuilt only when the
// sampled row changes, so magnified rows are fetched once.
template <class TDstRow>
void CombineRows(const TStretchPlan& plan, const TZTKBitmap& src, TLineCombineEvent combine,
                 TDstRow dstRow) {
  TSampledRows rows(plan, src);
  for (int32_t k = 0; k < RowsAhead; ++k) {
    rows.PrefetchNext();
  }
  const uint32_t count = uint32_t(plan.Cols.size());
  TZTKPixelBlock row(int32_t(count), 1, src.Bpp());
  int32_t fetched = -1;
  for (std::size_t j = 0; j < plan.Rows.size(); ++j) {
    if (plan.Rows[j] != fetched) {
      fetched = plan.Rows[j];
      rows.PrefetchNext();
      rows.Fetch(fetched, row.Bits());
    }
    combine(row.Bits(), dstRow(int32_t(j)), count, src.RealAlpha(), nullptr);
  }
}

// The source pixel of the destination pixel (x, y) in a one-to-one transfer.
TPoint SourceOrigin(const TZTKStretchTransferParams& params, int32_t x, int32_t y) {
  return {int32_t(int64_t(params.SrcRect.Left) + x - params.DstRect.Left),
          int32_t(int64_t(params.SrcRect.Top) + y - params.DstRect.Top)};
}

}  // namespace

bool IsOneToOne(const TZTKStretchTransferParams& params) {
  const TRect& s = params.SrcRect;
  const TRect& d = params.DstRect;
  return int64_t(s.Right) - s.Left == int64_t(d.Right) - d.Left &&
         int64_t(s.Bottom) - s.Top == int64_t(d.Bottom) - d.Top;
}

TRect ClipToSource(const TRect& clip, const TRect& dstRect, const TRect& srcRect,
                   const TRect& srcBounds) {
  const int64_t dx = int64_t(srcRect.Left) - dstRect.Left, dy = int64_t(srcRect.Top) - dstRect.Top;
  // The source bounds in destination coordinates, kept within the 32-bit range.
  auto shifted = [](int64_t v, int64_t by) {
    return int32_t(std::clamp<int64_t>(v - by, INT32_MIN, INT32_MAX));
  };
  const TRect bounds{shifted(srcBounds.Left, dx), shifted(srcBounds.Top, dy),
                     shifted(srcBounds.Right, dx), shifted(srcBounds.Bottom, dy)};
  return IntersectRect(clip, bounds);
}

void StretchTransfer(TZTKBackBuffer& dst, const TZTKStretchTransferParams& params, TRect clip,
                     const TZTKBitmap& src, const TRect& bounds, TPoint dstPos,
                     TLineCombineEvent combine) {
  const TRect given = clip;
  clip = IntersectRect(IntersectRect(clip, bounds), params.DstRect);
  auto position = [&](const TRect& part) {
    return TPoint{dstPos.X + part.Left - given.Left, dstPos.Y + part.Top - given.Top};
  };
  if (IsOneToOne(params)) {
    const TRect part = ClipToSource(clip, params.DstRect, params.SrcRect, src.BoundsRect());
    const TPoint from = SourceOrigin(params, part.Left, part.Top);
    BlockTransfer(dst, part, src, from.X, from.Y, position(part), combine);
    return;
  }
  TStretchPlan plan;
  if (!PlanStretch(params, clip, src, plan)) {
    return;
  }
  const TPoint at = position(plan.Clip);
  const std::ptrdiff_t stride = std::ptrdiff_t(dst.Width()) * dst.Bpp();
  uint8_t* origin = dst.GetPixelPtr(at.X, at.Y);
  CombineRows(plan, src, combine, [origin, stride](int32_t j) { return origin + j * stride; });
}

void StretchTransfer(TZTKBitmap& dst, const TZTKStretchTransferParams& params, TRect clip,
                     const TZTKBitmap& src, TLineCombineEvent combine) {
  clip = IntersectRect(IntersectRect(clip, dst.BoundsRect()), params.DstRect);
  if (IsOneToOne(params)) {
    const TRect part = ClipToSource(clip, params.DstRect, params.SrcRect, src.BoundsRect());
    const TPoint from = SourceOrigin(params, part.Left, part.Top);
    BlockTransfer(dst, part, src, from.X, from.Y, combine);
    return;
  }
  TStretchPlan plan;
  if (!PlanStretch(params, clip, src, plan)) {
    return;
  }
  TZTKPixelBlock to(plan.Clip.Width(), plan.Clip.Height(), dst.Bpp());
  to.Read(dst, plan.Clip.Left, plan.Clip.Top);
  CombineRows(plan, src, combine, [&to](int32_t j) { return to.Row(j); });
  to.Write(dst, plan.Clip.Left, plan.Clip.Top);
}
