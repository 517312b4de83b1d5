#include "paintcore/methods/Core.PaintCore.BrushMethod.Coloring.h"

#include "document/Core.Layer.h"
#include "engine/tiles/ZTK.Tile.h"
#include "paintcore/Core.PaintCore.Undo.h"
#include "paintcore/methods/Core.PaintCore.MildBlend.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

using TColoringMarks = TPaintCoreBrushMethodColoring::TFloodMarks;

constexpr uint8_t ColoringFloodedByte = 255;
// Pixels per chunk of a row: one 16-bit word of marks.
constexpr int32_t ColoringChunk = 16;
constexpr uint32_t ColoringChunkBits = 0xFFFF, ColoringJudgedFlag = 0x10000;

// Whether the flood may enter a stroke-start pixel of format F: its colour in 8 bits per
// channel (alpha 255 where there is none) lies farther than the tolerance from the border
// colour, (A - 255)^2 counted on formats with alpha. Another format reads as (0, 0, 0, 0).
template <TZTKColorFormat F>
bool Opens(const uint8_t* p, TColorRGB8 border, uint32_t tolerance) {
  using enum TZTKColorFormat;
  int32_t b = 0, g = 0, r = 0, a = 255;
  if constexpr (F == RGB8 || F == RGBA8) {
    b = p[0], g = p[1], r = p[2];
    if constexpr (F == RGBA8) a = p[3];
  } else if constexpr (F == RGB16 || F == RGBA16) {
    uint16_t v[4];
    std::memcpy(v, p, F == RGBA16 ? 8 : 6);
    b = Channel16To8[v[0]], g = Channel16To8[v[1]], r = Channel16To8[v[2]];
    if constexpr (F == RGBA16) a = Channel16To8[v[3]];
  }
  const auto square = [](int32_t d) { return uint32_t(d * d); };
  uint32_t distance = square(r - border.R) + square(g - border.G) + square(b - border.B);
  if constexpr (F == RGBA8 || F == RGBA16) distance += square(a - 255);
  return distance > tolerance;
}

// Opens over four RGBA8 pixels at once, one bit each: the squared differences are summed in
// pairs by the multiply-add and the pairs added, exactly as the single-pixel test does.
uint32_t ColoringOpensRGBA8x4(const uint8_t* p, __m128i border, __m128i tolerance) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i zero = _mm_setzero_si128();
  __m128i lo = _mm_sub_epi16(_mm_unpacklo_epi8(v, zero), border);
  __m128i hi = _mm_sub_epi16(_mm_unpackhi_epi8(v, zero), border);
  lo = _mm_madd_epi16(lo, lo);
  hi = _mm_madd_epi16(hi, hi);
  const __m128 l = _mm_castsi128_ps(lo), h = _mm_castsi128_ps(hi);
  const __m128i distance = _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(l, h, _MM_SHUFFLE(2, 0, 2, 0))),
                                         _mm_castps_si128(_mm_shuffle_ps(l, h, _MM_SHUFFLE(3, 1, 3, 1))));
  return uint32_t(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(distance, tolerance))));
}

// The open pixels among the n (1..16) of a row from p, bit i for pixel i.
template <TZTKColorFormat F>
uint32_t JudgeColoringChunk(const uint8_t* p, int32_t n, std::size_t bpp, TColorRGB8 border, uint32_t tolerance) {
  uint32_t open = 0;
  if constexpr (F == TZTKColorFormat::RGBA8) {
    if (n == ColoringChunk) {
      // No sum of squares reaches 2^31, so a larger tolerance closes the same pixels.
      const __m128i limit = _mm_set1_epi32(int32_t(std::min<uint32_t>(tolerance, INT32_MAX)));
      const __m128i colour = _mm_setr_epi16(border.B, border.G, border.R, 255, border.B, border.G, border.R, 255);
      for (int32_t i = 0; i < ColoringChunk; i += 4) open |= ColoringOpensRGBA8x4(p + 4 * i, colour, limit) << i;
      return open;
    }
  }
  for (int32_t i = 0; i < n; ++i) open |= uint32_t(Opens<F>(p + std::size_t(i) * bpp, border, tolerance)) << i;
  return open;
}

