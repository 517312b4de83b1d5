// Gradient fills of a 4000 x 4000 RGBA8 layer per shape (linear, radial, conical, square),
// plain and custom, against AGG's span_gradient with a colour lut into pixfmt_bgra32_plain
// and pixman's linear, radial and conical gradient images into a flat buffer; a colour fill of
// an 8000 x 8000 RGBA16 layer with and without a selection; a gradient map of 8000 x 8000.
// Wall-clock times: our fills run block-parallel on the engine's pool, the others on one thread.

#include "bench/Core.Gradient.BenchAgg.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Gradient.Mapper.h"
#include "document/Core.Layer.Filler.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int32_t Side = 4000;
constexpr int32_t LargeSide = 8000;

// Room for the largest layer (8000 x 8000 RGBA16, 512 MiB) without swapping.
TZTKMemoryManager& Engine() {
  // The directory is built before the manager, so at exit it is destroyed after it: the manager
  // can still reach its swap path while it shuts down.
  static QTemporaryDir dir;
  static const std::unique_ptr<TZTKMemoryManager> manager = [] {
    InitCompositeTables();
    auto made = std::make_unique<TZTKMemoryManager>();
    made->SetMaxMemoryByte(int64_t(1280) << 20);
    made->SetTempDir(dir.filePath(QStringLiteral("swap")));
    made->Initialize();
    return made;
  }();
  return *manager;
}

std::unique_ptr<TDocumentData> NewDocument(int32_t side, TZTKColorMode mode) {
  // Called for its side effect: the memory manager has to be up before the document asks for
  // tiles.
  Engine();
  auto doc = std::make_unique<TDocumentData>(QString(), side, side, 72, mode, false, QStringLiteral("Bench"));
  // RGB16 gets an RGBA16 layer of 8 bytes a pixel; any other mode gets RGBA8 with 4.
  const TZTKColorFormat format = mode == TZTKColorMode::RGB16 ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGBA8;
  doc->Layer().NewPixel(QStringLiteral("Layer"), side, side, format, {40, 80, 120, 255}, 100, {}, TZTKBlendMode::Blend,
                        false, -1);
  return doc;
}

// The colour stops both sides use: two for plain, five for custom.
struct TStop {
  double Offset;
  uint8_t R, G, B, A;
};
const std::vector<TStop> PlainStops{{0, 255, 0, 0, 255}, {1, 0, 0, 255, 255}};
// The middle stop has alpha 200, so the custom gradient is not opaque throughout and blending
// matters for it.
const std::vector<TStop> CustomStops{
    {0, 255, 0, 0, 255}, {0.25, 255, 255, 0, 255}, {0.5, 0, 255, 0, 200}, {0.75, 0, 255, 255, 255}, {1, 0, 0, 255, 255}};

// The braces list blue first: the red stop 255, 0, 0, 255 is passed as {0, 0, 255, 255}.
TGradientColor ToColor(const TStop& s) { return TGradientColor::FromColorRGBA8({s.B, s.G, s.R, s.A}); }

// A plain gradient gets no segments here and PlainStops is not read; its two colours are handed to
// Fill by the caller. A change to PlainStops therefore needs the same change in BM_Velmira.
TGradientData OurGradient(TGradientType typ, bool custom) {
  TGradientData g = TGradientData::Create(typ, 30, custom ? TGradientBlendMode::Custom : TGradientBlendMode::Plain);
  // Neighbouring stops become one segment each, so five stops give four. The middle point lies
  // halfway: stops at 0.25 and 0.5 give 0.25, 0.375, 0.5.
  for (size_t i = 0; custom && i + 1 < CustomStops.size(); ++i) {
    const TStop &a = CustomStops[i], &b = CustomStops[i + 1];
    g.AddSegment(float(a.Offset), float((a.Offset + b.Offset) / 2), float(b.Offset), ToColor(a), ToColor(b),
                 TGradientSegmentStyle::Linear);
  }
  return g;
}

