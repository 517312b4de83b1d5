#include "paintcore/methods/Core.PaintCore.BrushMethod.Coloring.h"

#include "document/Core.Layer.h"
#include "engine/ZTK.Tile.h"
#include "paintcore/Core.PaintCore.Undo.h"
#include "paintcore/methods/Core.PaintCore.MildBlend.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Marks of the fill mask while the flood runs; only Flooded and 0 remain when it ends.
constexpr uint8_t Unseen = 0, Closed = 1, Queued = 2, Flooded = 255;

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

// Floods fill (Gray8, start's size, 0 throughout) from the four neighbours of seed through
// the pixels that open; read(left, right, y) comes before pixels left..right of row y of start
// are first looked at. The flood reaches every open pixel joined through open pixels to an
// open neighbour of the seed, whatever order it takes them in, so spans of rows are filled at
// once: a queued run of open pixels is widened to the left and right and marked, the rows
// above and below it are judged along its length, and the open runs found there are queued.
// Every pixel is judged once. Answers the rectangle of the flooded pixels.
template <TZTKColorFormat F, class S, class R>
TRect FloodFrom(const TPaintCoreBuffer& start, TPoint seed, uint32_t tolerance, TColorRGB8 border,
                TPaintCoreBuffer& fill, std::vector<S>& spans, R&& read) {
  const int32_t width = fill.Width(), height = fill.Height();
  const std::size_t bpp = std::size_t(start.Bpp());
  const auto judge = [&](const uint8_t* row, int32_t x) {
    return Opens<F>(row + std::size_t(x) * bpp, border, tolerance) ? Queued : Closed;
  };
  const auto enters = [&](uint8_t* mark, const uint8_t* row, int32_t x, int32_t y) {
    if (mark[x] == Unseen) {
      read(x, x, y);
      mark[x] = judge(row, x);
    }
    return mark[x] == Queued;
  };
  spans.clear();
  for (const TPoint n : {TPoint{seed.X + 1, seed.Y}, TPoint{seed.X - 1, seed.Y}, TPoint{seed.X, seed.Y + 1},
                         TPoint{seed.X, seed.Y - 1}})
    if (n.X >= 0 && n.Y >= 0 && n.X < width && n.Y < height &&
        enters(fill.Pixel(0, n.Y), start.Pixel(0, n.Y), n.X, n.Y))
      spans.push_back({n.Y, n.X, n.X});
  TRect area{width, height, 0, 0};
  while (!spans.empty()) {
    const S span = spans.back();
    spans.pop_back();
    uint8_t* mark = fill.Pixel(0, span.Y);
    // A run is open throughout, so a run another span reached is flooded throughout.
    if (mark[span.Left] == Flooded) continue;
    const uint8_t* row = start.Pixel(0, span.Y);
    int32_t left = span.Left, right = span.Right;
    while (left > 0 && enters(mark, row, left - 1, span.Y)) --left;
    while (right < width - 1 && enters(mark, row, right + 1, span.Y)) ++right;
    std::memset(mark + left, Flooded, std::size_t(right - left + 1));
    area = {std::min(area.Left, left), std::min(area.Top, span.Y), std::max(area.Right, right + 1),
            std::max(area.Bottom, span.Y + 1)};
    for (const int32_t y : {span.Y - 1, span.Y + 1}) {
      if (y < 0 || y >= height) continue;
      uint8_t* next = fill.Pixel(0, y);
      const uint8_t* nextRow = start.Pixel(0, y);
      read(left, right, y);
      int32_t run = -1;
      for (int32_t x = left; x <= right; ++x) {
        if (next[x] == Unseen) next[x] = judge(nextRow, x);
        if (next[x] != Queued) {
          if (run >= 0) spans.push_back({y, run, x - 1});
          run = -1;
        } else if (run < 0) {
          run = x;
        }
      }
      if (run >= 0) spans.push_back({y, run, right});
    }
  }
  // Pixels were judged only next to the flooded ones and the seed.
  const TRect judged{std::max(std::min(area.Left, seed.X) - 1, 0), std::max(std::min(area.Top, seed.Y) - 1, 0),
                     std::min(std::max(area.Right, seed.X + 1) + 1, width),
                     std::min(std::max(area.Bottom, seed.Y + 1) + 1, height)};
  for (int32_t y = judged.Top; y < judged.Bottom; ++y) {
    uint8_t* mark = fill.Pixel(0, y);
    for (int32_t x = judged.Left; x < judged.Right; ++x) mark[x] = mark[x] == Flooded ? Flooded : 0;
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
  std::vector<TSpan> spans;
  ForFloodFormat(start.Format(), [&]<TZTKColorFormat F>() {
    return FloodFrom<F>(start, ClampedSeed(seed, start.Width(), start.Height()), tolerance, border, fill, spans,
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
    return FloodFrom<F>(FBefore, ClampedSeed(seed, width, height), FBorderTolerance, FBorderColor, FFill, FSpans,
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