// Bits first..last (0..15) of a chunk.
uint32_t ColoringBitRange(int32_t first, int32_t last) { return (2u << last) - (1u << first); }

// Runs flood.template operator()<F>() with the format the flood reads start pixels in: one of
// the four colour formats, or None for any other.
template <class W>
auto ForFloodFormat(TZTKColorFormat format, W&& flood) {
  using enum TZTKColorFormat;
  switch (format) {
    case RGB8:
      return flood.template operator()<RGB8>();
    case RGBA8:
      return flood.template operator()<RGBA8>();
    case RGB16:
      return flood.template operator()<RGB16>();
    case RGBA16:
      return flood.template operator()<RGBA16>();
    default:
      return flood.template operator()<None>();
  }
}

// Floods fill (Gray8, start's size, 0 throughout) with 255 from the four neighbours of seed
// through the pixels that open; read(left, right, y) comes before pixels left..right of row y
// of start are first looked at. The flood reaches every open pixel joined through open pixels
// to an open neighbour of the seed, whatever order it takes them in, so whole runs of a row are
// flooded at once: a queued pixel's run of open pixels is found and flooded, and in the rows
// above and below it one pixel of each run of open pixels not yet flooded is queued. Pixels
// are judged a chunk at a time, when the flood first looks into the chunk. Answers the
// rectangle of the flooded pixels.
template <TZTKColorFormat F, class R>
TRect FloodFrom(const TPaintCoreBuffer& start, TPoint seed, uint32_t tolerance, TColorRGB8 border,
                TPaintCoreBuffer& fill, TColoringMarks& marks, R&& read) {
  const int32_t width = fill.Width(), height = fill.Height();
  const int32_t chunks = (width + ColoringChunk - 1) / ColoringChunk;
  const std::size_t cells = std::size_t(chunks) * std::size_t(height);
  if (marks.Capacity < cells) {
    marks.Open = std::make_unique_for_overwrite<uint32_t[]>(cells);
    marks.Flooded = std::make_unique_for_overwrite<uint16_t[]>(cells);
    marks.Capacity = cells;
  }
  marks.RowReady.assign(std::size_t(height), 0);
  uint32_t* const openMarks = marks.Open.get();
  uint16_t* const floodedMarks = marks.Flooded.get();
  uint8_t* const rowReady = marks.RowReady.data();
  const std::size_t bpp = std::size_t(start.Bpp());
  const uint8_t* const pixels = start.Data();
  // The lambdas below take the pointers by value, so that they stay in registers.

  // The first of row y's chunk marks, cleared when the flood first comes to the row.
  const auto rowMarks = [=](int32_t y) {
    const std::size_t at = std::size_t(y) * std::size_t(chunks);
    if (rowReady[y] == 0) {
      rowReady[y] = 1;
      std::fill_n(openMarks + at, chunks, 0u);
      std::fill_n(floodedMarks + at, chunks, uint16_t(0));
    }
    return at;
  };
  // The open pixels of chunk c of row y, whose marks begin at at; judged the first time.
  const auto open = [=, &read](std::size_t at, int32_t y, int32_t c) {
    uint32_t o = openMarks[at + std::size_t(c)];
    if (o == 0) {
      const int32_t first = c * ColoringChunk, n = std::min(ColoringChunk, width - first);
      read(first, first + n - 1, y);
      const uint8_t* p = pixels + (std::size_t(y) * std::size_t(width) + std::size_t(first)) * bpp;
      o = ColoringJudgedFlag | JudgeColoringChunk<F>(p, n, bpp, border, tolerance);
      openMarks[at + std::size_t(c)] = o;
    }
    return o & ColoringChunkBits;
  };
  auto& seeds = marks.Seeds;
  seeds.clear();
  for (const TPoint n : {TPoint{seed.X + 1, seed.Y}, TPoint{seed.X - 1, seed.Y}, TPoint{seed.X, seed.Y + 1},
                         TPoint{seed.X, seed.Y - 1}})
    if (n.X >= 0 && n.Y >= 0 && n.X < width && n.Y < height &&
        (open(rowMarks(n.Y), n.Y, n.X / ColoringChunk) >> (n.X % ColoringChunk) & 1) != 0)
      seeds.push_back({n.Y, n.X});
  TRect area{width, height, 0, 0};
  while (!seeds.empty()) {
    const auto [y, x] = seeds.back();
    seeds.pop_back();
    const std::size_t at = std::size_t(y) * std::size_t(chunks);
    const int32_t chunk = x / ColoringChunk, bit = x % ColoringChunk;
    // A run is flooded whole, so a queued pixel another run's flood reached is done.
    if ((floodedMarks[at + std::size_t(chunk)] >> bit & 1) != 0) continue;
    // The run's ends: the nearest closed pixels to the left and right, or the row's ends.
    int32_t c = chunk;
    uint32_t closed = ~open(at, y, c) & ((1u << bit) - 1);
    while (closed == 0 && c > 0) closed = ~open(at, y, --c) & ColoringChunkBits;
    const int32_t left = closed == 0 ? 0 : c * ColoringChunk + 32 - std::countl_zero(closed);
    c = chunk;
    closed = (~open(at, y, c) & ColoringChunkBits) >> bit;
    int32_t from = x;
    while (closed == 0 && c < chunks - 1) {
      closed = ~open(at, y, ++c) & ColoringChunkBits;
      from = c * ColoringChunk;
    }
    const int32_t right = closed == 0 ? width - 1 : from + std::countr_zero(closed) - 1;
    const int32_t firstChunk = left / ColoringChunk, lastChunk = right / ColoringChunk;
    const auto runBits = [&](int32_t k) {
      return ColoringBitRange(k == firstChunk ? left % ColoringChunk : 0,
                              k == lastChunk ? right % ColoringChunk : ColoringChunk - 1);
    };
    for (int32_t k = firstChunk; k <= lastChunk; ++k) floodedMarks[at + std::size_t(k)] |= uint16_t(runBits(k));
    std::memset(fill.Pixel(left, y), ColoringFloodedByte, std::size_t(right - left + 1));
    area = {std::min(area.Left, left), std::min(area.Top, y), std::max(area.Right, right + 1),
            std::max(area.Bottom, y + 1)};
    for (const int32_t next : {y - 1, y + 1}) {
      if (next < 0 || next >= height) continue;
      const std::size_t nextAt = rowMarks(next);
      // Whether the pixel before the chunk may be entered: a run going on is queued once.
      uint32_t carry = 0;
      for (int32_t k = firstChunk; k <= lastChunk; ++k) {
        const uint32_t enter = open(nextAt, next, k) & ~uint32_t(floodedMarks[nextAt + std::size_t(k)]) & runBits(k);
        for (uint32_t starts = enter & ~((enter << 1) | carry); starts != 0; starts &= starts - 1)
          seeds.push_back({next, k * ColoringChunk + std::countr_zero(starts)});
        carry = enter >> (ColoringChunk - 1);
      }
    }
  }
  return area.IsEmpty() ? TRect{} : area;
}

