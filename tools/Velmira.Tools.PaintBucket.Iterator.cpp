/*
 * Blends a colour or a gradient into a layer wherever the fill mask is above 0. Run rejects empty
 * work and picks FillColor or FillGradient; both choose a merge procedure for the layer and hand
 * IterateMasked a callback. For each block, IterateMasked reads the matching mask values and tells
 * the callback the depth, and MergeBlock then walks pixels and values in step. The two fills
 * differ only in the source row they supply: one repeated pixel or a freshly rendered row.
 */
#include "tools/Velmira.Tools.PaintBucket.Iterator.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Iterator.h"
#include "document/gradient/Core.Gradient.Renderer.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.ChannelOperations8.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tools/Velmira.Tools.Gradient.Iterator.Proc.h"
#include "tools/Velmira.Tools.PaintBucket.Mask.h"

#include <algorithm>
#include <vector>

namespace {

using F = TZTKColorFormat;

[[noreturn]] void UnsupportedFillFormat(F format) {
  throw EBitmapNotSupported(QStringLiteral("Color fill format %1 is not supported").arg(ColorFormatName(format)));
}

// Decides between 8-bit and 16-bit handling of a block. A format outside the four listed raises an
// exception, so no block is merged with a wrong pixel layout.
bool IsDeep(F format) {
  switch (format) {
    case F::RGB8:
    case F::RGBA8:
      return false;
    case F::RGB16:
    case F::RGBA16:
      return true;
    default:
      UnsupportedFillFormat(format);
  }
}

// The mask values under block, widened to 32 bits so that one loop serves both depths.
void ReadMaskBlock(const TZTKBitmap& mask, const TRect& block, std::vector<uint8_t>& bytes) {
  // The bytes keep the mask's own depth: a 64 x 32 block takes 2048 bytes from a mask with one
  // byte per value and 4096 from one with two.
  const size_t count = size_t(block.Width()) * size_t(block.Height());
  bytes.resize(count * size_t(mask.Bpp()));
  TZTKBitmapHelper(const_cast<TZTKBitmap&>(mask)).ReadRect(block.Left, block.Top, block.Right, block.Bottom,
                                                           bytes.data());
}

// A row's source pixels: the first one and the bytes from one to the next (0 repeats it).
struct TSourceRow {
  // Borrowed from the callback that made it; for a gradient it is valid only until the next row is
  // requested, because the row buffer is reused.
  const uint8_t* First;
  size_t Step;
};

// Walks the block's pixels and the mask's values together, row by row; sourceRow(y) gives the
// source pixels of layer row y from the block's left edge on.
template <class TMask, class TSourceRowOf>
void MergeBlock(const TRect& block, TZTKBuffer& buffer, const TMask* values, TPixelCombineEvent merge,
                uint32_t opacity, TSourceRowOf&& sourceRow) {
  const int32_t width = int32_t(block.Width()), height = int32_t(block.Height());
  const size_t bpp = size_t(buffer.Bpp());
  uint8_t* pixel = buffer.Bits();
  for (int32_t y = 0; y < height; ++y) {
    // The callback expects a layer row, while y counts from the block's top: with Top = 128, y = 2
    // asks for row 130.
    const TSourceRow source = sourceRow(block.Top + y);
    for (int32_t x = 0; x < width; ++x, ++values, pixel += bpp) {
      const uint32_t m = *values;
      // The loop header still advances values and pixel, so skipping a pixel does not shift the
      // mask against the image.
      if (m == 0)
        continue;
      // The type of the mask values selects the scale. In 8 bits the product indexes the table, at
      // most 255 x 255 = 65025. In 16 bits 32768 stands for one: opacity 16384 with m = 32768
      // gives 16384.
      uint16_t alpha;
      if constexpr (sizeof(TMask) == 1)
        alpha = MulDiv255Table[opacity * m];
      else
        alpha = uint16_t((opacity * m) >> 15);
      // x counts from the block's left edge, as First does. With 8-byte source pixels x = 3 reads
      // at offset 24; with Step 0 every x reads the same colour.
      merge(source.First + size_t(x) * source.Step, pixel, alpha, nullptr);
    }
  }
}

// Whether any value of the mask is not 0.
bool AnySelected(const TZTKBitmap& mask) {
  // Reads one line at a time and stops at the first hit. Testing single bytes is enough at either
  // depth, as a 16-bit value is 0 only when both its bytes are.
  const TZTKBitmapHelper helper(const_cast<TZTKBitmap&>(mask));
  std::vector<uint8_t> row(size_t(mask.Width()) * size_t(mask.Bpp()));
  for (int32_t y = 0; y < mask.Height(); ++y) {
    helper.ReadHorzLine(0, y, mask.Width(), row.data());
    if (std::any_of(row.begin(), row.end(), [](uint8_t v) { return v != 0; }))
      return true;
  }
  return false;
}

// Runs proc over the layer's pixel bitmap, each block with its mask values.
template <class TProc>
void IterateMasked(TDocumentData& data, int32_t layerIndex, const TZTKBitmap& mask, TProc&& proc) {
  TLayerIterator iterator(data, layerIndex);
  // Blocks may run at the same time on several threads, so proc must keep its working buffers
  // local and treat what it shares as read-only. Read and Write are both needed because merging
  // starts from the existing pixel.
  iterator.Process(TLayerIteratorSources{TLayerIteratorSource::Pixel}, TZTKParallelMode::MultiThreaded,
                   {TBitmapIteratorProcessMode::Read, TBitmapIteratorProcessMode::Write},
                   TBitmapIteratorMergeMode::None, [&](const TRect& block, TZTKBuffer& buffer) {
                     // The layer's depth decides how the mask bytes are interpreted, so both must
                     // have the same depth. Under a 16-bit layer, a mask with one byte per value
                     // would supply half the bytes MergeBlock walks.
                     const bool deep = IsDeep(buffer.ColorFormat());
                     std::vector<uint8_t> values;
                     ReadMaskBlock(mask, block, values);
                     proc(block, buffer, deep, values.data());
                   });
  // Reported once after the whole pass, not from the blocks.
  iterator.Layer().PixelsChanged();
}

}  // namespace

