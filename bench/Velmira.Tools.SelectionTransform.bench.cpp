// The selection transform's apply on an 8192 x 8192 16-bit mask: 30 degrees through
// TransformMask, by the nearest pixel and bilinear, against the bitmap transformation alone on
// the same mask into a bitmap sized once (goal: at most 1.1 times as long), and into a bitmap
// sized anew for every run, as the apply must.

#include "bench/Core.Bitmap.BenchImages.h"
#include "bench/ZTK.BenchEngine.h"
#include "core/bitmap/Core.Bitmap.Transformation.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Transformation.h"
#include "tools/Velmira.Tools.Transform.Geometry.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Transformation.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t MaskSide = 8192;

void FillMask(TZTKBitmap& mask) {
  mask.SetSize(MaskSide, MaskSide, TZTKColorFormat::Gray16);
  TZTKBitmapHelper(mask).FillRect(0, 0, MaskSide, MaskSide, TColorGray16(ZTKChannel16Full));
}

void BM_ApplyMask(benchmark::State& state) {
  LargeBenchEngine();
  const auto quality = TBitmapTransformQuality(state.range(0));
  TZTKBitmap original, mask;
  FillMask(original);
  TTransformValues values;
  values.Pivot = {MaskSide / 2.0f, MaskSide / 2.0f};
  values.Angle = 30;
  for (auto _ : state) {
    state.PauseTiming();
    mask.Assign(&original);
    state.ResumeTiming();
    TFloatRect location;
    benchmark::DoNotOptimize(TransformMask(mask, location, values, quality, nullptr));
  }
  SetMegapixels(state, double(MaskSide) * MaskSide);
}
BENCHMARK(BM_ApplyMask)->Arg(0)->Arg(1)->ArgName("linear")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ApplyMaskBitmapAlone(benchmark::State& state) {
  LargeBenchEngine();
  const auto quality = TBitmapTransformQuality(state.range(0));
  TZTKBitmap mask;
  FillMask(mask);
  TZTKAffineTransformation m;
  m.SetSrcRect({0, 0, MaskSide - 1, MaskSide - 1});
  m.Rotate(MaskSide / 2.0f, MaskSide / 2.0f, 30);
  m.PrepareTransform();
  const TRect bounds = m.GetTransformedBounds();
  m.Translate(-float(bounds.Left), -float(bounds.Top));
  m.PrepareTransform();
  const bool fresh = state.range(1) != 0;
  TZTKBitmap result;
  result.SetSize(bounds.Width(), bounds.Height(), TZTKColorFormat::Gray16);
  const TBitmapTransformColor clear(TColorGray16(0));
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      result.SetSize(0, 0, TZTKColorFormat::Gray16);
      state.ResumeTiming();
      result.SetSize(bounds.Width(), bounds.Height(), TZTKColorFormat::Gray16);
    }
    TBitmapTransformation::Transform(mask, result, m, quality, clear, nullptr);
  }
  SetMegapixels(state, double(MaskSide) * MaskSide);
}
BENCHMARK(BM_ApplyMaskBitmapAlone)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"linear", "fresh"})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
