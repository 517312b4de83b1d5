// Per-dab costs of the brush engine's dab pipeline, each beside a comparison:
// - turning and scaling a Gray16 mask (bilinear) of 21, 101, 501 and 1001 pixels by 37 degrees
//   and 1.3 with TPaintCoreBufferTransformation::RotateScale, against AGG's
//   span_image_filter_gray_bilinear with span_interpolator_linear on the same transform, both
//   allocating and clearing their result;
// - picking up the average colour at radius 100 (200 x 200 pixels read from the layer's
//   tiles), against a plain average of the same block held in memory;
// - the impasto pass of one dab (Paint) for masks of 21 and 101 pixels.

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.Layer.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/composite/ZTK.Composite.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.ColorPicker.h"
#include "paintcore/renderer/Core.PaintCore.Impasto.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.Context.h"

#include <agg_image_accessors.h>
#include <agg_pixfmt_gray.h>
#include <agg_rendering_buffer.h>
#include <agg_span_image_filter_gray.h>
#include <agg_span_interpolator_linear.h>
#include <agg_trans_affine.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// Both rotation benchmarks read these two constants, so a change here alters both sides together.
// A 21 pixel mask becomes 27 pixels wide before it is turned, as 21 * 1.3 = 27.3 is rounded.
constexpr float kScale = 1.3f;
constexpr uint16_t kAngle = 37;

// A round dab with a soft edge on 0..32768.
TPaintCoreBuffer RoundMask(int32_t size) {
  // The filling loop and the AGG buffer both index this memory as rows of size 16-bit values with
  // no padding between them.
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(size, size, TZTKColorFormat::Gray16);
  auto* p = reinterpret_cast<uint16_t*>(mask.Data());
  const double c = (size - 1) / 2.0;
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x) {
      // The extra 0.5 keeps the outermost pixels above zero and the divisor nonzero at size 1.
      // With size 21, c is 10: the middle of an edge has r = 10 / 10.5 and gets 3046, the centre
      // gets 32768.
      const double r = std::hypot(x - c, y - c) / (c + 0.5);
      // Corners have r above 1, where the formula turns negative and would not fit an unsigned
      // value, so they are set to 0.
      p[std::size_t(y) * size + x] = r >= 1 ? 0 : static_cast<uint16_t>(32768 * (1 - r * r));
    }
  return mask;
}

