/*
 * Resizes a tiled pixel map along one axis by dropping or inserting a pixel wherever a line
 * crosses a chosen seam. Carve picks the axis from the seams' direction, and both axes end in the
 * same line routine, which differs only in the index functions it is given. The sign of the size
 * difference decides between dropping and inserting, and inserted pixels come from SeamBlend,
 * which mixes two neighbours. With no computed seams or no difference in size it returns early,
 * leaving the destination unwritten and the progress event unset.
 */
#include "core/bitmap/Core.Bitmap.SeamCarving.Carver.h"

#include <cstring>

namespace {

// lerp(a, b, w) = (a * S + (b - a) * w) >> s, with S = 2^s the channel's unit.
template <int Shift>
int64_t Lerp(int64_t a, int64_t b, int64_t w) {
  // A weight of 0 gives a and a weight of S gives b; fractions round down, so 10 and 13 at half
  // weight under Shift 8 give (2560 + 384) >> 8 = 11.
  return (a * (int64_t(1) << Shift) + (b - a) * w) >> Shift;
}

template <class T>
void LoadChannels(const uint8_t* src, int64_t* c, int count) {
  for (int i = 0; i < count; ++i) {
    T v;
    // Copied bytewise because a pixel in a byte buffer need not be aligned for a 16-bit read.
    std::memcpy(&v, src + i * sizeof(T), sizeof(T));
    c[i] = v;
  }
}

template <class T>
void StoreChannels(const int64_t* c, int count, uint8_t* dst) {
  for (int i = 0; i < count; ++i) {
    const T v = static_cast<T>(c[i]);
    std::memcpy(dst + i * sizeof(T), &v, sizeof(T));
  }
}

// Channels 0 ... Alpha - 1 are colour, channel Alpha is the opacity (or impasto depth).
template <class T, int Shift>
void BlendOver(const uint8_t* pp, const uint8_t* np, uint8_t* out, int alpha, int64_t full) {
  constexpr int64_t S = int64_t(1) << Shift;
  int64_t p[4], n[4], r[4];
  LoadChannels<T>(pp, p, alpha + 1);
  LoadChannels<T>(np, n, alpha + 1);
  // The second pixel counts at half its opacity, so an opaque pair mixes about evenly: an = 255
  // gives h = 127, a weight of 127/256.
  const int64_t an = n[alpha], ap = p[alpha], h = an >> 1;
  // Starting from p makes the empty branch below keep p unchanged when n is fully transparent.
  std::memcpy(r, p, sizeof r);
  if (an == 0) {
  } else if (ap == 0) {
    std::memcpy(r, n, sizeof r);
    r[alpha] = h;
  } else if (ap == full) {
    for (int c = 0; c < alpha; ++c) r[c] = Lerp<Shift>(p[c], n[c], h);
  } else {
    // The divisor is the combined opacity and cannot be 0 here, since ap is above 0. With Shift 8
    // and both opacities 128, h = 64, w = 64 * 256 / (64 + 96) = 102, and the resulting opacity is
    // 128 + 32 = 160.
    const int64_t w = (h * S) / (h + (((S - h) * ap) >> Shift));
    for (int c = 0; c < alpha; ++c) r[c] = Lerp<Shift>(p[c], n[c], w);
    r[alpha] = ap + (((S - ap) * h) >> Shift);
  }
  StoreChannels<T>(r, alpha + 1, out);
}

template <class T, int Shift>
void Mean(const uint8_t* pp, const uint8_t* np, uint8_t* out, int count) {
  int64_t p[3], n[3];
  LoadChannels<T>(pp, p, count);
  LoadChannels<T>(np, n, count);
  for (int c = 0; c < count; ++c) p[c] = Lerp<Shift>(p[c], n[c], (int64_t(1) << Shift) / 2);
  StoreChannels<T>(p, count, out);
}

}  // namespace

// Both pixels are read in full before out is written, so out may be the same memory as either. A
// format not listed yields zero bytes.
void SeamBlend(TZTKColorFormat format, const uint8_t* p, const uint8_t* n, uint8_t* out) {
  switch (format) {
    case TZTKColorFormat::Gray8: return Mean<uint8_t, 8>(p, n, out, 1);
    case TZTKColorFormat::RGB8: return Mean<uint8_t, 8>(p, n, out, 3);
    case TZTKColorFormat::Gray16: return Mean<uint16_t, 15>(p, n, out, 1);
    case TZTKColorFormat::RGB16: return Mean<uint16_t, 15>(p, n, out, 3);
    case TZTKColorFormat::RGBA8: return BlendOver<uint8_t, 8>(p, n, out, 3, ZTKChannel8Full);
    case TZTKColorFormat::RGBA16: return BlendOver<uint16_t, 15>(p, n, out, 3, ZTKChannel16Full);
    case TZTKColorFormat::Impasto8: return BlendOver<uint8_t, 8>(p, n, out, 2, ZTKChannel8Full);
    case TZTKColorFormat::Impasto16: return BlendOver<uint16_t, 15>(p, n, out, 2, ZTKChannel16Full);
    default: std::memset(out, 0, BytesPerPixel(format));
  }
}

