#include "core/bitmap/Core.Bitmap.Transformation.h"

#include "engine/ZTK.TransferTiled.h"
#include "tests/core/bitmap/Core.Bitmap.TestKit.h"
#include "tests/core/bitmap/Core.Bitmap.Transformation.Reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <random>

namespace {

class BitmapTransformation : public TEngineTest {
protected:
  // The bitmaps go before the engine does.
  void TearDown() override {
    Src.Delete();
    Dst.Delete();
    TEngineTest::TearDown();
  }

  // A Gray8 source of w x h whose pixel (x, y) is (x + 10 * y) % 250 + 1, never 0.
  void MakeSource(int w, int h) {
    std::vector<uint8_t> p(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p[y * w + x] = static_cast<uint8_t>((x + 10 * y) % 250 + 1);
    FillBitmap(Src, w, h, TZTKColorFormat::Gray8, p);
  }
  void MakeDestination(int w, int h, uint8_t value) {
    Dst.SetSize(w, h, TZTKColorFormat::Gray8);
    TZTKBitmapHelper(Dst).Clear(TColorGray8(value));
  }
  uint8_t At(int x, int y) { return BitmapValues<uint8_t>(Dst)[static_cast<size_t>(y) * Dst.Width() + x]; }

  TZTKBitmap Src, Dst;
  TZTKAffineTransformation T;
};

const TBitmapTransformColor kTransformFill(TColorGray8(0));

// Transform as defined, one pixel at a time: the destination is cut into the same pieces;
// a piece's part inside the transformed bounds maps each pixel on its own through the
// transformation, takes the source pixel or the bilinear sample of the definition where the
// position lies inside the limit rectangle and the fill elsewhere, and is all fill when no
// position does. Src holds the source's packed pixels, Dst the destination's.
void ReferenceTransform(const std::vector<uint8_t>& src, const TRect& srcBounds, std::vector<uint8_t>& dst,
                        const TRect& dstBounds, TZTKColorFormat format, TZTKAffineTransformation& t, bool linear,
                        const TBitmapTransformColor& color) {
  const int bpp = BytesPerPixel(format);
  const TRect& limit = t.SrcRectI();
  const TRect sr{std::max(limit.Left, 0), std::max(limit.Top, 0), std::min(limit.Right, srcBounds.Right - 1),
                 std::min(limit.Bottom, srcBounds.Bottom - 1)};
  const TTransformWindow whole{src.data(), srcBounds, bpp};
  const TSize piece = GetStretchClipSize(srcBounds, dstBounds);
  for (int top = 0; top < dstBounds.Bottom; top += piece.cy)
    for (int left = 0; left < dstBounds.Right; left += piece.cx) {
      const TRect q{left, top, std::min(left + piece.cx, dstBounds.Right) - 1,
                    std::min(top + piece.cy, dstBounds.Bottom) - 1};
      const TRect r = IntersectRect(t.GetTransformedBounds(), q);
      if (r.Right <= r.Left || r.Bottom <= r.Top) continue;
      std::vector<TPoint> positions;
      for (int y = r.Top; y <= r.Bottom; ++y)
        for (int x = r.Left; x <= r.Right; ++x) {
          TPoint p;
          if (linear) t.Transform256(x, y, p.X, p.Y);
          else t.Transform(x, y, p.X, p.Y);
          const int px = p.X >> (linear ? 8 : 0), py = p.Y >> (linear ? 8 : 0);
          const bool inside = px >= sr.Left && px <= sr.Right && py >= sr.Top && py <= sr.Bottom;
          positions.push_back(inside ? p : TPoint{-1, -1});
        }
      const bool none = std::all_of(positions.begin(), positions.end(), [](TPoint p) { return p == TPoint{-1, -1}; });
      auto p = positions.begin();
      for (int y = r.Top; y <= r.Bottom; ++y)
        for (int x = r.Left; x <= r.Right; ++x, ++p) {
          uint8_t* out = &dst[(static_cast<size_t>(y) * dstBounds.Right + x) * bpp];
          if (none || *p == TPoint{-1, -1}) std::memcpy(out, color.Value(), bpp);
          else if (linear) ReferenceLinearRow(format, &*p, 1, whole, sr, color.Value(), out);
          else std::memcpy(out, &src[(static_cast<size_t>(p->Y) * srcBounds.Right + p->X) * bpp], bpp);
        }
    }
}

}  // namespace

TEST_F(BitmapTransformation, InvalidOrMismatchedColoursAreRefused) {
  MakeSource(8, 8);
  MakeDestination(8, 8, 7);
  T.SetSrcRect({0, 0, 7, 7});
  EXPECT_FALSE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Nearest, TBitmapTransformColor(),
                                                nullptr));
  // A colour of another pixel size would overrun the pixel copies.
  EXPECT_FALSE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Linear,
                                                TBitmapTransformColor(TColorRGBA16{1, 2, 3, 4}), nullptr));
  EXPECT_EQ(BitmapValues<uint8_t>(Dst), std::vector<uint8_t>(64, 7));
  EXPECT_EQ(Dst.UpdateCount(), 0);
}