TPoint ClampedSeed(TPoint seed, int32_t width, int32_t height) {
  return {std::clamp(seed.X, 0, width - 1), std::clamp(seed.Y, 0, height - 1)};
}

}  // namespace

TPaintCoreBrushMethodColoring::TPaintCoreBrushMethodColoring(TPaintCoreRegistry& registry)
    : TPaintCoreBrushMethodMildCover(registry, 4) {}

TPaintCoreFeatures TPaintCoreBrushMethodColoring::GetFeatures(TPaintCoreFeatures defaults,
                                                              TPaintCoreCategory category) const {
  using enum TPaintCoreFeature;
  for (TPaintCoreFeature f : {Coloring, StrokeAttribute, StrokeAttributeExpression}) defaults.Include(f);
  if (category == 2 || category == 3) {
    defaults.Include(Grain);
    defaults.Include(GrainExpression);
  } else {
    defaults.Exclude(Grain);
    defaults.Exclude(GrainExpression);
  }
  return defaults;
}

void TPaintCoreBrushMethodColoring::PaintStart(TPaintCorePaintData& paintData) {
  TPaintCoreBrushMethodMildCover::PaintStart(paintData);
  const TPaintCoreBrushSettings& brush = paintData.OriginalBrushSettings();
  FBorderTolerance = brush.Coloring_Tolerance;
  FBorderColor = BorderColorOf(brush.Coloring_BorderColor);
}

