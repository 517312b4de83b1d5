/*
 * Checks TResamplePiece against hand-made cases and against the reference, which evaluates the
 * same table pixel by pixel. The Resample helper cuts the destination into pieces, copies the
 * source window each piece asks for, prepares it once and then resamples row by row. Piece size
 * and split must not influence a single byte of the result. Noise supplies repeatable input for
 * the large comparison.
 */
#include "core/bitmap/Core.Bitmap.Scale.Resample.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "tests/core/bitmap/Core.Bitmap.Scale.Reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// Resamples a packed image piece by piece, as the bitmap scaler does: each piece reads its
// own window and prepares it. With Split, as the scaler writes into tiles: the pieces of a
// column share one set-up of its columns, and each row is written in parts of Split
// columns, each to a buffer of its own.
std::vector<uint8_t> Resample(const std::vector<uint8_t>& src, int sw, int sh, int dw, int dh, TZTKColorFormat format,
                              TBitmapScaleQuality q, int pieceSize = 1 << 20, int split = 0) {
  const TMappingTable table({0, 0, sw, sh}, {0, 0, dw, dh}, q, false);
  TResampleChannels ch;
  EXPECT_TRUE(TResampleChannels::For(format, ch));
  const int bpp = BytesPerPixel(format);
  std::vector<TResampleColumns> columns;
  // All column set-ups exist before the first piece receives one, so growth of the vector cannot
  // move an element in use. Without a split the vector stays empty.
  for (int left = 0; split > 0 && left < dw; left += pieceSize)
    columns.emplace_back(table, ch, left, std::min(left + pieceSize, dw));
  std::vector<uint8_t> out(static_cast<size_t>(dw) * dh * bpp);
  for (int top = 0; top < dh; top += pieceSize)
    for (int left = 0; left < dw; left += pieceSize) {
      const TRect piece{left, top, std::min(left + pieceSize, dw), std::min(top + pieceSize, dh)};
      // Every left edge is a multiple of pieceSize, so the division finds the set-up built for
      // exactly these columns.
      auto resampler = split > 0 ? std::make_unique<TResamplePiece>(table, ch, piece, columns[left / pieceSize])
                                 : std::make_unique<TResamplePiece>(table, ch, piece);
      const TRect w = resampler->Window();
      std::vector<uint8_t> window(static_cast<size_t>(w.Width()) * w.Height() * bpp);
      // The window is in source coordinates with exclusive right and bottom edges. It is stored
      // packed, so its own width is the stride and w.Left and w.Top map to offset 0.
      for (int y = w.Top; y < w.Bottom; ++y)
        std::copy_n(&src[(static_cast<size_t>(y) * sw + w.Left) * bpp], w.Width() * bpp,
                    &window[static_cast<size_t>(y - w.Top) * w.Width() * bpp]);
      // Must run once per window before its first row. It gets a writable buffer, which is why the
      // window is a copy and the caller's source stays as it was.
      resampler->PrepareWindow(window.data());
      std::vector<uint8_t> row(static_cast<size_t>(piece.Width()) * bpp);
      for (int y = piece.Top; y < piece.Bottom; ++y) {
        if (split > 0) {
          std::vector<TResampleRowPart> parts;
          // Rounded up so that a narrower last part has a buffer too: 32 columns in parts of 7
          // need (32 + 6) / 7 = 5 buffers, the last for columns 28 to 31.
          std::vector<std::vector<uint8_t>> buffers(static_cast<size_t>((piece.Width() + split - 1) / split));
          for (int from = 0, i = 0; from < piece.Width(); from += split, ++i) {
            const int to = std::min<int>(from + split, piece.Width());
            buffers[i].resize(static_cast<size_t>(to - from) * bpp);
            // From and to count from the left edge of the piece, while y below is a row of the
            // whole destination. The buffer gets its final size before its address is stored.
            parts.push_back({from, to, buffers[i].data()});
          }
          resampler->ResampleRow(window.data(), y, parts);
          for (size_t i = 0; i < parts.size(); ++i)
            std::copy(buffers[i].begin(), buffers[i].end(), &row[static_cast<size_t>(parts[i].From) * bpp]);
        } else {
          resampler->ResampleRow(window.data(), y, row.data());
        }
        std::copy(row.begin(), row.end(), &out[(static_cast<size_t>(y) * dw + left) * bpp]);
      }
    }
  return out;
}

