#include "document/Core.Layer.Filler.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.DocumentData.h"
#include "document/gradient/Core.Gradient.Renderer.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/composite/ZTK.Composite.h"

#include <array>
#include <cstring>

namespace {

using F = TZTKColorFormat;

TPixelLayer& LayerAt(TDocumentData& document, int32_t index) {
  TPixelLayer* layer = document.Layer().GetLayer(index);
  if (layer == nullptr) throw EVelmiraError(QStringLiteral("There is no layer at index %1 to fill").arg(index));
  return *layer;
}

TLayerIteratorSources SourcesOf(TLayerFillerOptions options) {
  TLayerIteratorSources sources;
  if (options.Contains(TLayerFillerOption::Pixel)) sources.Include(TLayerIteratorSource::Pixel);
  if (options.Contains(TLayerFillerOption::Impasto)) sources.Include(TLayerIteratorSource::Impasto);
  return sources;
}

bool Wide(F f) { return ColorModeOf(f) == TZTKColorMode::RGB16; }
uint16_t Full(F f) { return Wide(f) ? ZTKChannel16Full : ZTKChannel8Full; }
// The byte offset of the alpha channel; -1 for formats without one.
int AlphaOffset(F f) { return f == F::RGBA8 ? 3 : f == F::RGBA16 ? 6 : -1; }

uint16_t AlphaAt(const uint8_t* pixel, int offset, bool wide) {
  if (!wide) return pixel[offset];
  uint16_t a;
  std::memcpy(&a, pixel + offset, 2);
  return a;
}

void SetAlpha(uint8_t* pixel, int offset, bool wide, uint16_t a) {
  if (wide)
    std::memcpy(pixel + offset, &a, 2);
  else
    pixel[offset] = uint8_t(a);
}

// Writes the flat impasto value; answers false for formats that are not impasto.
bool Flatten(F f, uint8_t* pixels, int32_t count) {
  if (f == F::Impasto8) {
    for (int32_t i = 0; i < count; ++i) std::memcpy(pixels + i * 3, "\x80\x80\xFF", 3);
    return true;
  }
  if (f == F::Impasto16) {
    const TColorImp16 flat{0x4040, 0x4040, 0x8000};
    for (int32_t i = 0; i < count; ++i) std::memcpy(pixels + i * 6, &flat, 6);
    return true;
  }
  return false;
}

bool Fillable(F f) { return f == F::RGB8 || f == F::RGBA8 || f == F::RGB16 || f == F::RGBA16; }

[[noreturn]] void Unsupported(F f, bool preserveAlpha) {
  const char* text = preserveAlpha ? "Fill keep format %1 is not supported" : "Fill format %1 is not supported";
  throw EBitmapNotSupported(QString::fromLatin1(text).arg(ColorFormatName(f)));
}

// Blends count source pixels (srcStep bytes apart; 0 repeats one) onto the pixels with the
// format's Blend routine at opacity. With preserveAlpha, transparent pixels stay and the
// others keep their alpha. A full opacity with an opaque source is the routine's plain copy.
void BlendRun(F f, uint8_t* dst, const uint8_t* src, size_t srcStep, int32_t count, uint16_t opacity,
              bool preserveAlpha) {
  const TPixelCombineEvent blend = PixelCombineTable[CompositeIndex(f, f, TZTKBlendMode::Blend)];
  const size_t bpp = size_t(BytesPerPixel(f));
  const int alpha = AlphaOffset(f);
  const bool wide = Wide(f), full = opacity == Full(f);
  const bool keepAlpha = preserveAlpha && alpha >= 0;
  for (int32_t i = 0; i < count; ++i, dst += bpp, src += srcStep) {
    if (keepAlpha) {
      const uint16_t a = AlphaAt(dst, alpha, wide);
      if (a == 0) continue;
      blend(src, dst, opacity, nullptr);
      SetAlpha(dst, alpha, wide, a);
    } else if (full && (alpha < 0 || AlphaAt(src, alpha, wide) == Full(f))) {
      std::memcpy(dst, src, bpp);
    } else {
      blend(src, dst, opacity, nullptr);
    }
  }
}

// Gradient colours as pixels of the format, channels scaled by the format's full value.
void ToPixels(F f, const TGradientColor* colors, int32_t count, uint8_t* out) {
  const bool wide = Wide(f), alpha = AlphaOffset(f) >= 0;
  const float full = Full(f);
  for (int32_t i = 0; i < count; ++i) {
    const TGradientColor& c = colors[i];
    const uint16_t channels[4] = {ScaleGradientChannel(c.B, full), ScaleGradientChannel(c.G, full), ScaleGradientChannel(c.R, full), ScaleGradientChannel(c.A, full)};
    const int n = alpha ? 4 : 3;
    if (wide) {
      std::memcpy(out, channels, size_t(n) * 2);
      out += n * 2;
    } else {
      for (int k = 0; k < n; ++k) *out++ = uint8_t(channels[k]);
    }
  }
}

// The colour as one pixel of the format, alpha given.
std::array<uint8_t, 8> ColorPixel(F f, const TColorRGBA16& c, uint16_t alpha) {
  std::array<uint8_t, 8> pixel{};
  if (Wide(f)) {
    const TColorRGBA16 p{c.B, c.G, c.R, alpha};
    std::memcpy(pixel.data(), &p, 8);
  } else {
    pixel = {Channel16To8[c.B], Channel16To8[c.G], Channel16To8[c.R], uint8_t(alpha)};
  }
  return pixel;
}

}  // namespace

