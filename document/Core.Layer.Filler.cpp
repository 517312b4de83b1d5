#include "document/Core.Layer.Filler.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.DocumentData.h"
#include "document/gradient/Core.Gradient.Renderer.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/composite/ZTK.Composite.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

using F = TZTKColorFormat;

TPixelLayer& LayerToFill(TDocumentData& document, int32_t index) {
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

// Whether a pixel covers what lies below it entirely.
template <class P>
bool Opaque(const P& p) {
  if constexpr (HasAlpha<P>)
    return p.A == FullOf<P>;
  else
    return true;
}

constexpr int32_t RunChunk = 128;

// Blends count (at most RunChunk) source pixels onto the pixels with the format's Blend line
// routine at opacity. With preserveAlpha, transparent pixels stay and the others keep their
// alpha: the line blends every pixel and the kept ones are put back, which is what blending
// only the others gives, since each pixel's blend depends on that pixel alone.
template <class P>
void BlendChunk(P* dst, const P* src, int32_t count, uint16_t opacity, bool preserveAlpha, TLineCombineEvent blend) {
  if (!HasAlpha<P> || !preserveAlpha) return blend(src, dst, uint32_t(count), opacity, nullptr);
  if constexpr (HasAlpha<P>) {
    P kept[RunChunk];
    std::copy_n(dst, count, kept);
    blend(src, dst, uint32_t(count), opacity, nullptr);
    for (int32_t i = 0; i < count; ++i) {
      if (kept[i].A == 0)
        dst[i] = kept[i];
      else
        dst[i].A = kept[i].A;
    }
  }
}

// Blends count source pixels (step apart: 1 for a row, 0 to repeat one) onto the pixels with
// the format's Blend routine at opacity, as BlendChunk does. An opaque source at full opacity
// is the routine's plain copy, and is copied as a block.
template <class P>
void BlendRun(P* dst, const P* src, size_t step, int32_t count, uint16_t opacity, bool preserveAlpha,
              TLineCombineEvent blend) {
  if (opacity == FullOf<P> && !preserveAlpha) {
    if (step == 0 && Opaque(*src)) return void(std::fill_n(dst, count, *src));
    if (step == 1 && std::all_of(src, src + count, Opaque<P>)) return void(std::copy_n(src, count, dst));
  }
  P repeated[RunChunk];
  if (step == 0) std::fill_n(repeated, RunChunk, *src);
  for (int32_t done = 0; done < count; done += RunChunk) {
    const int32_t n = std::min(RunChunk, count - done);
    BlendChunk(dst + done, step == 0 ? repeated : src + done, n, opacity, preserveAlpha, blend);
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
  const TLineCombineEvent blend =
      LineCombineTable[CompositeIndex(buffer.ColorFormat(), buffer.ColorFormat(), TZTKBlendMode::Blend)];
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

// ScaleGradientChannel on four lanes.
__m128i ScaleLanes(__m128 value, __m128 full) {
  const __m128 v = _mm_mul_ps(value, full);
  const __m128 clamped = _mm_min_ps(_mm_and_ps(v, _mm_cmpgt_ps(v, _mm_setzero_ps())), full);
  const __m128 shift = _mm_set1_ps(12582912.0f);
  return _mm_cvttps_epi32(_mm_sub_ps(_mm_add_ps(clamped, shift), shift));
}

// The plain or transparent ramp from the renderer's two colours, four positions at a time:
// the operations of the renderer's ramp and ScaleGradientChannel in the same order, so each
// pixel is bit for bit what ColorAtPosition gives, scaled.
class TRampLanes {
public:
  TRampLanes(const TGradientRendererData& data, float full)
      : FFull(_mm_set1_ps(full)), FReverse(data.Reverse()) {
    const TGradientColor &a = data.StartColor(), &b = data.StopColor();
    const float starts[4] = {a.R, a.G, a.B, a.A}, stops[4] = {b.R, b.G, b.B, b.A};
    for (int k = 0; k < 4; ++k) {
      FStart[k] = _mm_set1_ps(starts[k]);
      FSpan[k] = _mm_set1_ps(stops[k] - starts[k]);
    }
  }
  // Channel k (0 R, 1 G, 2 B, 3 A) at the four positions.
  __m128i Channel(__m128 positions, int k) const {
    const __m128 f = FReverse ? _mm_sub_ps(_mm_set1_ps(1.0f), positions) : positions;
    return ScaleLanes(_mm_add_ps(FStart[k], _mm_mul_ps(FSpan[k], f)), FFull);
  }

private:
  __m128 FStart[4], FSpan[4];
  __m128 FFull;
  bool FReverse;
};

constexpr size_t RowSize = TBitmapIterator::BlockSize;

// count ramp pixels; positions and row hold count rounded up to four.
template <class P>
void RampRow(const TRampLanes& ramp, const float* positions, int32_t count, P* row) {
  using C = decltype(P::B);
  for (int32_t i = 0; i < count; i += 4) {
    const __m128 p = _mm_loadu_ps(positions + i);
    const __m128i r = ramp.Channel(p, 0), g = ramp.Channel(p, 1), b = ramp.Channel(p, 2);
    const __m128i a = HasAlpha<P> ? ramp.Channel(p, 3) : _mm_setzero_si128();
    if constexpr (std::is_same_v<P, TColorRGBA8>) {
      const __m128i packed = _mm_or_si128(_mm_or_si128(b, _mm_slli_epi32(g, 8)),
                                          _mm_or_si128(_mm_slli_epi32(r, 16), _mm_slli_epi32(a, 24)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), packed);
    } else {
      alignas(16) int32_t lanes[4][4];
      _mm_store_si128(reinterpret_cast<__m128i*>(lanes[0]), r);
      _mm_store_si128(reinterpret_cast<__m128i*>(lanes[1]), g);
      _mm_store_si128(reinterpret_cast<__m128i*>(lanes[2]), b);
      _mm_store_si128(reinterpret_cast<__m128i*>(lanes[3]), a);
      for (int j = 0; j < 4; ++j) {
        P& px = row[i + j];
        px.R = C(lanes[0][j]), px.G = C(lanes[1][j]), px.B = C(lanes[2][j]);
        if constexpr (HasAlpha<P>) px.A = C(lanes[3][j]);
      }
    }
  }
}

// count pixels of a custom table; positions and row hold count rounded up to four.
template <class P>
void CustomRow(const std::vector<P>& table, const float* positions, int32_t count, P* row) {
  // TGradientRendererCache::Index of clamped positions.
  const __m128 steps = _mm_set1_ps(float(TGradientRendererCache::Steps)), shift = _mm_set1_ps(12582912.0f);
  alignas(16) int32_t index[4];
  for (int32_t i = 0; i < count; i += 4) {
    const __m128 scaled = _mm_mul_ps(_mm_loadu_ps(positions + i), steps);
    _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_cvttps_epi32(_mm_sub_ps(_mm_add_ps(scaled, shift), shift)));
    for (int j = 0; j < 4; ++j) row[i + j] = table[size_t(index[j])];
  }
}

// customPixels: a custom gradient's colour table as pixels, empty for the others.
template <class P>
void FillGradient(TZTKBuffer& buffer, const TRect& block, const TGradientRenderer& renderer,
                  const std::vector<P>& customPixels, uint8_t opacity, bool preserveAlpha) {
  const uint16_t value = FullOf<P> == ZTKChannel8Full ? opacity : Channel8To16[opacity];
  const TLineCombineEvent blend =
      LineCombineTable[CompositeIndex(buffer.ColorFormat(), buffer.ColorFormat(), TZTKBlendMode::Blend)];
  const int32_t width = int32_t(block.Width()), height = int32_t(block.Height());
  const TRampLanes ramp(renderer.Data(), float(FullOf<P>));
  // Positions past the width stay 0: the last group of four reads them.
  std::array<float, RowSize> positions{};
  std::array<P, RowSize> row;
  for (int32_t y = 0; y < height; ++y) {
    renderer.GetPositionRow(block.Left, block.Top + y, width, positions.data());
    if (!customPixels.empty())
      CustomRow(customPixels, positions.data(), width, row.data());
    else
      RampRow(ramp, positions.data(), width, row.data());
    BlendRun(reinterpret_cast<P*>(buffer.Bits()) + size_t(y) * size_t(width), row.data(), 1, width, value,
             preserveAlpha, blend);
  }
}

// pixelTest with a pixel record of an RGB or RGBA format; false for the other formats.
template <class Test>
bool ByPixel(F f, Test pixelTest) {
  switch (f) {
    case F::RGB8: return pixelTest(TColorRGB8{});
    case F::RGBA8: return pixelTest(TColorRGBA8{});
    case F::RGB16: return pixelTest(TColorRGB16{});
    case F::RGBA16: return pixelTest(TColorRGBA16{});
    default: return false;
  }
}

// Whether the colour fills a bitmap of the format with opaque pixels.
bool OpaqueIn(F f, const TColorRGBA16& color) {
  return ByPixel(f, [&](auto pixel) {
    using P = decltype(pixel);
    return Opaque(ColorPixel<P>(color, FullOf<P> == ZTKChannel8Full ? Channel16To8[color.A] : color.A));
  });
}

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
  // Whether every pixel the gradient gives a bitmap of the format is opaque: false for the
  // formats the fill does not colour.
  bool OpaqueIn(F f, const TGradientRendererData& data) const {
    const auto opaque = [&](auto pixel) {
      using P = decltype(pixel);
      const std::vector<P>& table = Of<P>();
      if (!table.empty()) return std::all_of(table.begin(), table.end(), Opaque<P>);
      // A ramp between two opaque colours is 1 all along.
      return !HasAlpha<P> || (data.StartColor().A == 1 && data.StopColor().A == 1);
    };
    return ByPixel(f, opaque);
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
    : FDocument(document), FLayer(LayerToFill(document, layerIndex)) {}

bool TLayerFiller::Run(TLayerFillerOptions options, bool replaces, const TBitmapIteratorProcedure& proc) {
  TLayerIterator iterator(FDocument, FDocument.Layer().IndexOf(FLayer.ID()));
  const TLayerIteratorSources sources = SourcesOf(options);
  const bool selected = FDocument.Selection().IsPresent();
  FProgress.Init(iterator.Clips(sources, selected));
  // The selection's merge needs the pixels as they were, even where the fill replaces them.
  TBitmapIteratorProcessModes modes{TBitmapIteratorProcessMode::Write};
  if (!replaces || selected) modes.Include(TBitmapIteratorProcessMode::Read);
  iterator.Process(sources, TZTKParallelMode::MultiThreaded, modes, TBitmapIteratorMergeMode::Blend, proc);
  FLayer.PixelsChanged();
  return true;
}

bool TLayerFiller::Fill(const TColorRGBA16& color, uint8_t opacity, TLayerFillerOptions options) {
  if (FLayer.Style() != TLayerStyle::Pixel) return false;
  const bool keep = options.Contains(TLayerFillerOption::PreserveAlpha);
  const bool replaces = opacity == ZTKChannel8Full && !keep && OpaqueIn(FLayer.Pixel().ColorFormat(), color);
  return Run(options, replaces, [&](const TRect& block, TZTKBuffer& buffer) {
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
  const bool replaces =
      opacity == ZTKChannel8Full && !keep && custom.OpaqueIn(FLayer.Pixel().ColorFormat(), renderer.Data());
  return Run(options, replaces, [&](const TRect& block, TZTKBuffer& buffer) {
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
  FLayer.PixelsChanged();
  return true;
}
