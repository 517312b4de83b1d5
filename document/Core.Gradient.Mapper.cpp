/*
 * Recolours a pixel layer by luminance. Map renders the gradient into a one-row lookup table at
 * the layer's channel depth, then lets a layer iterator hand out blocks of pixels on several
 * threads. For each pixel the weighted sum of its channels picks the table entry whose colour
 * replaces its own. Table size, table format and luminance constants have to agree for each depth.
 */
#include "document/Core.Gradient.Mapper.h"

#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Iterator.h"
#include "document/gradient/Core.Gradient.Renderer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Raises an error for an index without a layer, so a mapper always has one to work on.
TPixelLayer& LayerToMap(TDocumentData& document, int32_t index) {
  TPixelLayer* layer = document.Layer().GetLayer(index);
  if (layer == nullptr) throw EVelmiraError(QStringLiteral("There is no layer at index %1 to map").arg(index));
  return *layer;
}

// The luminance index of a pixel: (R x R + G x G + B x B) >> Shift, the weights summing to one,
// giving 0..Last.
struct TLuma {
  uint32_t R, G, B;
  int Shift;
  uint32_t Last;
};
// The weights add up to 256, so white gives 255 x 256 >> 8 = 255, the last entry. Pure red gives
// 61 x 255 >> 8 = 60.
constexpr TLuma Luma8{61, 174, 21, 8, 255};
// The weights add up to 32768, and full channels are 32768 as well, so white gives exactly 32768.
// Even channels of 65535 keep the sum below 2 to the 32nd.
constexpr TLuma Luma16{7839, 22230, 2699, 15, 32768};

// Pixels of type P (channels B, G, R first) take the colour of their luminance's entry.
// Entries with alpha 0 and pixels with alpha 0 stay as they are.
template <class P, class E>
void MapPixels(uint8_t* bits, int32_t count, const E* table, const TLuma& luma) {
  // Walks the pixels as one run without gaps between rows.
  for (int32_t i = 0; i < count; ++i) {
    P p;
    std::memcpy(&p, bits + size_t(i) * sizeof(P), sizeof(P));
    // Compiled in only for pixel types that have an alpha channel.
    if constexpr (requires { p.A; }) {
      if (p.A == 0) continue;
    }
    // Channels past full (damaged data) would index past the table: the last entry holds.
    const uint32_t k = std::min((luma.R * p.R + luma.G * p.G + luma.B * p.B) >> luma.Shift, luma.Last);
    const E& e = table[k];
    // Entry alpha works only as a switch: any value above 0 replaces the colour in full, without
    // blending.
    if (e.A == 0) continue;
    // The pixel's own alpha is not touched, so the layer keeps its transparency.
    p.B = e.B, p.G = e.G, p.R = e.R;
    std::memcpy(bits + size_t(i) * sizeof(P), &p, sizeof(P));
  }
}

// Formats other than RGB and RGBA stay as they are.
void MapBlock(TZTKBuffer& buffer, int32_t count, const TZTKBuffer& table) {
  // Both views are made, but only the one matching the block's depth is read. A 16-bit block with
  // an 8-bit table would read past its end.
  const auto* table8 = reinterpret_cast<const TColorRGBA8*>(table.Bits());
  const auto* table16 = reinterpret_cast<const TColorRGBA16*>(table.Bits());
  uint8_t* bits = buffer.Bits();
  switch (buffer.ColorFormat()) {
    case TZTKColorFormat::RGB8: return MapPixels<TColorRGB8>(bits, count, table8, Luma8);
    case TZTKColorFormat::RGBA8: return MapPixels<TColorRGBA8>(bits, count, table8, Luma8);
    case TZTKColorFormat::RGB16: return MapPixels<TColorRGB16>(bits, count, table16, Luma16);
    case TZTKColorFormat::RGBA16: return MapPixels<TColorRGBA16>(bits, count, table16, Luma16);
    default: return;
  }
}

}  // namespace

TGradientMapper::TGradientMapper(TDocumentData& document, int32_t layerIndex)
    : FDocument(document), FLayer(LayerToMap(document, layerIndex)) {}