TColorRGB8 TPaintCoreBrushMethodColoring::BorderColorOf(TPaintCoreColoringBorderColor choice) const {
  switch (choice) {
    case TPaintCoreColoringBorderColor::Gray:
      return {127, 127, 127};
    case TPaintCoreColoringBorderColor::Background:
      // This stroke's background colour: the colours module takes it up only after the method
      // has started, and would still hold the previous stroke's.
      return FPaintData != nullptr ? FPaintData->BackgroundColor() : TColorRGB8{0, 0, 0};
    default:
      return {0, 0, 0};
  }
}

TPaintCoreBuffer TPaintCoreBrushMethodColoring::BuildFillMask(const TPaintCoreBuffer& start, TPoint seed,
                                                              uint32_t tolerance, TColorRGB8 border) {
  TPaintCoreBuffer fill;
  BuildFillMask(start, seed, tolerance, border, fill);
  return fill;
}

void TPaintCoreBrushMethodColoring::BuildFillMask(const TPaintCoreBuffer& start, TPoint seed, uint32_t tolerance,
                                                  TColorRGB8 border, TPaintCoreBuffer& fill) {
  fill.Clear();
  if (start.IsEmpty()) return;
  fill.Reshape(start.Width(), start.Height(), TZTKColorFormat::Gray8);
  fill.Fill(0);
  TFloodMarks marks;
  ForFloodFormat(start.Format(), [&]<TZTKColorFormat F>() {
    return FloodFrom<F>(start, ClampedSeed(seed, start.Width(), start.Height()), tolerance, border, fill, marks,
                        [](int32_t, int32_t, int32_t) {});
  });
}

