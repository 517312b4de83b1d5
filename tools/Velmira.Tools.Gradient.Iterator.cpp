/*
 * Prepares one renderer and one merge routine, then has the layer iterator pass blocks of pixels
 * to several threads. Each block renders its colours row by row, converts them to the layer's
 * channel depth and merges them into the buffer. The blocks share the renderer, the routine, the
 * opacity and the progress counter, while the row vectors belong to one block. The layer is told
 * of its new pixels once the iterator has returned.
 */
#include "tools/Velmira.Tools.Gradient.Iterator.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Iterator.h"
#include "document/gradient/Core.Gradient.Renderer.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tools/Velmira.Tools.Gradient.Iterator.Proc.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/Velmira.Tools.PaintBucket.Mask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

using F = TZTKColorFormat;

// The largest extent and distance of a line the renderer is given.
constexpr int64_t GradientLineLimit = int64_t(1) << 22;

// Brings a byte colour to the 16-bit channel scale through the table, in the order B, G, R, A. The
// colour has no alpha of its own, so it enters fully opaque.
TGradientColor WidenedGradientColor(const TColorRGB8& c) {
  return TGradientColor::FromColorRGBA16({Channel8To16[c.B], Channel8To16[c.G], Channel8To16[c.R], ZTKChannel16Full});
}

// Merges one row of renderer colours, converted to pixels P of full-scale channels, into the
// buffer's row.
template <class P>
void MergeGradientRow(const std::vector<TGradientColor>& colors, uint8_t* pixels, size_t bpp,
                      TPixelCombineEvent merge, uint16_t opacity, std::vector<P>& row) {
  using C = decltype(P::B);
  // The channel type of P decides the scale: one byte gives the 8-bit full value, anything wider
  // the 16-bit one.
  constexpr float full = sizeof(C) == 1 ? float(ZTKChannel8Full) : float(ZTKChannel16Full);
  // Converts the whole row before merging. The caller must size row to at least colors.size(), as
  // nothing here enlarges it.
  for (size_t i = 0; i < colors.size(); ++i) {
    const TGradientColor& c = colors[i];
    row[i] = {C(ScaleGradientChannel(c.B, full)), C(ScaleGradientChannel(c.G, full)),
              C(ScaleGradientChannel(c.R, full)), C(ScaleGradientChannel(c.A, full))};
  }
  // The destination advances by bpp and not by the size of P, because the source has four channels
  // and the layer may have three.
  for (size_t i = 0; i < colors.size(); ++i, pixels += bpp)
    merge(&row[i], pixels, opacity, nullptr);
}

}  // namespace

// Signs are dropped, so the result lies between 0 and 90 and the direction has to come from the
// signed extents: -100 by 100 gives 45, and 100 by 1 gives 0.57, rounded to 1.
int32_t TGradientToolIterator::LineAngle(int64_t width, int64_t height) {
  // Avoids a division by zero; a vertical line therefore reports 0, not 90.
  if (width == 0 || height == 0)
    return 0;
  const double degrees = std::atan(std::fabs(double(height)) / std::fabs(double(width))) * 180.0 / std::numbers::pi;
  return int32_t(std::nearbyint(degrees));
}