namespace {

// One line of the carve: Count source pixels at SrcAt(i) written from DstAt(0) on;
// Number(i) is the pixel's seam number.
template <class SrcAt, class DstAt, class Number>
void CarveLine(TBaseTiledMap& src, TBaseTiledMap& dst, TZTKColorFormat format, int32_t count, int32_t d,
               SrcAt srcAt, DstAt dstAt, Number number) {
  // Eight bytes hold the widest format blended here, four channels of 16 bits.
  uint8_t cur[8], next[8], mixed[8];
  const int bpp = BytesPerPixel(format);
  int32_t o = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t seam = number(i);
    if (d < 0) {
      // Number 0 marks a pixel on no seam, which is kept. Pixels A B C D numbered 0 2 1 0 become A
      // B D for d = -1.
      if (seam == 0 || seam > -d) dst.SetValue(dstAt(o++), src.GetValue(srcAt(i)));
      continue;
    }
    // Copy first: the proxies hold one tile at a time, so an address is good only until
    // the next access.
    std::memcpy(cur, src.GetValue(srcAt(i)), bpp);
    dst.SetValue(dstAt(o++), cur);
    // The same A B C D numbered 0 2 1 0 become A B C (C+D) D for d = 1, the mixed pixel following
    // the one on the seam.
    if (seam < 1 || seam > d) continue;
    if (i + 1 < count) {
      std::memcpy(next, src.GetValue(srcAt(i + 1)), bpp);
      SeamBlend(format, cur, next, mixed);
      dst.SetValue(dstAt(o++), mixed);
    } else {
      // The last pixel has no right-hand neighbour to mix with, so it is repeated.
      dst.SetValue(dstAt(o++), cur);
    }
  }
}

int32_t Delta(int32_t newExtent, const TSeams& seams) {
  const int32_t d = newExtent - seams.OrigWidth();
  // Growth is capped by the seams available: from 100 to 150 with 30 computed gives 30, while a
  // target of 80 gives -20.
  return d > seams.Computed() ? seams.Computed() : d;
}

}  // namespace

void TSeamCarver::Carve(TBaseTiledMap& src, TBaseTiledMap& dst, TZTKColorFormat format, const TSeams& seams,
                        const TProcessProgressEvent& progress) {
  if (seams.Computed() == 0) return;
  if (seams.Direction() == TSeamsDirection::Horizontal)
    CarveColumns(src, dst, format, seams, progress);
  else
    CarveRows(src, dst, format, seams, progress);
}

void TSeamCarver::CarveColumns(TBaseTiledMap& src, TBaseTiledMap& dst, TZTKColorFormat format, const TSeams& seams,
                               const TProcessProgressEvent& progress) {
  const int32_t d = Delta(dst.Width(), seams);
  if (d == 0) return;
  TProcessProgress counter;
  counter.OnPercentChanged = progress;
  counter.Init(seams.OrigHeight());
  const int32_t w = src.Width(), dw = dst.Width();
  const int16_t* numbers = seams.Data().Data();
  for (int32_t y = 0; y < src.Height(); ++y) {
    CarveLine(src, dst, format, w, d, [&](int32_t i) { return y * w + i; }, [&](int32_t o) { return y * dw + o; },
              [&](int32_t i) { return numbers[static_cast<size_t>(y) * w + i]; });
    counter.Step();
  }
}

void TSeamCarver::CarveRows(TBaseTiledMap& src, TBaseTiledMap& dst, TZTKColorFormat format, const TSeams& seams,
                            const TProcessProgressEvent& progress) {
  // The seams' width runs along the source's height here, so the height is what gets compared with
  // it.
  const int32_t d = Delta(dst.Height(), seams);
  if (d == 0) return;
  TProcessProgress counter;
  counter.OnPercentChanged = progress;
  counter.Init(seams.OrigHeight());
  const int32_t w = src.Width(), h = src.Height();
  const int16_t* numbers = seams.Data().Data();
  // Work pixel (u, v) is source pixel (v, u): source column x is work row x.
  for (int32_t x = 0; x < w; ++x) {
    // Source and destination rows are both stepped by the source width, so the two maps must be
    // equally wide.
    CarveLine(src, dst, format, h, d, [&](int32_t i) { return i * w + x; }, [&](int32_t o) { return o * w + x; },
              [&](int32_t i) { return numbers[static_cast<size_t>(x) * h + i]; });
    counter.Step();
  }
}
