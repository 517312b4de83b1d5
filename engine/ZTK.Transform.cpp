#include "engine/ZTK.Transform.h"

#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.PixelBlock.h"
#include "engine/ZTK.Transformation.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Inclusive rectangles: Right and Bottom are the last column and row.
using TInclusive = std::optional<TRect>;

TInclusive IntersectInclusive(const TInclusive& a, const TRect& b) {
  if (!a) {
    return std::nullopt;
  }
  const TRect r{std::max(a->Left, b.Left), std::max(a->Top, b.Top), std::min(a->Right, b.Right),
                std::min(a->Bottom, b.Bottom)};
  if (r.Right < r.Left || r.Bottom < r.Top) {
    return std::nullopt;
  }
  return r;
}

int32_t SaturateTo32(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

TRect LastPixelBounds(int32_t width, int32_t height) {
  return {0, 0, width - 1, height - 1};
}

// A destination pixel's source; X = -1 when it lies outside the readable source.
struct TSourcePos {
  int16_t X, Y;
};

// The mapped area: a source position per destination pixel, row by row, and the block of
// source pixels that holds them.
struct TTransformPlan {
  TRect Area;
  std::vector<TSourcePos>& Cache;
  TRect Block{32767, 32767, -32768, -32768};
};

// Per-thread scratch, kept between calls: the view transfers piece after piece every frame.
struct TScratch {
  std::vector<TSourcePos> Cache;
  std::vector<int32_t> Positions;
  std::vector<uint8_t> Gathered;
};

thread_local TScratch Scratch;

// Past this the scratch is given back after the call, so one huge transfer does not stay
// resident in every thread.
constexpr std::size_t KeptScratchBytes = std::size_t(16) << 20;

struct TScratchTrim {
  ~TScratchTrim() {
    if (Scratch.Cache.size() * sizeof(TSourcePos) > KeptScratchBytes) {
      Scratch.Cache = {};
    }
  }
};

template <class T>
T* Room(std::vector<T>& v, std::size_t count) {
  if (v.size() < count) {
    v.resize(count);
  }
  return v.data();
}

// Maps every pixel of area; false when no pixel maps inside the readable source.
bool PlanTransform(const TZTKTransformation& t, const TInclusive& readable, const TRect& area,
                   TTransformPlan& plan) {
  if (!readable) {
    return false;
  }
  const TRect& a = *readable;
  plan.Area = area;
  const int32_t width = area.Right - area.Left + 1;
  TSourcePos* entry = Room(plan.Cache, std::size_t(width) * std::size_t(area.Bottom - area.Top + 1));
  // The bounding box in locals: kept in registers, not re-read through the plan.
  int32_t left = plan.Block.Left, top = plan.Block.Top;
  int32_t right = plan.Block.Right, bottom = plan.Block.Bottom;
  int32_t* const xs = Room(Scratch.Positions, std::size_t(width) * 2);
  int32_t* const ys = xs + width;
  const uint32_t spanX = uint32_t(a.Right) - uint32_t(a.Left), spanY = uint32_t(a.Bottom) - uint32_t(a.Top);
  for (int32_t y = area.Top; y <= area.Bottom; ++y) {
    t.TransformRow(area.Left, y, width, xs, ys);
    // Without branches, so the loop vectorises; wrapping unsigned differences test both ends.
    for (int32_t i = 0; i < width; ++i, ++entry) {
      const int32_t sx = xs[i], sy = ys[i];
      const bool inside = uint32_t(sx) - uint32_t(a.Left) <= spanX && uint32_t(sy) - uint32_t(a.Top) <= spanY;
      *entry = {int16_t(inside ? sx : -1), int16_t(inside ? sy : 0)};
      left = std::min(left, inside ? sx : INT32_MAX);
      top = std::min(top, inside ? sy : INT32_MAX);
      right = std::max(right, inside ? sx : INT32_MIN);
      bottom = std::max(bottom, inside ? sy : INT32_MIN);
    }
  }
  plan.Block = {left, top, right + 1, bottom + 1};
  return left <= right && top <= bottom;
}

// Copies the count source pixels that entries name out of block, side by side, into row.
void Gather(const TZTKPixelBlock& block, const TRect& origin, int bpp, const TSourcePos* entry, int32_t count,
            uint8_t* row) {
  if (bpp == 4) {
    for (int32_t i = 0; i < count; ++i, ++entry, row += 4) {
      std::memcpy(row, block.Pixel(entry->X - origin.Left, entry->Y - origin.Top), 4);
    }
    return;
  }
  for (int32_t i = 0; i < count; ++i, ++entry, row += bpp) {
    std::memcpy(row, block.Pixel(entry->X - origin.Left, entry->Y - origin.Top), std::size_t(bpp));
  }
}

// Maps every pixel of area, reads the block of sampled source pixels once and visits each
// row in runs: visit(x, y, count, sources) with the run's source pixels packed side by side,
// or nullptr for a run outside the readable source. Visits nothing when no pixel maps inside.
template <class TVisit>
bool ForEachMapped(const TZTKTransformation& t, const TZTKBitmap& src, const TInclusive& readable,
                   const TInclusive& area, TVisit visit) {
  const TScratchTrim trim;
  TTransformPlan plan{{}, Scratch.Cache};
  if (src.Empty() || !area || !PlanTransform(t, readable, *area, plan)) {
    return false;
  }
  const int bpp = src.Bpp();
  TZTKPixelBlock block(plan.Block.Width(), plan.Block.Height(), bpp);
  block.Read(src, plan.Block.Left, plan.Block.Top);
  const int32_t width = plan.Area.Right - plan.Area.Left + 1;
  uint8_t* const gathered = Room(Scratch.Gathered, std::size_t(width) * std::size_t(bpp));
  const TSourcePos* entry = plan.Cache.data();
  for (int32_t y = plan.Area.Top; y <= plan.Area.Bottom; ++y, entry += width) {
    for (int32_t i = 0; i < width;) {
      const bool inside = entry[i].X >= 0;
      int32_t end = i + 1;
      while (end < width && (entry[end].X >= 0) == inside) {
        ++end;
      }
      if (inside) {
        Gather(block, plan.Block, bpp, entry + i, end - i, gathered);
      }
      visit(plan.Area.Left + i, y, end - i, inside ? gathered : nullptr);
      i = end;
    }
  }
  return true;
}

}  // namespace