// The values serve as the "shape" argument of the benchmarks and as the index into OurTypes, so
// both lists must keep the same order.
enum TShape { Linear, Radial, Conical, Square };
const TGradientType OurTypes[] = {TGradientType::Linear, TGradientType::Radial, TGradientType::ConicalAsym,
                                  TGradientType::Square};

void BM_Velmira(benchmark::State& state) {
  const auto doc = NewDocument(Side, TZTKColorMode::RGB8);
  const TGradientData gradient = OurGradient(OurTypes[state.range(0)], state.range(1) != 0);
  TLayerFiller filler(*doc, 0);
  const auto fill = [&] {
    filler.Fill(gradient, {0, 0, 32768, 32768}, {32768, 0, 0, 32768}, 255, {TLayerFillerOption::Pixel});
  };
  // The first fill gives the layer its tiles; the others' buffers exist before they run too.
  fill();
  for (auto _ : state) fill();
  // Items are pixels, 16 million for each fill, so the reported rate is pixels per second and can
  // be compared between the three libraries.
  state.SetItemsProcessed(state.iterations() * int64_t(Side) * Side);
}

void BM_AGG(benchmark::State& state) {
  // The buffer is not reset between iterations: where a custom stop is translucent, AGG blends
  // over what the previous fill left.
  std::vector<uint8_t> pixels(size_t(Side) * Side * 4, 0xFF);
  TAggLut lut;
  lut.remove_all();
  for (const TStop& s : state.range(1) != 0 ? CustomStops : PlainStops)
    lut.add_color(s.Offset, agg::rgba8(s.R, s.G, s.B, s.A));
  // The stops take effect only here, when the table of 1024 colours is computed from them; this is
  // done once, outside the timing.
  lut.build_lut();
  // Centred, scaled so that the gradient spans the layer as ours does.
  const double centre = Side / 2.0;
  // The matrix is built from gradient space to the buffer, rotation first, then inverted, because
  // the span generator maps each pixel back into the gradient: pixel (2000, 2000) lands on (0, 0).
  agg::trans_affine mtx;
  mtx *= agg::trans_affine_rotation(30 * agg::pi / 180);
  mtx *= agg::trans_affine_translation(centre, centre);
  mtx.invert();
  for (auto _ : state) {
    // Each AGG shape is a type of its own, so the switch picks an instantiation of AggFill. It is
    // inside the timed loop but runs once per fill of 16 million pixels.
    switch (state.range(0)) {
      case Linear: AggFill(pixels, Side, agg::gradient_x(), lut, mtx, Side); break;
      case Radial: AggFill(pixels, Side, agg::gradient_radial_d(), lut, mtx, Side * 0.9); break;
      case Conical: AggFill(pixels, Side, agg::gradient_conic(), lut, mtx, Side); break;
      // AGG's gradient_diamond takes the larger of |x| and |y| as its distance, which gives square
      // contours despite the name.
      case Square: AggFill(pixels, Side, agg::gradient_diamond(), lut, mtx, Side * 0.75); break;
    }
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(Side) * Side);
}