bool TGradientToolIterator::Process(TDocumentData* document, int32_t layerIndex, const TRect& area, uint8_t opacity,
                                    bool reverse, const TColorRGB8& startColor, const TColorRGB8& stopColor,
                                    const TGradientData& gradient, const TProcessProgressEvent& progress) {
  if (!document || layerIndex < 0)
    return false;
  TLayerIterator iterator(*document, layerIndex);
  TPixelLayer& layer = iterator.Layer();
  const TPixelCombineEvent merge = SelectFillMergeProc(&layer);
  if (!merge)
    return true;
  const TPoint origin = GetLayerOrigin(layer);
  // Both extents stay signed and 64 bits wide, since a line across the 32-bit range would overflow
  // an int32_t.
  const int64_t width = int64_t(area.Right) - area.Left, height = int64_t(area.Bottom) - area.Top;
  // A recorded line may span the whole 32-bit range, which the renderer's layout cannot hold: a
  // longer line is shortened in proportion and a far start brought nearer, which leaves every
  // pixel of a layer of at most 2^15 pixels at the same end of the gradient.
  const int64_t longest = std::max(std::llabs(width), std::llabs(height));
  // A line within the limit gets scale equal to the limit and keeps its exact extents. One of 2^23
  // by 2^21 gets scale 2^23 and becomes 2^22 by 2^20, the same slope. The products stay below 2^55
  // and fit in 64 bits.
  const int64_t scale = std::max<int64_t>(longest, GradientLineLimit);
  const int32_t w = int32_t(width * GradientLineLimit / scale), h = int32_t(height * GradientLineLimit / scale);
  const auto near = [](int64_t v) { return int32_t(std::clamp(v, -GradientLineLimit, GradientLineLimit)); };
  // The start is made relative to the layer, matching the block coordinates used below: Left 300
  // with the layer's origin at 120 becomes 180. The angle is taken from the unshortened extents.
  TGradientRenderer renderer(gradient, WidenedGradientColor(startColor), WidenedGradientColor(stopColor),
                             near(int64_t(area.Left) - origin.X), near(int64_t(area.Top) - origin.Y), w, h,
                             LineAngle(width, height), reverse, gradient.Typ);
  TProcessProgress counter;
  counter.OnPercentChanged = progress;
  const TLayerIteratorSources sources{TLayerIteratorSource::Pixel};
  // The expected number of clips is set before the work starts, with the same sources as the
  // Process call; each block steps the counter once when its rows are done.
  counter.Init(iterator.Clips(sources, document->Selection().IsPresent()));
  // The same opacity on the 16-bit scale, because the merge routine expects alpha in the layer's
  // channel range.
  const uint16_t opacity16 = Channel8To16[opacity];
  // Read is requested along with Write because merging needs the pixels already in the layer.
  iterator.Process(sources, TZTKParallelMode::MultiThreaded,
                   {TBitmapIteratorProcessMode::Read, TBitmapIteratorProcessMode::Write},
                   TBitmapIteratorMergeMode::Blend, [&](const TRect& block, TZTKBuffer& buffer) {
                     // The routine was chosen by colour mode; the buffer's actual format is
                     // checked here, as the code below handles just 8-bit and 16-bit RGB with or
                     // without alpha.
                     const F format = buffer.ColorFormat();
                     const bool deep = format == F::RGB16 || format == F::RGBA16;
                     if (!deep && format != F::RGB8 && format != F::RGBA8)
                       throw EBitmapNotSupported(
                           QStringLiteral("Fill format %1 is not supported").arg(ColorFormatName(format)));
                     const int32_t blockWidth = int32_t(block.Width());
                     const size_t bpp = size_t(buffer.Bpp());
                     // Allocated per block, so threads do not write into each other's rows. Of the
                     // two pixel rows, only the one for the current depth gets a size; the other
                     // stays empty.
                     std::vector<TGradientColor> colors(static_cast<size_t>(blockWidth));
                     std::vector<TColorRGBA8> row8(deep ? 0 : colors.size());
                     std::vector<TColorRGBA16> row16(deep ? colors.size() : 0);
                     for (int32_t y = 0; y < int32_t(block.Height()); ++y) {
                       renderer.GetColorRow(block.Left, block.Top + y, blockWidth, colors.data());
                       // Rows lie in the buffer without padding: in a block 64 pixels wide at 4
                       // bytes each, row 3 starts at byte 768.
                       uint8_t* pixels = buffer.Bits() + size_t(y) * size_t(blockWidth) * bpp;
                       if (deep)
                         MergeGradientRow(colors, pixels, bpp, merge, opacity16, row16);
                       else
                         MergeGradientRow(colors, pixels, bpp, merge, opacity, row8);
                     }
                     counter.Step();
                   });
  layer.PixelsChanged();
  return true;
}