bool TPaintBucketToolIterator::Run(TDocumentData* data, int32_t layerIndex, const TZTKBitmap* mask, uint8_t opacity8,
                                   TPaintBucketToolSource source, const TColorRGB8& startColor,
                                   const TColorRGB8& stopColor, const TGradientData& gradient) {
  // A mask without selected pixels is as empty as one without pixels: nothing would change.
  if (!data || layerIndex < 0 || !mask || mask->Empty() || !AnySelected(*mask))
    return false;
  switch (source) {
    case TPaintBucketToolSource::StartColor:
      FillColor(*data, layerIndex, *mask, startColor, opacity8);
      break;
    case TPaintBucketToolSource::Gradient:
      FillGradient(*data, layerIndex, *mask, gradient, startColor, stopColor, opacity8);
      break;
    default:
      throw EBitmapNotSupported(QStringLiteral("Source %1 is not supported").arg(int(source)));
  }
  return true;
}

void TPaintBucketToolIterator::FillColor(TDocumentData& data, int32_t layerIndex, const TZTKBitmap& mask,
                                         const TColorRGB8& color, uint8_t opacity8) {
  const TPixelCombineEvent merge = SelectFillMergeProc(data.Layer().GetLayer(layerIndex));
  if (!merge)
    return;
  // Channels are stored blue first, so pure red (255, 0, 0) becomes {0, 0, 255, full}. Both depths
  // are prepared up front because the buffer's format is known only inside the callback, which
  // points into these locals.
  const TColorRGBA8 source8{color.B, color.G, color.R, ZTKChannel8Full};
  const TColorRGBA16 source16{Channel8To16[color.B], Channel8To16[color.G], Channel8To16[color.R], ZTKChannel16Full};
  IterateMasked(data, layerIndex, mask, [&](const TRect& block, TZTKBuffer& buffer, bool deep, const uint8_t* values) {
    if (deep)
      MergeBlock(block, buffer, reinterpret_cast<const uint16_t*>(values), merge, Channel8To16[opacity8],
                 [&](int32_t) { return TSourceRow{reinterpret_cast<const uint8_t*>(&source16), 0}; });
    else
      MergeBlock(block, buffer, values, merge, opacity8,
                 [&](int32_t) { return TSourceRow{reinterpret_cast<const uint8_t*>(&source8), 0}; });
  });
}