void BM_RotateScale(benchmark::State& state) {
  const TPaintCoreBuffer mask = RoundMask(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    // The result is created and destroyed inside the loop, so its allocation and release are part
    // of the measured time.
    TPaintCoreBuffer out = TPaintCoreBufferTransformation::RotateScale(mask.View(), kScale, kAngle, TPaintCoreQuality::Linear);
    benchmark::DoNotOptimize(out.Data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_AggRotateScale(benchmark::State& state) {
  const auto size = static_cast<int32_t>(state.range(0));
  const TPaintCoreBuffer mask = RoundMask(size);
  // The stride is in bytes, two per pixel. The AGG objects from here to the filter refer to one
  // another and to the mask's memory without copying, so all of them must outlive the loop.
  agg::rendering_buffer source(mask.Data(), size, size, size * 2);
  agg::pixfmt_gray16 pixels(source);
  using TAccessor = agg::image_accessor_clip<agg::pixfmt_gray16>;
  // Samples outside the mask read as 0, which fills the corners of the turned result.
  TAccessor accessor(pixels, agg::gray16(0, 0));
  // The same result size as ours, and the inverse transform: destination centre to source
  // centre, turned back and scaled down.
  const TSize rotated = TPaintCoreBufferTransformation::RotatedSize(
      static_cast<int32_t>(std::lround(size * kScale)), static_cast<int32_t>(std::lround(size * kScale)), 360 - kAngle);
  const int32_t w = rotated.cx, h = rotated.cy;
  // The factors apply in the order they are multiplied: destination centre to the origin, turn,
  // shrink, then origin to source centre. Swapping them would turn or scale about the wrong point.
  agg::trans_affine inverse = agg::trans_affine_translation(-w / 2.0, -h / 2.0);
  // The angle is -323 degrees, the same turn as +37.
  inverse *= agg::trans_affine_rotation(-(360 - kAngle) * std::numbers::pi / 180);
  inverse *= agg::trans_affine_scaling(1 / kScale);
  inverse *= agg::trans_affine_translation(size / 2.0, size / 2.0);
  using TInterpolator = agg::span_interpolator_linear<>;
  TInterpolator interpolator(inverse);
  agg::span_image_filter_gray_bilinear<TAccessor, TInterpolator> filter(accessor, interpolator);
  // One row of scratch space, reused by all rows and allocated outside the timed loop.
  std::vector<agg::gray16> span(static_cast<std::size_t>(w));
  for (auto _ : state) {
    // The vector zeroes its elements, which is the clearing counted on this side.
    std::vector<uint16_t> out(std::size_t(w) * h);
    for (int32_t y = 0; y < h; ++y) {
      filter.generate(span.data(), 0, y, static_cast<unsigned>(w));
      uint16_t* row = out.data() + std::size_t(y) * w;
      // AGG's gray pixel carries a value and an alpha; only the value goes into the 16-bit result.
      for (int32_t x = 0; x < w; ++x) row[x] = span[std::size_t(x)].v;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
}

// A 400 x 400 document with one RGBA8 layer of translucent noise and impasto.
struct TDabDocument {
  // The engine and the composite tables are set up before the document is created.
  TDabDocument() {
    BenchEngine();
    InitCompositeTables();
    Doc = std::make_unique<TDocumentData>(QString(), 400, 400, 72, TZTKColorMode::RGB8, false, QString());
    Doc->Layer().NewPixel({}, 400, 400, TZTKColorFormat::RGBA8, {}, 100, {}, TZTKBlendMode::Blend, false, -1);
    Layer = Doc->Layer().Active();
    Layer->AddImpasto();
    Block.resize(std::size_t(400) * 400);
    // A fixed seed gives the same noise in every run.
    uint32_t seed = 7;
    for (TColorRGBA8& p : Block) {
      seed = seed * 1664525u + 1013904223u;
      // Setting the lowest bit makes alpha odd, so no pixel is fully transparent.
      p = {uint8_t(seed >> 8), uint8_t(seed >> 16), uint8_t(seed >> 24), uint8_t(seed | 1)};
    }
    // The last column and row are 399, and 1600 is the bytes in a row of 400 four-byte pixels.
    Layer->Pixel().TileManager()->WriteTileData(0, 0, 399, 399, reinterpret_cast<const uint8_t*>(Block.data()), 1600);
  }
  std::unique_ptr<TDocumentData> Doc;
  TPixelLayer* Layer = nullptr;
  // Kept after the write so that the plain average reads the same pixels the layer was given.
  std::vector<TColorRGBA8> Block;
};

// Built on the first call and then shared by the benchmarks that use it; they fetch it before
// their loops, so building it is not timed.
TDabDocument& DabDocument() {
  static TDabDocument document;
  return document;
}

void BM_PickupRadius100(benchmark::State& state) {
  TDabDocument& d = DabDocument();
  for (auto _ : state) {
    TColorRGBA16 color;
    benchmark::DoNotOptimize(PaintCoreSampleAverageColor(d.Layer->Pixel(), 200, 200, 100, color));
    benchmark::DoNotOptimize(color);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PlainAverage200x200(benchmark::State& state) {
  TDabDocument& d = DabDocument();
  for (auto _ : state) {
    uint64_t b = 0, g = 0, r = 0, a = 0, n = 0;
    for (int32_t y = 100; y < 300; ++y)
      for (int32_t x = 100; x < 300; ++x) {
        const TColorRGBA8& p = d.Block[std::size_t(y) * 400 + x];
        // Never taken with this block, whose alphas are all odd, so n ends at 40000 and the
        // divisions below have a nonzero divisor.
        if (p.A == 0) continue;
        b += Channel8To16[p.B];
        g += Channel8To16[p.G];
        r += Channel8To16[p.R];
        a += Channel8To16[p.A];
        ++n;
      }
    TColorRGBA16 color{uint16_t(b / n), uint16_t(g / n), uint16_t(r / n), uint16_t(a / n)};
    benchmark::DoNotOptimize(color);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ImpastoPaint(benchmark::State& state) {
  TDabDocument& d = DabDocument();
  const auto size = static_cast<int32_t>(state.range(0));
  // The random source and paint data are declared before the impasto pass and the context, which
  // receive the paint data's address, and so are destroyed after them.
  TPaintCoreRandom random;
  TPaintCorePaintData paintData(random);
  TPaintCorePaintSettings settings;
  settings.Document = d.Doc.get();
  settings.Options = {};
  settings.BrushSettings.Impasto_DrawTo = TPaintCoreImpastoDrawTo::ColorAndDepth;
  settings.BrushSettings.Impasto_Depth = 60;
  paintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, {TPaintCoreFeature::Impasto});
  paintData.UpdateForPainting();
  TPaintCoreRegistry registry;
  TPaintCoreImpasto impasto;
  impasto.Setup({nullptr, nullptr, &paintData}, {});
  TPaintCoreRendererContext context(registry);
  context.Setup(&paintData);
  context.Initialize(200, 200, size, size, 1);
  TPaintCoreBuffer mask = RoundMask(size);
  // The same mask and context serve all iterations: their setup is not timed, and whatever a pass
  // leaves in them is there for the next.
  for (auto _ : state) {
    impasto.Paint(mask, context);
    benchmark::DoNotOptimize(context.Impasto().Data());
  }
  state.SetItemsProcessed(state.iterations());
  paintData.Clear();
}

}  // namespace

BENCHMARK(BM_RotateScale)->Arg(21)->Arg(101)->Arg(501)->Arg(1001)->Unit(benchmark::kMicrosecond);
// The sizes match those of BM_RotateScale, so the results compare pair by pair.
BENCHMARK(BM_AggRotateScale)->Arg(21)->Arg(101)->Arg(501)->Arg(1001)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickupRadius100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainAverage200x200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImpastoPaint)->Arg(21)->Arg(101)->Unit(benchmark::kMicrosecond);