TZTKColorFormat TGradientMapper::LookupFormat(TZTKColorMode mode) {
  return mode == TZTKColorMode::RGB16 ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGBA8;
}

// One entry more than the highest luminance index: 16-bit channels run from 0 to 32768 inclusive,
// hence 32769.
int32_t TGradientMapper::LookupSize(TZTKColorMode mode) { return mode == TZTKColorMode::RGB16 ? 32769 : 256; }

// Entry i is column i of the gradient drawn as a linear strip as wide as the table. Formats other
// than RGBA8 and RGBA16 raise an error before anything is written.
void TGradientMapper::BuildLookupTable(TZTKBuffer& table, const TGradientData& gradient, const TColorRGBA16& startColor,
                                       const TColorRGBA16& stopColor) {
  const TZTKColorFormat format = table.ColorFormat();
  if (format != TZTKColorFormat::RGBA8 && format != TZTKColorFormat::RGBA16)
    throw EArgumentError("Invalid LUT color format");
  const int32_t n = table.Width();
  TGradientRenderer renderer(gradient, TGradientColor::FromColorRGBA16(startColor),
                             TGradientColor::FromColorRGBA16(stopColor), 0, 0, n, 1, 0, false, TGradientType::Linear);
  // Keeps a negative width from turning into a huge unsigned size; the loop below then does
  // nothing.
  std::vector<TGradientColor> colors(size_t(std::max(n, 0)));
  renderer.GetColorRow(0, 0, n, colors.data());
  for (int32_t i = 0; i < n; ++i) {
    const TGradientColor& c = colors[size_t(i)];
    if (format == TZTKColorFormat::RGBA8) {
      const TColorRGBA8 e{uint8_t(ScaleGradientChannel(c.B, 255)), uint8_t(ScaleGradientChannel(c.G, 255)),
                          uint8_t(ScaleGradientChannel(c.R, 255)), uint8_t(ScaleGradientChannel(c.A, 255))};
      std::memcpy(table.GetPixelPtr(i, 0), &e, sizeof(e));
    } else {
      const TColorRGBA16 e{ScaleGradientChannel(c.B, 32768), ScaleGradientChannel(c.G, 32768),
                           ScaleGradientChannel(c.R, 32768), ScaleGradientChannel(c.A, 32768)};
      std::memcpy(table.GetPixelPtr(i, 0), &e, sizeof(e));
    }
  }
}

// Returns false, with nothing changed, for a layer that is not a pixel layer, such as a group or
// text layer.
bool TGradientMapper::Map(const TGradientData& gradient, const TColorRGBA16& startColor,
                          const TColorRGBA16& stopColor) {
  if (FLayer.Style() != TLayerStyle::Pixel) return false;
  // Looked up again by ID, since the layer may have moved in the stack after the mapper was made.
  TLayerIterator iterator(FDocument, FDocument.Layer().IndexOf(FLayer.ID()));
  FProgress.Init(iterator.Clips({TLayerIteratorSource::Pixel}, FDocument.Selection().IsPresent()));
  // The depth comes from the layer's own pixels, so that the table fits the blocks the iterator
  // delivers.
  const TZTKColorMode mode = FLayer.Pixel().ColorMode();
  TZTKBuffer table;
  table.SetSize(LookupSize(mode), 1, LookupFormat(mode));
  BuildLookupTable(table, gradient, startColor, stopColor);
  // The table is complete before the threads start and is only read by them, so they share it
  // without a lock.
  iterator.Process({TLayerIteratorSource::Pixel}, TZTKParallelMode::MultiThreaded,
                   {TBitmapIteratorProcessMode::Read, TBitmapIteratorProcessMode::Write},
                   TBitmapIteratorMergeMode::Blend, [&](const TRect& block, TZTKBuffer& buffer) {
                     MapBlock(buffer, int32_t(block.Width() * block.Height()), table);
                     FProgress.Step();
                   });
  // Called once all blocks are done, so that it applies to the finished pixels.
  FLayer.PixelsChanged();
  return true;
}