void TPaintBucketToolIterator::FillGradient(TDocumentData& data, int32_t layerIndex, const TZTKBitmap& mask,
                                            const TGradientData& gradient, const TColorRGB8& startColor,
                                            const TColorRGB8& stopColor, uint8_t opacity8) {
  TPixelLayer* layer = data.Layer().GetLayer(layerIndex);
  const TPixelCombineEvent merge = SelectFillMergeProc(layer);
  if (!merge)
    return;
  // The gradient is laid out over the whole fill bounds, not over the masked pixels, so a small
  // filled patch shows just its part of the gradient.
  const TRect bounds = GetFillBounds(data, *layer);
  // Both end colours are widened to 16 bits for layers of either depth; the conversion to the
  // buffer's depth follows per row.
  const auto widened = [](const TColorRGB8& c) {
    return TGradientColor::FromColorRGBA16({Channel8To16[c.B], Channel8To16[c.G], Channel8To16[c.R], ZTKChannel16Full});
  };
  TGradientRenderer renderer(gradient, widened(startColor), widened(stopColor), bounds.Left, bounds.Top,
                             int32_t(bounds.Width()), int32_t(bounds.Height()), gradient.Angle, false, gradient.Typ);
  IterateMasked(data, layerIndex, mask, [&](const TRect& block, TZTKBuffer& buffer, bool deep, const uint8_t* values) {
    const int32_t width = int32_t(block.Width());
    // Local to the block, as several blocks can render at once; only the vector of the matching
    // depth gets elements. The renderer itself is shared by all blocks.
    std::vector<TGradientColor> row(static_cast<size_t>(width));
    std::vector<TColorRGBA8> row8(deep ? 0 : size_t(width));
    std::vector<TColorRGBA16> row16(deep ? size_t(width) : 0);
    // The renderer's colours of row y, converted to the buffer's depth.
    const float full = deep ? float(ZTKChannel16Full) : float(ZTKChannel8Full);
    const auto sourceRow = [&](int32_t y) {
      // Renders the full block width, including pixels the mask leaves out. Each call overwrites
      // the previous row, which MergeBlock has finished by then.
      renderer.GetColorRow(block.Left, y, width, row.data());
      for (int32_t i = 0; i < width; ++i) {
        const TGradientColor& c = row[size_t(i)];
        const uint16_t b = ScaleGradientChannel(c.B, full), g = ScaleGradientChannel(c.G, full),
                       r = ScaleGradientChannel(c.R, full), a = ScaleGradientChannel(c.A, full);
        if (deep)
          row16[size_t(i)] = {b, g, r, a};
        else
          row8[size_t(i)] = {uint8_t(b), uint8_t(g), uint8_t(r), uint8_t(a)};
      }
      return deep ? TSourceRow{reinterpret_cast<const uint8_t*>(row16.data()), sizeof(TColorRGBA16)}
                  : TSourceRow{reinterpret_cast<const uint8_t*>(row8.data()), sizeof(TColorRGBA8)};
    };
    if (deep)
      MergeBlock(block, buffer, reinterpret_cast<const uint16_t*>(values), merge, Channel8To16[opacity8], sourceRow);
    else
      MergeBlock(block, buffer, values, merge, opacity8, sourceRow);
  });
}
