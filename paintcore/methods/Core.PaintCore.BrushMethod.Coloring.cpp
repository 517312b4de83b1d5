#include "paintcore/methods/Core.PaintCore.BrushMethod.Coloring.h"

#include "paintcore/Core.PaintCore.Undo.h"
#include "paintcore/methods/Core.PaintCore.MildBlend.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct TFillColor {
  int32_t B, G, R, A;
};

// The colour of a stroke-start pixel in 8 bits per channel, alpha 255 where there is none.
TFillColor FillColorAt(const TPaintCoreBuffer& start, int32_t x, int32_t y) {
  const uint8_t* p = start.Pixel(x, y);
  const auto narrow = [p](int32_t channel) {
    uint16_t v;
    std::memcpy(&v, p + channel * 2, 2);
    return int32_t(Channel16To8[v]);
  };
  switch (start.Format()) {
    case TZTKColorFormat::RGB8:
      return {p[0], p[1], p[2], 255};
    case TZTKColorFormat::RGBA8:
      return {p[0], p[1], p[2], p[3]};
    case TZTKColorFormat::RGB16:
      return {narrow(0), narrow(1), narrow(2), 255};
    case TZTKColorFormat::RGBA16:
      return {narrow(0), narrow(1), narrow(2), narrow(3)};
    default:
      return {0, 0, 0, 0};
  }
}

// The smallest rectangle of fill's pixels that are not 0; empty when there are none.
TRect FilledArea(const TPaintCoreBuffer& fill) {
  TRect area{fill.Width(), fill.Height(), 0, 0};
  for (int32_t y = 0; y < fill.Height(); ++y) {
    const uint8_t* row = fill.Pixel(0, y);
    // Only 0 and 255 remain in a finished fill.
    const auto* first = static_cast<const uint8_t*>(std::memchr(row, 255, std::size_t(fill.Width())));
    if (first == nullptr) continue;
    const auto* last = static_cast<const uint8_t*>(memrchr(row, 255, std::size_t(fill.Width())));
    area = {std::min(area.Left, int32_t(first - row)), std::min(area.Top, y),
            std::max(area.Right, int32_t(last - row) + 1), y + 1};
  }
  return area.IsEmpty() ? TRect{} : area;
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
  const int32_t width = start.Width(), height = start.Height();
  const bool withAlpha = start.Format() == TZTKColorFormat::RGBA8 || start.Format() == TZTKColorFormat::RGBA16;
  const auto square = [](int32_t d) { return uint32_t(d * d); };
  // Whether the flood may enter a pixel: its colour lies farther than the tolerance from the
  // border colour.
  const auto opens = [&](int32_t x, int32_t y) {
    TFillColor c;
    const uint8_t* p = start.Pixel(x, y);
    if (start.Format() == TZTKColorFormat::RGBA8) c = {p[0], p[1], p[2], p[3]};
    else if (start.Format() == TZTKColorFormat::RGB8) c = {p[0], p[1], p[2], 255};
    else c = FillColorAt(start, x, y);
    uint32_t distance = square(c.R - border.R) + square(c.G - border.G) + square(c.B - border.B);
    if (withAlpha) distance += square(c.A - 255);
    return distance > tolerance;
  };
  fill.Reshape(width, height, TZTKColorFormat::Gray8);
  fill.Fill(0);
  // Every pixel is looked at once: 255 marks a flooded one, Closed one found to be a border
  // (set back to 0 at the end).
  constexpr uint8_t Closed = 1;
  std::vector<TPoint> closed;
  const auto enters = [&](int32_t x, int32_t y, uint8_t* mark) {
    if (mark[x] != 0) return false;
    if (opens(x, y)) return true;
    mark[x] = Closed;
    closed.push_back({x, y});
    return false;
  };
  // The flood reaches every open pixel joined through open pixels to an open neighbour of the
  // seed, whatever order it takes them in, so spans of rows are filled at once: a span is
  // widened to the left and right, marked, and the open runs above and below it are pushed.
  std::vector<TPoint> stack;
  const auto flood = [&](int32_t x0, int32_t y0) {
    stack.push_back({x0, y0});
    while (!stack.empty()) {
      const TPoint p = stack.back();
      stack.pop_back();
      uint8_t* mark = fill.Pixel(0, p.Y);
      if (!enters(p.X, p.Y, mark)) continue;
      int32_t left = p.X, right = p.X;
      while (left > 0 && enters(left - 1, p.Y, mark)) --left;
      while (right < width - 1 && enters(right + 1, p.Y, mark)) ++right;
      std::memset(mark + left, 255, std::size_t(right - left + 1));
      for (const int32_t y : {p.Y - 1, p.Y + 1}) {
        if (y < 0 || y >= height) continue;
        uint8_t* next = fill.Pixel(0, y);
        for (int32_t x = left; x <= right; ++x) {
          if (!enters(x, y, next)) continue;
          stack.push_back({x, y});
          // The rest of the run is the pushed span's to take.
          while (x < right && next[x + 1] == 0 && opens(x + 1, y)) ++x;
        }
      }
    }
  };
  const TPoint s{std::clamp(seed.X, 0, width - 1), std::clamp(seed.Y, 0, height - 1)};
  for (const TPoint n : {TPoint{s.X + 1, s.Y}, TPoint{s.X - 1, s.Y}, TPoint{s.X, s.Y + 1}, TPoint{s.X, s.Y - 1}})
    if (n.X >= 0 && n.Y >= 0 && n.X < width && n.Y < height) flood(n.X, n.Y);
  for (const TPoint& p : closed) *fill.Pixel(p.X, p.Y) = 0;
}