bool TransformFilled(TZTKBackBuffer& dst, const TZTKBitmap& src, TZTKTransformFilledParams& params) {
  TZTKTransformation& t = *params.Transformation;
  const TInclusive readable =
      IntersectInclusive(TInclusive(t.SrcRectI()), LastPixelBounds(src.Width(), src.Height()));
  --params.ClippingRect.Right;
  --params.ClippingRect.Bottom;
  // Kept inside the back buffer whatever the caller's rectangle says.
  const TInclusive area = IntersectInclusive(
      IntersectInclusive(TInclusive(t.GetTransformedBounds()), params.ClippingRect),
      LastPixelBounds(dst.Width(), dst.Height()));
  if (dst.Empty()) {
    return false;
  }
  const uint32_t alpha = src.RealAlpha();
  uint32_t clear = 0;
  static_assert(sizeof clear == sizeof params.ClearColor);
  std::memcpy(&clear, &params.ClearColor, sizeof clear);
  return ForEachMapped(t, src, readable, area, [&](int32_t x, int32_t y, int32_t count, const uint8_t* sources) {
    uint8_t* d = dst.GetPixelPtr(x, y);
    if (sources == nullptr) {
      std::fill_n(reinterpret_cast<uint32_t*>(d), count, clear);
    } else {
      params.FillCallBack(x, y, count, sources, d, alpha);
    }
  });
}

void TransformTransfer(TZTKBuffer& dst, const TZTKBitmap& src, TZTKTransformParams& params) {
  TZTKTransformation& t = *params.Transformation;
  // The source bounds too: reading outside the source would give undefined pixels.
  const TInclusive readable = IntersectInclusive(
      IntersectInclusive(TInclusive(t.SrcRectI()), params.SrcRect),
      LastPixelBounds(src.Width(), src.Height()));
  params.DstClip = IntersectRect(IntersectRect(params.DstClip, params.DstRect), params.DstBounds);
  if (params.DstClip.IsEmpty()) {
    return;
  }
  --params.DstClip.Right;
  --params.DstClip.Bottom;
  const TInclusive whole = IntersectInclusive(TInclusive(t.GetTransformedBounds()), params.DstClip);
  if (!whole) {
    return;
  }
  // The area's top-left lands at DstOrigin; pixels that would land outside the buffer are cut.
  const int64_t dx = int64_t(params.DstOrigin.Left) - whole->Left;
  const int64_t dy = int64_t(params.DstOrigin.Top) - whole->Top;
  const TInclusive area = IntersectInclusive(
      whole, {SaturateTo32(-dx), SaturateTo32(-dy), SaturateTo32(dst.Width() - 1 - dx),
              SaturateTo32(dst.Height() - 1 - dy)});
  if (dst.Empty()) {
    return;
  }
  const uint16_t alpha = src.RealAlpha();
  const int bpp = src.Bpp();
  ForEachMapped(t, src, readable, area, [&](int32_t x, int32_t y, int32_t count, const uint8_t* sources) {
    if (sources == nullptr) {
      return;
    }
    for (int32_t i = 0; i < count; ++i, sources += bpp) {
      params.CombineCallBack(sources, dst.GetPixelPtr(int32_t(x + i + dx), int32_t(y + dy)), alpha, nullptr);
    }
  });
}
