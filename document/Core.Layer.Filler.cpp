#include "document/Core.Layer.Filler.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.DocumentData.h"
#include "document/gradient/Core.Gradient.Renderer.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/composite/ZTK.Composite.h"

#include <array>
#include <cstring>
#include <tuple>
#include <vector>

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

[[noreturn]] void Unsupported(F f, bool preserveAlpha) {
  const char* text = preserveAlpha ? "Fill keep format %1 is not supported" : "Fill format %1 is not supported";
  throw EBitmapNotSupported(QString::fromLatin1(text).arg(ColorFormatName(f)));
}

template <class P>
constexpr bool HasAlpha = requires(P p) {
  p.A;
};
// The full channel value of the pixel record's depth.
template <class P>
constexpr uint16_t FullOf = sizeof(P::B) == 1 ? ZTKChannel8Full : ZTKChannel16Full;

// Blends count source pixels (step apart: 1 for a row, 0 to repeat one) onto the pixels with
// the format's Blend routine at opacity. With preserveAlpha, transparent pixels stay and the
// others keep their alpha. A full opacity with an opaque source is the routine's plain copy.
template <class P>
void BlendRun(P* dst, const P* src, size_t step, int32_t count, uint16_t opacity, bool preserveAlpha,
              TPixelCombineEvent blend) {
  const bool full = opacity == FullOf<P>;
  for (int32_t i = 0; i < count; ++i, src += step) {
    P& d = dst[i];
    if constexpr (HasAlpha<P>) {
      if (preserveAlpha) {
        const auto a = d.A;
        if (a == 0) continue;
        blend(src, &d, opacity, nullptr);
        d.A = a;
        continue;
      }
      if (full && src->A == FullOf<P>)
        d = *src;
      else
        blend(src, &d, opacity, nullptr);
    } else {
      if (full)
        d = *src;
      else
        blend(src, &d, opacity, nullptr);
    }
  }
}

// A gradient colour as a pixel: channels scaled by the depth's full value.
template <class P>
P ToPixel(const TGradientColor& c) {
  using C = decltype(P::B);
  constexpr float full = FullOf<P>;
  P p;
  p.B = C(ScaleGradientChannel(c.B, full));
  p.G = C(ScaleGradientChannel(c.G, full));
  p.R = C(ScaleGradientChannel(c.R, full));
  if constexpr (HasAlpha<P>) p.A = C(ScaleGradientChannel(c.A, full));
  return p;
}

// The colour as a pixel of P's depth, with the given alpha.
template <class P>
P ColorPixel(const TColorRGBA16& c, uint16_t alpha) {
  P p;
  if constexpr (sizeof(P::B) == 1)
    p.B = Channel16To8[c.B], p.G = Channel16To8[c.G], p.R = Channel16To8[c.R];
  else
    p.B = c.B, p.G = c.G, p.R = c.R;
  if constexpr (HasAlpha<P>) p.A = decltype(P::A)(alpha);
  return p;
}

template <class P>
void FillColor(TZTKBuffer& buffer, int32_t count, const TColorRGBA16& color, uint8_t opacity, bool preserveAlpha) {
  const uint16_t value = FullOf<P> == ZTKChannel8Full ? opacity : Channel8To16[opacity];
  const TPixelCombineEvent blend =
      PixelCombineTable[CompositeIndex(buffer.ColorFormat(), buffer.ColorFormat(), TZTKBlendMode::Blend)];
  P* pixels = reinterpret_cast<P*>(buffer.Bits());
  if (HasAlpha<P> && preserveAlpha) {
    // The opacity goes into the colour's alpha and the blend runs at full.
    const P pixel = ColorPixel<P>(color, value);
    BlendRun(pixels, &pixel, 0, count, FullOf<P>, true, blend);
  } else {
    const P pixel = ColorPixel<P>(color, FullOf<P> == ZTKChannel8Full ? Channel16To8[color.A] : color.A);
    BlendRun(pixels, &pixel, 0, count, value, false, blend);
  }
}

// customPixels: a custom gradient's colour table as pixels, empty for the others.
template <class P>
void FillGradient(TZTKBuffer& buffer, const TRect& block, TGradientRenderer& renderer,
                  const std::vector<P>& customPixels, uint8_t opacity, bool preserveAlpha) {
  const uint16_t value = FullOf<P> == ZTKChannel8Full ? opacity : Channel8To16[opacity];
  const TPixelCombineEvent blend =
      PixelCombineTable[CompositeIndex(buffer.ColorFormat(), buffer.ColorFormat(), TZTKBlendMode::Blend)];
  const int32_t width = int32_t(block.Width()), height = int32_t(block.Height());
  constexpr size_t N = TBitmapIterator::BlockSize;
  std::array<float, N> positions, values;
  std::array<std::array<uint16_t, N>, 4> channels;  // R, G, B, A
  std::array<P, N> row;
  for (int32_t y = 0; y < height; ++y) {
    renderer.GetPositionRow(block.Left, block.Top + y, width, positions.data());
    if (!customPixels.empty()) {
      for (int32_t i = 0; i < width; ++i)
        row[size_t(i)] = customPixels[size_t(TGradientRendererCache::Index(positions[size_t(i)]))];
    } else {
      // Channel by channel, so that the ramp and the scaling vectorise.
      for (int k = 0; k < (HasAlpha<P> ? 4 : 3); ++k) {
        renderer.GetRampChannel(positions.data(), width, k, values.data());
        for (int32_t i = 0; i < width; ++i)
          channels[size_t(k)][size_t(i)] = ScaleGradientChannel(values[size_t(i)], FullOf<P>);
      }
      using C = decltype(P::B);
      for (int32_t i = 0; i < width; ++i) {
        P& p = row[size_t(i)];
        p.R = C(channels[0][size_t(i)]), p.G = C(channels[1][size_t(i)]), p.B = C(channels[2][size_t(i)]);
        if constexpr (HasAlpha<P>) p.A = C(channels[3][size_t(i)]);
      }
    }
    BlendRun(reinterpret_cast<P*>(buffer.Bits()) + size_t(y) * size_t(width), row.data(), 1, width, value,
             preserveAlpha, blend);
  }
}