void TPaintCoreBrushMethodColoring::PaintCategory(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                                  TPaintCoreCategory category) {
  // Both the flood and the paint read the layer as it was before the stroke, so paint laid
  // by earlier dabs never becomes a border. The buffer keeps its memory from dab to dab.
  PaintCoreDabWalk::CheckMask(mask, context);
  if (context.Pixel().IsEmpty() || FUndo == nullptr) return;
  FUndo->ReadPixelData(context.Bounds(), FBefore);
  const TPaintCoreBuffer& before = FBefore;
  if (before.IsEmpty() || before.Format() != context.Pixel().Format()) return;
  const TPoint offset = context.Offset();
  BuildFillMask(before, {mask.Width() / 2 - offset.X, mask.Height() / 2 - offset.Y}, FBorderTolerance, FBorderColor,
                FFill);
  if (FFill.IsEmpty()) return;
  // The flood covers a small part of a large dab, so only its bounding box is painted. The
  // mask is still left as a walk over the whole dab leaves it for the depth pass: hardened
  // for the flat categories and cleared outside the selection.
  const TRect filled = FilledArea(FFill);
  const bool harden = category == 0 || category == 2;
  const TColorRGB16 paint = FColors->Color();
  const uint32_t maxOpacity = MaxOpacity();
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  TPaintCoreBuffer& selection = context.Selection();
  const int32_t left = context.Bounds().Left, top = context.Bounds().Top;
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported MildBlend", [&]<class P>() {
    PaintCoreDabWalk::ForSelectionDepth(context, [&]<TPaintCoreSelectionDepth D>() {
      if (harden || D != TPaintCoreSelectionDepth::None) {
        PaintCoreDabWalk::ForEachRowBand(before.Width(), before.Height(), [&](int32_t first, int32_t last) {
          for (int32_t r = first; r < last; ++r) {
            auto* m = reinterpret_cast<uint16_t*>(mask.Pixel(offset.X, offset.Y + r));
            const uint8_t* s = selection.IsEmpty() ? nullptr : selection.Pixel(0, r);
            for (int32_t c = 0; c < before.Width(); ++c) {
              if (harden) m[c] = PaintCoreDabWalk::Harden(m[c]);
              uint16_t value;
              PaintCoreMaskValue::Get<D>(s, &m[c], value);
            }
          }
        });
      }
      if (filled.IsEmpty()) return;
      const auto width = static_cast<int32_t>(filled.Width());
      PaintCoreDabWalk::ForEachRowBand(width, static_cast<int32_t>(filled.Height()), [&](int32_t first, int32_t last) {
        PaintCoreMildBlend::TMergeMemo<P> memo(procs, paint, maxOpacity);
        for (int32_t r = filled.Top + first; r < filled.Top + last; ++r) {
          auto* m = reinterpret_cast<uint16_t*>(mask.Pixel(offset.X + filled.Left, offset.Y + r));
          auto* p = reinterpret_cast<P*>(context.Pixel().Pixel(filled.Left, r));
          const auto* o0 = reinterpret_cast<const P*>(before.Pixel(filled.Left, r));
          const uint8_t* f = FFill.Pixel(filled.Left, r);
          const uint8_t* s = selection.IsEmpty() ? nullptr : selection.Pixel(filled.Left, r);
          for (int32_t c = 0; c < width; ++c) {
            uint16_t value;
            if (!PaintCoreMaskValue::Get<D>(s, &m[c], value) || f[c] == 0) continue;
            const uint32_t amount = Amount(category, value, left + filled.Left + c, top + r);
            if (amount != 0) memo.Merge(o0[c], p[c], uint16_t(amount));
          }
        }
      });
    });
  });
}