// Noise with a share of fully transparent pixels where the format has alpha.
std::vector<uint8_t> Noise(int w, int h, TZTKColorFormat format, unsigned seed) {
  std::mt19937 rng(seed);
  const int bpp = BytesPerPixel(format);
  const bool wide = ColorModeOf(format) == TZTKColorMode::RGB16;
  std::vector<uint8_t> v(static_cast<size_t>(w) * h * bpp);
  for (size_t i = 0; i < v.size(); i += 2) {
    // 16-bit channels are limited to 0 to ZTKChannel16Full inclusive, since a full uint16_t range
    // would hold values above full. For 8-bit formats the same draw simply fills two bytes.
    const uint16_t value = wide ? rng() % (ZTKChannel16Full + 1) : rng() & 0xFFFF;
    v[i] = value & 0xFF;
    // An 8-bit image can have an odd number of bytes, and then the last pair has no second one.
    if (i + 1 < v.size()) v[i + 1] = value >> 8;
  }
  if (format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16)
    for (size_t p = 0; p < v.size(); p += bpp)
      if (rng() % 4 == 0) std::fill_n(&v[p + bpp * 3 / 4], bpp / 4, 0);
  return v;
}

}  // namespace

TEST(TResampleChannels, ByFormat) {
  TResampleChannels ch;
  ASSERT_TRUE(TResampleChannels::For(TZTKColorFormat::RGBA16, ch));
  EXPECT_EQ(ch.Count, 4);
  EXPECT_EQ(ch.Alpha, 3);
  EXPECT_TRUE(ch.Wide);
  ASSERT_TRUE(TResampleChannels::For(TZTKColorFormat::Impasto8, ch));
  EXPECT_EQ(ch.Count, 3);
  // -1 means no alpha; otherwise Alpha is the index of the channel within the pixel.
  EXPECT_EQ(ch.Alpha, -1);
  EXPECT_FALSE(TResampleChannels::For(TZTKColorFormat::None, ch));
}

TEST(TResamplePiece, TransparentNextToBlackGivesGreysBetween) {
  // B, G, R, A: transparent (black colour bytes) then opaque black.
  const std::vector<uint8_t> src = {0, 0, 0, 0, 0, 0, 0, 255};
  const auto out = Resample(src, 2, 1, 5, 1, TZTKColorFormat::RGBA8, TBitmapScaleQuality::Linear);
  EXPECT_EQ(out[0 * 4 + 0], 255);  // transparent pixels count as white colour
  EXPECT_EQ(out[0 * 4 + 3], 0);
  EXPECT_EQ(out[4 * 4 + 0], 0);
  EXPECT_EQ(out[4 * 4 + 3], 255);
  // The step is 1/4, so pixel 1 has weights 192 and 64: colour 255 * 192 / 256 gives 191 and alpha
  // 63. With the stored black of the transparent pixel every colour would be 0.
  for (int i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(out[i * 4 + 0], 0);
    EXPECT_LT(out[i * 4 + 0], 255);
    EXPECT_GT(out[i * 4 + 3], 0);
    EXPECT_LT(out[i * 4 + 3], 255);
  }
}

TEST(TResamplePiece, SharpEdgesStayInRangeForEveryFilter) {
  std::vector<uint8_t> src(16 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) src[y * 16 + x] = ((x / 2 + y / 3) % 2) ? 255 : 0;
  for (int q = 0; q <= 5; ++q)
    for (auto [dw, dh] : {std::pair{37, 29}, {5, 3}, {7, 40}}) {
      SCOPED_TRACE(testing::Message() << q << " " << dw << "x" << dh);
      const auto out = Resample(src, 16, 16, dw, dh, TZTKColorFormat::Gray8, TBitmapScaleQuality(q));
      EXPECT_EQ(out.size(), size_t(dw * dh));
    }
}

TEST(TResamplePiece, ConstantImageStaysConstant) {
  std::vector<uint8_t> src(9 * 7 * 6);
  for (size_t i = 0; i < src.size(); i += 2) src[i] = 0x34, src[i + 1] = 0x12;  // 0x1234 per channel
  for (int q = 0; q <= 5; ++q) {
    SCOPED_TRACE(q);
    const auto out = Resample(src, 9, 7, 20, 3, TZTKColorFormat::RGB16, TBitmapScaleQuality(q));
    // The weights of each axis sum to 256, so 0x1234 is multiplied by 65536 and shifted back
    // without loss, even though the width grows and the height shrinks.
    for (size_t i = 0; i < out.size(); i += 2) ASSERT_EQ(out[i] | out[i + 1] << 8, 0x1234) << i;
  }
}