void BM_Pixman(benchmark::State& state) {
  std::vector<uint32_t> pixels(size_t(Side) * Side, 0xFFFFFFFF);
  // The image wraps the vector's memory without copying it, so pixels must outlive dst. The stride
  // is in bytes, 16000 a row.
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, Side, Side, pixels.data(), Side * 4);
  std::vector<pixman_gradient_stop_t> stops;
  // Pixman wants 16 bits a channel. Multiplying by 257 maps the ends exactly: 255 becomes 65535,
  // and 200 becomes 51400.
  for (const TStop& s : state.range(1) != 0 ? CustomStops : PlainStops)
    stops.push_back({pixman_double_to_fixed(s.Offset),
                     {uint16_t(s.R * 257), uint16_t(s.G * 257), uint16_t(s.B * 257), uint16_t(s.A * 257)}});
  const pixman_point_fixed_t centre{pixman_int_to_fixed(Side / 2), pixman_int_to_fixed(Side / 2)};
  pixman_image_t* gradient = nullptr;
  // Square has no case and would leave gradient null; the registration keeps it out by passing
  // false to Shapes.
  switch (state.range(0)) {
    case Linear: {
      const pixman_point_fixed_t p1{pixman_int_to_fixed(300), pixman_int_to_fixed(0)},
          p2{pixman_int_to_fixed(Side - 300), pixman_int_to_fixed(Side)};
      gradient = pixman_image_create_linear_gradient(&p1, &p2, stops.data(), int(stops.size()));
      break;
    }
    case Radial:
      // Both circles share the centre, with radii 0 and 3600; the outer one equals the distance
      // given to AGG for the radial shape.
      gradient = pixman_image_create_radial_gradient(&centre, &centre, 0, pixman_int_to_fixed(Side * 9 / 10),
                                                     stops.data(), int(stops.size()));
      break;
    case Conical:
      gradient = pixman_image_create_conical_gradient(&centre, pixman_int_to_fixed(30), stops.data(), int(stops.size()));
      break;
  }
  for (auto _ : state) {
    // The SRC operator replaces the destination, so no iteration depends on the pixels of the one
    // before.
    pixman_image_composite32(PIXMAN_OP_SRC, gradient, nullptr, dst, 0, 0, 0, 0, 0, 0, Side, Side);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(Side) * Side);
  pixman_image_unref(gradient);
  pixman_image_unref(dst);
}

// Registers every shape with both stop lists: eight runs with the square, six without.
void Shapes(benchmark::internal::Benchmark* b, bool withSquare) {
  b->ArgNames({"shape", "custom"});
  for (int shape : {Linear, Radial, Conical, Square})
    for (int custom : {0, 1})
      if (withSquare || shape != Square) b->Args({shape, custom});
  b->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_ColorFill16(benchmark::State& state) {
  const auto doc = NewDocument(LargeSide, TZTKColorMode::RGB16);
  // The mask's rectangle covers 36 of the 64 million pixels, yet the item count below stays that
  // of the whole layer in both runs.
  if (state.range(0) != 0) doc->Selection().CreateMask({1000, 1000, 7000, 7000}, 20000);
  TLayerFiller filler(*doc, 0);
  const auto fill = [&] { filler.Fill({32768, 16384, 0, 32768}, 255, {TLayerFillerOption::Pixel}); };
  fill();
  for (auto _ : state) fill();
  state.SetItemsProcessed(state.iterations() * int64_t(LargeSide) * LargeSide);
}

void BM_GradientMap(benchmark::State& state) {
  const auto doc = NewDocument(LargeSide, TZTKColorMode::RGB8);
  // Gives the mapper varied pixels to read instead of one flat colour. It is setup and not timed.
  TLayerFiller(*doc, 0).Fill(OurGradient(TGradientType::Radial, false), {0, 0, 0, 32768}, {32768, 32768, 32768, 32768},
                              255, {TLayerFillerOption::Pixel});
  TGradientMapper mapper(*doc, 0);
  const TGradientData gradient = OurGradient(TGradientType::Linear, true);
  // The layer is not repainted between iterations, so only the first Map is sure to start from the
  // radial fill.
  for (auto _ : state) mapper.Map(gradient, {0, 0, 0, 32768}, {32768, 32768, 32768, 32768});
  state.SetItemsProcessed(state.iterations() * int64_t(LargeSide) * LargeSide);
}

}  // namespace

// Apply accepts a function that takes just the benchmark, so a lambda supplies the second
// argument.
BENCHMARK(BM_Velmira)->Apply([](benchmark::internal::Benchmark* b) { Shapes(b, true); });
BENCHMARK(BM_AGG)->Apply([](benchmark::internal::Benchmark* b) { Shapes(b, true); });
BENCHMARK(BM_Pixman)->Apply([](benchmark::internal::Benchmark* b) { Shapes(b, false); });
BENCHMARK(BM_ColorFill16)->ArgName("selection")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GradientMap)->Unit(benchmark::kMillisecond)->UseRealTime();
