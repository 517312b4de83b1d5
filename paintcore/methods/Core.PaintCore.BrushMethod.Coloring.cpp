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
  if (start.IsEmpty()) return {};
  const int32_t width = start.Width(), height = start.Height();
  TPaintCoreBuffer fill = TPaintCoreBuffer::Create(width, height, TZTKColorFormat::Gray8);
  fill.Fill(0);
  const bool withAlpha = start.Format() == TZTKColorFormat::RGBA8 || start.Format() == TZTKColorFormat::RGBA16;
  // First in, first out; it grows as the flood needs, a head index standing in for popping.
  std::vector<TPoint> queue;
  queue.reserve(std::size_t(std::min(width * height, 4096)));
  queue.push_back({std::clamp(seed.X, 0, width - 1), std::clamp(seed.Y, 0, height - 1)});
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const TPoint p = queue[head];
    for (const TPoint n : {TPoint{p.X + 1, p.Y}, TPoint{p.X - 1, p.Y}, TPoint{p.X, p.Y + 1}, TPoint{p.X, p.Y - 1}}) {
      if (n.X < 0 || n.Y < 0 || n.X >= width || n.Y >= height) continue;
      uint8_t& mark = *fill.Pixel(n.X, n.Y);
      if (mark != 0) continue;
      const TFillColor c = FillColorAt(start, n.X, n.Y);
      const auto square = [](int32_t d) { return uint32_t(d * d); };
      uint32_t distance = square(c.R - border.R) + square(c.G - border.G) + square(c.B - border.B);
      if (withAlpha) distance += square(c.A - 255);
      if (distance <= tolerance) continue;
      mark = 255;
      queue.push_back(n);
    }
  }
  return fill;
}

void TPaintCoreBrushMethodColoring::PaintCategory(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                                  TPaintCoreCategory category) {
  // Both the flood and the paint read the layer as it was before the stroke, so paint laid
  // by earlier dabs never becomes a border.
  const TPaintCoreBuffer before = PaintCoreMildBlend::StrokeStartPixels(mask, context, FUndo);
  if (before.IsEmpty()) return;
  const TPoint offset = context.Offset();
  const TPaintCoreBuffer fill = BuildFillMask(before, {mask.Width() / 2 - offset.X, mask.Height() / 2 - offset.Y},
                                              FBorderTolerance, FBorderColor);
  if (fill.IsEmpty()) return;
  PaintMild(mask, context, category, before, &fill);
}