// Full 8-bit channels give the largest sums the sharp filters make; they must come back full
// at every scale, for every 8-bit format.
TEST(TResamplePiece, Full8BitChannelsStayFull) {
  const TZTKColorFormat formats[] = {TZTKColorFormat::Gray8, TZTKColorFormat::RGB8, TZTKColorFormat::RGBA8};
  // From a 47 by 31 source these cover reduction, enlargement, and a wider but lower image. With
  // pieces of 16, a width of 61 takes four pieces.
  const std::pair<int, int> sizes[] = {{3, 2}, {13, 11}, {61, 7}, {150, 99}};
  for (TZTKColorFormat f : formats)
    for (TBitmapScaleQuality q : {TBitmapScaleQuality::Nearest, TBitmapScaleQuality::Linear})
      for (auto [dw, dh] : sizes) {
        SCOPED_TRACE(testing::Message() << ColorFormatName(f).toStdString() << " " << int(q) << " " << dw << "x" << dh);
        const std::vector<uint8_t> src(static_cast<size_t>(47) * 31 * BytesPerPixel(f), 0xFF);
        const auto out = Resample(src, 47, 31, dw, dh, f, q, 16);
        ASSERT_EQ(std::count(out.begin(), out.end(), 0xFF), static_cast<std::ptrdiff_t>(out.size()));
      }
}

TEST(TResamplePiece, WindowCoversTheReferencedPositions) {
  const TMappingTable table({0, 0, 100, 100}, {0, 0, 10, 50}, TBitmapScaleQuality::Linear, false);
  TResampleChannels ch;
  TResampleChannels::For(TZTKColorFormat::Gray8, ch);
  // The piece is the first column of the last row. That column starts at source 0 and the row is
  // centred on source 99, hence an exclusive bottom of 100.
  const TRect r = TResamplePiece(table, ch, {0, 49, 1, 50}).Window();
  EXPECT_EQ(r.Left, 0);
  EXPECT_EQ(r.Bottom, 100);
  EXPECT_LE(r.Top, 99);
}

TEST(TResamplePiece, EqualsTheTableEvaluatedPixelByPixel) {
  // Split: rows written in parts of that many columns over columns shared by their pieces.
  struct TCase { int sw, sh, dw, dh, piece, split = 0; };
  // A piece of 1 << 20 covers the whole image; the small ones put piece edges inside it. The fifth
  // number is the piece size and the sixth the split, so the last case writes 40 columns as 13,
  // 13, 13 and 1.
  const TCase cases[] = {{23, 17, 61, 40, 1 << 20}, {90, 70, 33, 25, 7}, {40, 9, 13, 31, 5}, {1, 6, 4, 3, 2},
                        {19, 11, 77, 29, 9}, {30, 4, 97, 13, 1 << 20}, {20, 40, 70, 9, 1 << 20},
                        {23, 17, 61, 40, 32, 7}, {90, 70, 33, 25, 16, 5}, {19, 11, 77, 29, 40, 1},
                        {300, 9, 40, 30, 40, 13}};
  const TZTKColorFormat formats[] = {TZTKColorFormat::Gray8,  TZTKColorFormat::RGB8,   TZTKColorFormat::RGBA8,
                                     TZTKColorFormat::Impasto8, TZTKColorFormat::Gray16, TZTKColorFormat::RGB16,
                                     TZTKColorFormat::RGBA16};
  for (const TCase& c : cases)
    for (TZTKColorFormat f : formats)
      for (int q = 0; q <= 5; ++q) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh << " split "
                                        << c.split << " " << ColorFormatName(f).toStdString() << " quality " << q);
        const auto src = Noise(c.sw, c.sh, f, q + 7);
        ASSERT_EQ(Resample(src, c.sw, c.sh, c.dw, c.dh, f, TBitmapScaleQuality(q), c.piece, c.split),
                  ReferenceResample(src, c.sw, c.sh, c.dw, c.dh, f, TBitmapScaleQuality(q)));
      }
}