TLayerFiller::TLayerFiller(TDocumentData& document, int32_t layerIndex)
    : FDocument(document), FLayer(LayerAt(document, layerIndex)) {}

bool TLayerFiller::Run(TLayerFillerOptions options, const TBitmapIteratorProcedure& proc) {
  TLayerIterator iterator(FDocument, FDocument.Layer().IndexOf(FLayer.ID()));
  const TLayerIteratorSources sources = SourcesOf(options);
  FProgress.Init(iterator.Clips(sources, FDocument.Selection().IsPresent()));
  iterator.Process(sources, TZTKParallelMode::MultiThreaded, {TBitmapIteratorProcessMode::Read, TBitmapIteratorProcessMode::Write},
                   TBitmapIteratorMergeMode::Blend, proc);
  return true;
}

bool TLayerFiller::Fill(const TColorRGBA16& color, uint8_t opacity, TLayerFillerOptions options) {
  if (FLayer.Style() != TLayerStyle::Pixel) return false;
  const bool preserveAlpha = options.Contains(TLayerFillerOption::PreserveAlpha);
  return Run(options, [&](const TRect& block, TZTKBuffer& buffer) {
    const F f = buffer.ColorFormat();
    const int32_t count = int32_t(block.Width() * block.Height());
    if (!Flatten(f, buffer.Bits(), count)) {
      if (!Fillable(f)) Unsupported(f, preserveAlpha);
      const uint16_t value = Wide(f) ? Channel8To16[opacity] : opacity;
      const bool keep = preserveAlpha && AlphaOffset(f) >= 0;
      // Keeping alpha, the opacity goes into the colour's alpha and the blend runs at full.
      const uint16_t alpha = keep ? value : Wide(f) ? color.A : Channel16To8[color.A];
      const std::array<uint8_t, 8> pixel = ColorPixel(f, color, alpha);
      BlendRun(f, buffer.Bits(), pixel.data(), 0, count, keep ? Full(f) : value, keep);
    }
    FProgress.Step();
  });
}

bool TLayerFiller::Fill(const TGradientData& gradient, const TColorRGBA16& startColor, const TColorRGBA16& stopColor,
                        uint8_t opacity, TLayerFillerOptions options) {
  if (FLayer.Style() != TLayerStyle::Pixel) return false;
  const bool preserveAlpha = options.Contains(TLayerFillerOption::PreserveAlpha);
  TGradientRenderer renderer(gradient, TGradientColor::FromColorRGBA16(startColor),
                             TGradientColor::FromColorRGBA16(stopColor), FLayer.Pixel().Width(),
                             FLayer.Pixel().Height());
  return Run(options, [&](const TRect& block, TZTKBuffer& buffer) {
    const F f = buffer.ColorFormat();
    const int32_t width = int32_t(block.Width()), height = int32_t(block.Height());
    if (!Flatten(f, buffer.Bits(), width * height)) {
      if (!Fillable(f)) Unsupported(f, preserveAlpha);
      const uint16_t value = Wide(f) ? Channel8To16[opacity] : opacity;
      const size_t bpp = size_t(BytesPerPixel(f));
      std::array<TGradientColor, TBitmapIterator::BlockSize> colors;
      std::array<uint8_t, TBitmapIterator::BlockSize * 8> pixels;
      for (int32_t row = 0; row < height; ++row) {
        renderer.GetColorRow(block.Left, block.Top + row, width, colors.data());
        ToPixels(f, colors.data(), width, pixels.data());
        BlendRun(f, buffer.Bits() + size_t(row) * size_t(width) * bpp, pixels.data(), bpp, width, value, preserveAlpha);
      }
    }
    FProgress.Step();
  });
}

bool TLayerFiller::Clear(const TColorRGB16& color, TLayerFillerOptions options) {
  if (FLayer.Style() != TLayerStyle::Pixel || !FDocument.Selection().IsPresent()) return false;
  TLayerIterator iterator(FDocument, FDocument.Layer().IndexOf(FLayer.ID()));
  const TLayerIteratorSources sources = SourcesOf(options);
  FProgress.Init(iterator.Clips(sources, true));
  iterator.Process(sources, TZTKParallelMode::MultiThreaded,
                   {TBitmapIteratorProcessMode::Read, TBitmapIteratorProcessMode::Write},
                   TBitmapIteratorMergeMode::Clear, color, [&](const TRect&, TZTKBuffer&) { FProgress.Step(); });
  return true;
}