TEST_F(BitmapTransformation, IdentityNearestCopiesTheSourceRectangle) {
  MakeSource(100, 90);
  MakeDestination(100, 90, 0);
  T.SetSrcRect({0, 0, 99, 89});
  // Pieces may be transformed on several threads, and each reports on its own.
  std::mutex reporting;
  std::vector<int> reported;
  EXPECT_TRUE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Nearest, kTransformFill, [&](uint8_t p) {
    const std::lock_guard<std::mutex> guard(reporting);
    reported.push_back(p);
  }));
  EXPECT_EQ(BitmapValues<uint8_t>(Dst), BitmapValues<uint8_t>(Src));
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(*std::max_element(reported.begin(), reported.end()), 100);
}

TEST_F(BitmapTransformation, PiecesOutsideTheBoundsKeepTheirPixels) {
  MakeSource(10, 10);
  MakeDestination(300, 20, 99);
  T.SetSrcRect({0, 0, 9, 9});
  EXPECT_TRUE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Nearest, kTransformFill, nullptr));
  EXPECT_EQ(At(9, 9), (9 + 90) % 250 + 1);
  EXPECT_EQ(At(10, 3), 0);   // inside the transformed bounds, outside the source: fill
  EXPECT_EQ(At(11, 3), 99);  // beyond the bounds: untouched
  EXPECT_EQ(At(200, 5), 99);
}

TEST_F(BitmapTransformation, PiecesMappingWhollyOutsideTheSourceAreFilled) {
  MakeSource(10, 10);
  MakeDestination(300, 10, 99);
  T.SetSrcRect({0, 0, 299, 9});  // reaches far beyond the 10-pixel source
  EXPECT_TRUE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Nearest, kTransformFill, nullptr));
  EXPECT_EQ(At(150, 5), 0);
  EXPECT_EQ(At(5, 5), 56);
}

TEST_F(BitmapTransformation, LinearEdgePixels) {
  MakeSource(6, 4);
  MakeDestination(6, 4, 99);
  T.SetSrcRect({0, 0, 5, 3});
  EXPECT_TRUE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Linear, kTransformFill, nullptr));
  EXPECT_EQ(At(0, 0), 1);   // fractions 0: the pixel itself
  EXPECT_EQ(At(4, 2), 25);
  EXPECT_EQ(At(5, 1), 0);   // the last column counts as outside for neighbours
  EXPECT_EQ(At(2, 3), 0);   // and so does the last row
}

TEST_F(BitmapTransformation, RotationKeepsTheCentreAndFillsTheCorners) {
  MakeSource(200, 200);
  MakeDestination(200, 200, 99);
  T.Rotate(100, 100, 30);
  T.SetSrcRect({0, 0, 199, 199});
  EXPECT_TRUE(TBitmapTransformation::Transform(Src, Dst, T, TBitmapTransformQuality::Linear, kTransformFill, nullptr));
  EXPECT_NEAR(At(100, 100), (100 + 1000) % 250 + 1, 1);
  EXPECT_EQ(At(0, 0), 0);
  EXPECT_EQ(At(199, 199), 0);
}

// Rotations about the source's centre, moved into a larger destination; the source and the
// destination span several tiles and pieces, and colours are often transparent or opaque.
TEST_F(BitmapTransformation, EqualsThePerPixelDefinition) {
  constexpr int sw = 150, sh = 130, dw = 200, dh = 170;
  const float angles[] = {0, 30, 90, 180, -45, 0.01f, -0.003f};
  const TFloatRect limits[] = {{0, 0, sw - 1, sh - 1}, {12, 7, 131.4f, 97}};
  struct TFormat {
    TZTKColorFormat Format;
    TBitmapTransformColor Fill;
  };
  const TFormat formats[] = {{TZTKColorFormat::RGBA8, TBitmapTransformColor(TColorRGBA8{10, 20, 30, 40})},
                             {TZTKColorFormat::RGB16, TBitmapTransformColor(TColorRGB16{100, 2000, 30000})}};
  std::mt19937 rng(11);
  for (const TFormat& f : formats) {
    const int bpp = BytesPerPixel(f.Format);
    std::vector<uint8_t> pixels(static_cast<size_t>(sw) * sh * bpp);
    for (uint8_t& b : pixels) b = rng() % 3 == 0 ? 255 : rng() % 3 == 0 ? 0 : static_cast<uint8_t>(rng());
    if (f.Format == TZTKColorFormat::RGB16)
      for (size_t i = 1; i < pixels.size(); i += 2) pixels[i] &= 0x7F;  // channels up to 32767
    FillBitmap(Src, sw, sh, f.Format, pixels);
    for (float angle : angles)
      for (const TFloatRect& limit : limits)
        for (bool linear : {false, true}) {
          SCOPED_TRACE(testing::Message() << int(f.Format) << " angle " << angle << " limit " << limit.Left
                                          << (linear ? " linear" : " nearest"));
          TZTKAffineTransformation t;
          t.Rotate(sw / 2.0f, sh / 2.0f, angle);
          t.Translate(23, 17);
          t.SetSrcRect(limit);
          std::vector<uint8_t> expected(static_cast<size_t>(dw) * dh * bpp, 0x5A);
          FillBitmap(Dst, dw, dh, f.Format, expected);
          EXPECT_TRUE(TBitmapTransformation::Transform(
              Src, Dst, t, linear ? TBitmapTransformQuality::Linear : TBitmapTransformQuality::Nearest, f.Fill,
              nullptr));
          ReferenceTransform(pixels, Src.BoundsRect(), expected, Dst.BoundsRect(), f.Format, t, linear, f.Fill);
          EXPECT_EQ(BitmapValues<uint8_t>(Dst), expected);
        }
  }
}
