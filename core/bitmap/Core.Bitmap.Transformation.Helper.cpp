#include "core/bitmap/Core.Bitmap.Transformation.Helper.h"

#include "core/bitmap/Core.Bitmap.Transformation.Sampling.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.TileManager.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

template <int Shift, class Map>
void Fill(TPointBuffer& buffer, const TRect& srcClip, const TRect& dstRect, Map map, TRect& bounds) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  bounds = {kMax, kMax, kMin, kMin};
  buffer.Create((dstRect.Width() + 1) * (dstRect.Height() + 1));
  TPoint* p = buffer.Data();
  for (int32_t y = dstRect.Top; y <= dstRect.Bottom; ++y)
    for (int32_t x = dstRect.Left; x <= dstRect.Right; ++x, ++p) {
      int32_t sx, sy;
      map(x, y, sx, sy);
      const int32_t px = sx >> Shift, py = sy >> Shift;
      if (px < srcClip.Left || px > srcClip.Right || py < srcClip.Top || py > srcClip.Bottom) {
        *p = {-1, -1};
        continue;
      }
      *p = {sx, sy};
      bounds = {std::min(bounds.Left, px), std::min(bounds.Top, py), std::max(bounds.Right, px),
                std::max(bounds.Bottom, py)};
    }
  if (bounds.Right != kMin) ++bounds.Right;
  if (bounds.Bottom != kMin) ++bounds.Bottom;
}

}  // namespace

void TBitmapTransformationHelper::CreatePointBuffer(TPointBuffer& buffer, const TRect& srcClip, const TRect& dstRect,
                                                    const TZTKTransformation& transformation, TRect& bounds) {
  Fill<0>(buffer, srcClip, dstRect,
          [&](int32_t x, int32_t y, int32_t& sx, int32_t& sy) { transformation.Transform(x, y, sx, sy); }, bounds);
}

void TBitmapTransformationHelper::CreatePointBuffer256(TPointBuffer& buffer, const TRect& srcClip,
                                                       const TRect& dstRect, const TZTKTransformation& transformation,
                                                       TRect& bounds) {
  Fill<8>(buffer, srcClip, dstRect,
          [&](int32_t x, int32_t y, int32_t& sx, int32_t& sy) { transformation.Transform256(x, y, sx, sy); }, bounds);
}

namespace {

template <class T>
T As(const uint8_t* bytes) {
  T v;
  std::memcpy(&v, bytes, sizeof(T));
  return v;
}

// Both sides inclusive; empty (0, 0, 0, 0) when a right lies below a left.
TRect IntersectInclusive(const TRect& a, const TRect& b) {
  const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                std::min(a.Bottom, b.Bottom)};
  return (r.Right < r.Left || r.Bottom < r.Top) ? TRect{} : r;
}

// Grows the window twice by one pixel on each side while that side stays inside the source.
TRect GrowWindow(TRect b, const TZTKBitmap& src) {
  for (int i = 0; i < 2; ++i) {
    if (b.Left > 0) --b.Left;
    if (b.Top > 0) --b.Top;
    if (b.Right < src.Width()) ++b.Right;
    if (b.Bottom < src.Height()) ++b.Bottom;
  }
  return b;
}

}  // namespace

void TBitmapTransformationHelper::FillColor(TZTKBitmap& bitmap, const TRect& rect, const TBitmapTransformColor& color) {
  if (!color.Valid() || color.Bpp() != bitmap.Bpp()) return;
  TZTKBitmapHelper helper(bitmap);
  const uint8_t* v = color.Value();
  const int32_t x1 = rect.Left, y1 = rect.Top, x2 = rect.Right + 1, y2 = rect.Bottom + 1;
  switch (bitmap.ColorFormat()) {
    case TZTKColorFormat::Gray8: return helper.FillRect(x1, y1, x2, y2, As<TColorGray8>(v));
    case TZTKColorFormat::RGB8: return helper.FillRect(x1, y1, x2, y2, As<TColorRGB8>(v));
    case TZTKColorFormat::RGBA8: return helper.FillRect(x1, y1, x2, y2, As<TColorRGBA8>(v));
    case TZTKColorFormat::Impasto8: return helper.FillRect(x1, y1, x2, y2, As<TColorImp8>(v));
    case TZTKColorFormat::Gray16: return helper.FillRect(x1, y1, x2, y2, As<TColorGray16>(v));
    case TZTKColorFormat::RGB16: return helper.FillRect(x1, y1, x2, y2, As<TColorRGB16>(v));
    case TZTKColorFormat::RGBA16: return helper.FillRect(x1, y1, x2, y2, As<TColorRGBA16>(v));
    case TZTKColorFormat::Impasto16: return helper.FillRect(x1, y1, x2, y2, As<TColorImp16>(v));
    default: return;
  }
}

void TBitmapTransformationHelper::TransformPiece(TZTKBitmap& src, TZTKBitmap& dst, const TRect& piece,
                                                 TZTKTransformation& t, const TBitmapTransformColor& color,
                                                 TLineCombineEvent convert, bool linear) {
  // The source rectangle is inclusive; its last column and row must lie inside the source.
  const TRect sr = IntersectInclusive(t.SrcRectI(), {0, 0, src.Width() - 1, src.Height() - 1});
  const TRect q{piece.Left, piece.Top, piece.Right - 1, piece.Bottom - 1};
  const TRect r = IntersectRect(t.GetTransformedBounds(), q);
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  TPointBuffer points;
  TRect b;
  if (linear)
    CreatePointBuffer256(points, sr, r, t, b);
  else
    CreatePointBuffer(points, sr, r, t, b);
  if (b.IsEmpty()) return FillColor(dst, r, color);
  if (linear) b = GrowWindow(b, src);
  std::vector<uint8_t> window(static_cast<size_t>(b.Width()) * b.Height() * src.Bpp());
  src.TileManager()->ReadTileData(b.Left, b.Top, b.Right - 1, b.Bottom - 1, window.data(), b.Width() * src.Bpp());
  const int32_t rw = r.Width() + 1, rh = r.Height() + 1;
  std::vector<uint8_t> row(static_cast<size_t>(rw) * src.Bpp()), out(static_cast<size_t>(rw) * rh * dst.Bpp());
  const TTransformWindow w{window.data(), b, src.Bpp()};
  for (int32_t y = 0; y < rh; ++y) {
    const TPoint* p = points.Data() + static_cast<size_t>(y) * rw;
    if (linear)
      SampleLinearRow(src.ColorFormat(), p, rw, w, sr, color.Value(), row.data());
    else
      SampleNearestRow(p, rw, w, color.Value(), row.data());
    convert(row.data(), &out[static_cast<size_t>(y) * rw * dst.Bpp()], static_cast<uint32_t>(rw), src.RealAlpha(),
            nullptr);
  }
  dst.TileManager()->WriteTileData(r.Left, r.Top, r.Right, r.Bottom, out.data(), rw * dst.Bpp());
}
