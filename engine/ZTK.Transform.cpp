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
  std::vector<TSourcePos> Cache;
  TRect Block{32767, 32767, -32768, -32768};
};

// Maps every pixel of area; false when no pixel maps inside the readable source.
bool PlanTransform(const TZTKTransformation& t, const TInclusive& readable, const TRect& area,
                   TTransformPlan& plan) {
  if (!readable) {
    return false;
  }
  const TRect& a = *readable;
  plan.Area = area;
  const int32_t width = area.Right - area.Left + 1;
  plan.Cache.resize(std::size_t(width) * std::size_t(area.Bottom - area.Top + 1));
  TSourcePos* entry = plan.Cache.data();
  // The bounding box in locals: kept in registers, not re-read through the plan.
  int32_t left = plan.Block.Left, top = plan.Block.Top;
  int32_t right = plan.Block.Right, bottom = plan.Block.Bottom;
  std::vector<int32_t> xs(std::size_t(width) * 2);
  int32_t* const ys = xs.data() + width;
  for (int32_t y = area.Top; y <= area.Bottom; ++y) {
    t.TransformRow(area.Left, y, width, xs.data(), ys);
    for (int32_t i = 0; i < width; ++i, ++entry) {
      const int32_t sx = xs[std::size_t(i)], sy = ys[i];
      if (sx < a.Left || sx > a.Right || sy < a.Top || sy > a.Bottom) {
        *entry = {-1, 0};
        continue;
      }
      *entry = {int16_t(sx), int16_t(sy)};
      left = std::min(left, sx);
      top = std::min(top, sy);
      right = std::max(right, sx);
      bottom = std::max(bottom, sy);
    }
  }
  plan.Block = {left, top, right + 1, bottom + 1};
  return left <= right && top <= bottom;
}

// Maps every pixel of area, reads the block of sampled source pixels once and visits each
// pixel, row by row, with its source pixel (nullptr outside the readable source). Visits
// nothing when no pixel maps inside.
template <class TVisit>
void ForEachMapped(const TZTKTransformation& t, const TZTKBitmap& src, const TInclusive& readable,
                   const TInclusive& area, TVisit visit) {
  TTransformPlan plan;
  if (src.Empty() || !area || !PlanTransform(t, readable, *area, plan)) {
    return;
  }
  TZTKPixelBlock block(plan.Block.Width(), plan.Block.Height(), src.Bpp());
  block.Read(src, plan.Block.Left, plan.Block.Top);
  const TSourcePos* entry = plan.Cache.data();
  for (int32_t y = plan.Area.Top; y <= plan.Area.Bottom; ++y) {
    for (int32_t x = plan.Area.Left; x <= plan.Area.Right; ++x, ++entry) {
      const uint8_t* source =
          entry->X < 0 ? nullptr : block.Pixel(entry->X - plan.Block.Left, entry->Y - plan.Block.Top);
      visit(x, y, source);
    }
  }
}

}  // namespace

void TransformFilled(TZTKBackBuffer& dst, const TZTKBitmap& src, TZTKTransformFilledParams& params) {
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
    return;
  }
  const uint32_t alpha = src.RealAlpha();
  ForEachMapped(t, src, readable, area, [&](int32_t x, int32_t y, const uint8_t* source) {
    uint8_t* d = dst.GetPixelPtr(x, y);
    if (source == nullptr) {
      std::memcpy(d, &params.ClearColor, sizeof params.ClearColor);
    } else {
      params.FillCallBack(x, y, source, d, alpha);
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
  ForEachMapped(t, src, readable, area, [&](int32_t x, int32_t y, const uint8_t* source) {
    if (source != nullptr) {
      params.CombineCallBack(source, dst.GetPixelPtr(int32_t(x + dx), int32_t(y + dy)), alpha,
                             nullptr);
    }
  });
}