std::optional<TRect> TPaintCoreBrushMethodColoring::Flood(const TRect& bounds, TZTKColorFormat format, TPoint seed) {
  const auto width = static_cast<int32_t>(bounds.Width()), height = static_cast<int32_t>(bounds.Height());
  if (FFill.Width() == width && FFill.Height() == height && FFill.Format() == TZTKColorFormat::Gray8) {
    for (int32_t y = FFillUsed.Top; y < FFillUsed.Bottom; ++y)
      std::memset(FFill.Pixel(FFillUsed.Left, y), 0, std::size_t(FFillUsed.Width()));
  } else {
    FFill.Reshape(width, height, TZTKColorFormat::Gray8);
    FFill.Fill(0);
  }
  // Until the flood has finished, any of the mask may hold marks.
  FFillUsed = {0, 0, width, height};
  FBefore.Reshape(width, height, format);
  // The dab in pieces of a layer tile's width and a quarter of its height, counted from the
  // one holding its top-left pixel: each is read from the undo recorder the first time the
  // flood looks into it, and lies in one tile.
  constexpr int32_t pieceRows = ZTKTileSize / 4;
  const int32_t shiftX = bounds.Left % ZTKTileSize, shiftY = bounds.Top % pieceRows;
  const int32_t columns = (shiftX + width + ZTKTileSize - 1) / ZTKTileSize;
  FPiecesRead.assign(std::size_t(columns) * std::size_t((shiftY + height + pieceRows - 1) / pieceRows), 0);
  bool unread = false;
  const auto readPiece = [&](int32_t column, int32_t row) {
    const TRect piece{std::max(column * ZTKTileSize - shiftX, 0), std::max(row * pieceRows - shiftY, 0),
                      std::min((column + 1) * ZTKTileSize - shiftX, width),
                      std::min((row + 1) * pieceRows - shiftY, height)};
    FUndo->ReadPixelData({bounds.Left + piece.Left, bounds.Top + piece.Top, bounds.Left + piece.Right,
                          bounds.Top + piece.Bottom},
                         FPiece);
    const std::size_t bytes = std::size_t(piece.Width()) * std::size_t(FBefore.Bpp());
    unread |= FPiece.IsEmpty() || FPiece.Format() != format;
    for (int32_t r = piece.Top; r < piece.Bottom; ++r) {
      if (unread) std::memset(FBefore.Pixel(piece.Left, r), 0, bytes);
      else std::memcpy(FBefore.Pixel(piece.Left, r), FPiece.Pixel(0, r - piece.Top), bytes);
    }
  };
  const auto read = [&](int32_t left, int32_t right, int32_t y) {
    const int32_t row = (y + shiftY) / pieceRows;
    uint8_t* done = &FPiecesRead[std::size_t(row) * std::size_t(columns)];
    for (int32_t column = (left + shiftX) / ZTKTileSize; column <= (right + shiftX) / ZTKTileSize; ++column) {
      if (done[column] != 0) continue;
      done[column] = 1;
      readPiece(column, row);
    }
  };
  const TRect area = ForFloodFormat(format, [&]<TZTKColorFormat F>() {
    return FloodFrom<F>(FBefore, ClampedSeed(seed, width, height), FBorderTolerance, FBorderColor, FFill, FMarks,
                        read);
  });
  FFillUsed = area;
  if (unread) return std::nullopt;
  return area;
}