// The custom colour table converted once to the pixels of every format the fill may meet.
// The custom colour table converted once to the pixels of every format the fill may meet.
class TCustomPixels {
public:
  explicit TCustomPixels(const TGradientColor* table) {
    if (table == nullptr) return;
    std::apply([&](auto&... lists) { (Convert(lists, table), ...); }, FLists);
  }
  // Empty for a gradient without table.
  template <class P>
  const std::vector<P>& Of() const {
    return std::get<std::vector<P>>(FLists);
  }

private:
  template <class P>
  static void Convert(std::vector<P>& list, const TGradientColor* table) {
    for (int32_t i = 0; i <= TGradientRendererCache::Steps; ++i) list.push_back(ToPixel<P>(table[i]));
  }

  std::tuple<std::vector<TColorRGB8>, std::vector<TColorRGBA8>, std::vector<TColorRGB16>, std::vector<TColorRGBA16>>
      FLists;
};

// Calls fill with a pixel record of the buffer's format (RGB or RGBA); flattens an impasto
// buffer; raises for the other formats.
template <class Fill>
void ByFormat(TZTKBuffer& buffer, int32_t count, bool preserveAlpha, Fill fill) {
  const F f = buffer.ColorFormat();
  switch (f) {
    case F::RGB8:
      return fill(TColorRGB8{});
    case F::RGBA8:
      return fill(TColorRGBA8{});
    case F::RGB16:
      return fill(TColorRGB16{});
    case F::RGBA16:
      return fill(TColorRGBA16{});
    default:
      if (!Flatten(f, buffer.Bits(), count)) Unsupported(f, preserveAlpha);
  }
}

}  // namespace

TLayerFiller::TLayerFiller(TDocumentData& document, int32_t layerIndex)
    : FDocument(document), FLayer(LayerAt(document, layerIndex)) {}

bool TLayerFiller::Run(TLayerFillerOptions options, const TBitmapIteratorProcedure& proc) {
  TLayerIterator iterator(FDocument, FDocument.Layer().IndexOf(FLayer.ID()));
  const TLayerIteratorSources sources = SourcesOf(options);
  FProgress.Init(iterator.Clips(sources, FDocument.Selection().IsPresent()));
  iterator.Process(sources, TZTKParallelMode::MultiThreaded,
                   {TBitmapIteratorProcessMode::Read, TBitmapIteratorProcessMode::Write},
                   TBitmapIteratorMergeMode::Blend, proc);
  return true;
}

bool TLayerFiller::Fill(const TColorRGBA16& color, uint8_t opacity, TLayerFillerOptions options) {
  if (FLayer.Style() != TLayerStyle::Pixel) return false;
  const bool keep = options.Contains(TLayerFillerOption::PreserveAlpha);
  return Run(options, [&](const TRect& block, TZTKBuffer& buffer) {
    const int32_t count = int32_t(block.Width() * block.Height());
    ByFormat(buffer, count, keep, [&](auto pixel) { FillColor<decltype(pixel)>(buffer, count, color, opacity, keep); });
    FProgress.Step();
  });
}

bool TLayerFiller::Fill(const TGradientData& gradient, const TColorRGBA16& startColor, const TColorRGBA16& stopColor,
                        uint8_t opacity, TLayerFillerOptions options) {
  if (FLayer.Style() != TLayerStyle::Pixel) return false;
  const bool keep = options.Contains(TLayerFillerOption::PreserveAlpha);
  TGradientRenderer renderer(gradient, TGradientColor::FromColorRGBA16(startColor),
                             TGradientColor::FromColorRGBA16(stopColor), FLayer.Pixel().Width(),
                             FLayer.Pixel().Height());
  // Equal table entries give equal pixels: a custom gradient's table is converted once.
  const TCustomPixels custom(renderer.CustomColors());
  return Run(options, [&](const TRect& block, TZTKBuffer& buffer) {
    ByFormat(buffer, int32_t(block.Width() * block.Height()), keep, [&](auto pixel) {
      using P = decltype(pixel);
      FillGradient(buffer, block, renderer, custom.Of<P>(), opacity, keep);
    });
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