void TPaintCoreBrushMethodColoring::PaintCategory(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                                  TPaintCoreCategory category) {
  // Both the flood and the paint read the layer as it was before the stroke, so paint laid
  // by earlier dabs never becomes a border.
  PaintCoreDabWalk::CheckMask(mask, context);
  const TPixelLayer* layer = context.PaintData() != nullptr ? context.PaintData()->Layer() : nullptr;
  if ((!context.PixelsOnDemand() && context.Pixel().IsEmpty()) || context.Bounds().IsEmpty() || layer == nullptr ||
      FUndo == nullptr)
    return;
  const TZTKColorFormat format = layer->Pixel().ColorFormat();
  const TPoint offset = context.Offset();
  const std::optional<TRect> flooded = Flood(context.Bounds(), format, {mask.Width() / 2 - offset.X, mask.Height() / 2 - offset.Y});
  if (!flooded) return;
  using enum TZTKColorFormat;
  if (format != RGB8 && format != RGBA8 && format != RGB16 && format != RGBA16)
    PaintCoreDabWalk::RaiseUnsupportedFormat("Unsupported MildBlend", format);
  // Only the flooded rectangle is painted, but the mask is left as a walk over the whole dab
  // leaves it for the depth pass: hardened for the flat categories and cleared outside the
  // selection.
  const bool harden = category == 0 || category == 2;
  const auto width = static_cast<int32_t>(context.Bounds().Width());
  const auto height = static_cast<int32_t>(context.Bounds().Height());
  TPaintCoreBuffer& selection = context.Selection();
  PaintCoreDabWalk::ForSelectionDepth(context, [&]<TPaintCoreSelectionDepth D>() {
    if constexpr (D == TPaintCoreSelectionDepth::None) {
      if (!harden) return;
      for (int32_t r = 0; r < height; ++r) {
        auto* m = reinterpret_cast<uint16_t*>(mask.Pixel(offset.X, offset.Y + r));
        for (int32_t c = 0; c < width; ++c) m[c] = PaintCoreDabWalk::Harden(m[c]);
      }
    } else {
      PaintCoreDabWalk::ForEachRowBand(width, height, [&](int32_t first, int32_t last) {
        for (int32_t r = first; r < last; ++r) {
          auto* m = reinterpret_cast<uint16_t*>(mask.Pixel(offset.X, offset.Y + r));
          const uint8_t* s = selection.Pixel(0, r);
          for (int32_t c = 0; c < width; ++c) {
            if (harden) m[c] = PaintCoreDabWalk::Harden(m[c]);
            uint16_t value;
            PaintCoreMaskValue::Get<D>(s, &m[c], value);
          }
        }
      });
    }
  });
  const TRect filled = *flooded;
  if (filled.IsEmpty()) return;
  const TRect& bounds = context.Bounds();
  if (context.PixelsOnDemand())
    context.ReadPixel({bounds.Left + filled.Left, bounds.Top + filled.Top, bounds.Left + filled.Right,
                       bounds.Top + filled.Bottom});
  // Pixel covers the flooded rectangle at least.
  const TPoint pixelOrigin{context.PixelArea().Left - bounds.Left, context.PixelArea().Top - bounds.Top};
  const TColorRGB16 paint = FColors->Color();
  const uint32_t maxOpacity = MaxOpacity();
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  const int32_t selectionBpp = selection.Bpp();
  // Without grain the amount is the mask value scaled by one factor for the whole dab: the
  // amount of a full mask value.
  const bool grainy = category == 2 || category == 3;
  const uint32_t scale = grainy ? 0 : Amount(category, 0x8000, 0, 0);
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported MildBlend", [&]<class P>() {
    // Without a transparency lock the merge kernels are called inline.
    const auto rows = [&]<TPaintCoreSelectionDepth D, bool Inline>() {
      const auto columns = static_cast<int32_t>(filled.Width());
      PaintCoreDabWalk::ForEachRowBand(columns, static_cast<int32_t>(filled.Height()), [&](int32_t first, int32_t last) {
        PaintCoreMildBlend::TMergeMemo<P, Inline> memo(procs, paint, maxOpacity);
        for (int32_t r = filled.Top + first; r < filled.Top + last; ++r) {
          auto* m = reinterpret_cast<uint16_t*>(mask.Pixel(offset.X + filled.Left, offset.Y + r));
          auto* p = reinterpret_cast<P*>(context.Pixel().Pixel(filled.Left - pixelOrigin.X, r - pixelOrigin.Y));
          const auto* o0 = reinterpret_cast<const P*>(FBefore.Pixel(filled.Left, r));
          const uint8_t* f = FFill.Pixel(filled.Left, r);
          const uint8_t* s = selection.IsEmpty() ? nullptr : selection.Pixel(filled.Left, r);
          for (int32_t c = 0; c < columns; ++c) {
            if (f[c] == 0) continue;
            // The walk over the whole dab has applied the selection to the mask already.
            const uint8_t* at = s;
            if constexpr (D != TPaintCoreSelectionDepth::None) at += std::ptrdiff_t(c) * selectionBpp;
            uint16_t value;
            if (!PaintCoreMaskValue::Get<D>(at, &m[c], value)) continue;
            const uint32_t amount = grainy ? Amount(category, value, bounds.Left + filled.Left + c, bounds.Top + r)
                                           : (value * scale) >> 15;
            if (amount != 0) memo.Merge(o0[c], p[c], uint16_t(amount));
          }
        }
      });
    };
    const bool plain = PaintCoreMildBlend::PlainKernels<P>(procs);
    PaintCoreDabWalk::ForSelectionDepth(context, [&]<TPaintCoreSelectionDepth D>() {
      if (plain) rows.template operator()<D, true>();
      else rows.template operator()<D, false>();
    });
  });
}
