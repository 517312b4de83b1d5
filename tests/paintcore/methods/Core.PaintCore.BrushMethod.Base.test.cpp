/*
 * Paints the same input along two routes and demands byte-identical results. One fixture runs
 * complete strokes first on one thread and then on the pool. The other skips the stroke code: it
 * sets up a renderer context over a noisy layer, builds a random dab mask and hands both to the
 * pixel, stretch and span walks in turn. Those walks work in place on one shared pixel buffer and
 * mask, so the starting bytes are put back before another walk begins.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

#include "document/Core.DocumentData.SelectionAccess.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.Context.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

class PaintCoreDabWalkStressTest : public TPaintCoreStrokeTest {
protected:
  // ParallelMode is static and outlives the fixture, so it is put back to multi-threaded for
  // whichever test runs next.
  void TearDown() override {
    PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
    TPaintCoreStrokeTest::TearDown();
  }
  std::vector<uint8_t> Paint(TZTKColorFormat format, TZTKParallelMode mode, TPaintCoreMethod method,
                             TPaintCoreCategory category) {
    PaintCoreDabWalk::ParallelMode = mode;
    // One thread paints every dab whole, the pool cuts every dab it takes into bands.
    PaintCoreDabWalk::PassBandPixels =
        mode == TZTKParallelMode::SingleThreaded ? INT64_MAX : PaintCoreDabWalk::ParallelPixels;
    // The value 90 goes into every byte, alpha included, so an RGBA8 layer starts translucent
    // while an RGB16 channel starts at 0x5A5A, which is 23130.
    TPixelLayer* layer = FilledLayer(format, std::vector<uint8_t>(std::size_t(BytesPerPixel(format)), 90), 400);
    Doc->Selection().CreateMask(TRect{20, 30, 380, 370}, 25000);
    TPaintCorePaintSettings settings = Brush(method, category, 300);
    settings.Document = Doc.get();
    settings.ForegroundColor = {200, 40, 10};
    settings.PaperData = Paper(170);
    settings.BrushSettings.Grain_Grain = 60;
    settings.BrushSettings.Opacity_Opacity = 70;
    // The fractional positions keep the dabs off whole pixels, and their overlap makes the second
    // dab depend on what the first one left.
    EXPECT_TRUE(Stroke(settings, {At(150.3, 180.6), At(260.2, 210.9)}));
    EXPECT_TRUE(Errors.isEmpty());
    return ReadAll(layer->Pixel());
  }
};

TEST_F(PaintCoreDabWalkStressTest, LargeDabsPaintTheSameOnThePoolAsOnOneThread) {
  struct TCase {
    TPaintCoreMethod Method;
    TPaintCoreCategory Category;
  };
  for (TZTKColorFormat format : {TZTKColorFormat::RGBA8, TZTKColorFormat::RGB16})
    for (const TCase& c : {TCase{0, 1}, TCase{0, 3}, TCase{1, 5}, TCase{2, 2}, TCase{3, 0}, TCase{4, 1}}) {
      // The single-threaded result is the reference. Both calls go through Paint with the same
      // settings, so the threading mode and band size are what differ.
      const auto one = Paint(format, TZTKParallelMode::SingleThreaded, c.Method, c.Category);
      EXPECT_EQ(Paint(format, TZTKParallelMode::MultiThreaded, c.Method, c.Category), one)
          << int(format) << " " << c.Method << " " << c.Category;
    }
}

// The stretch walk with the kernels' run form and the span walk with their span form against
// the pixel walk with the pixel form, on noisy pixels, a mask with holes and a selection with
// holes, for each layer format.
class PaintCoreDabWalkRunsTest : public TPaintCoreStrokeTest {
protected:
  static uint32_t Next(uint32_t& seed) {
    // The unsigned multiply wraps modulo 2^32, and the shift drops the low bits, which repeat
    // quickly in such a generator. Seed 5 becomes 1022226848 and yields 3993073. The seed is a
    // reference, so successive calls continue one repeatable sequence.
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  }
  static void Noise(TZTKBitmap& bitmap, uint32_t seed, int zeroEvery) {
    std::vector<uint8_t> data(std::size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
    // Holes are made per byte, not per pixel: with zeroEvery 3, about a third of the bytes are
    // cleared, so a 16-bit channel can lose just one of its halves.
    for (uint8_t& b : data) b = Next(seed) % zeroEvery == 0 ? 0 : uint8_t(Next(seed));
    // The right and bottom coordinates are inclusive, hence the minus one, and the last argument
    // is the byte length of a row.
    bitmap.TileManager()->WriteTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                        bitmap.Width() * bitmap.Bpp());
  }
  // Both walks over the same dab; answers the pixels and masks each left.
  template <class P>
  void ExpectSameWalks(TPaintCoreRendererContext& context, TPaintCoreBuffer& mask, bool harden) {
    TPaintCoreMergeProcs procs;
    procs.Select(false, TPaintCoreStrokeAttribute::None);
    // The same slot and procs serve the pixel, run and span merges, so a mismatch points at a walk
    // or a merge form, not at a different blend choice.
    const auto& slot = PaintCoreDabWalk::MergeBlendExSlot<P>(procs);
    const TColorRGB16 colour{21000, 300, 32768};
    // The factor runs from 9000 to 31999 for non-negative positions, so neighbouring pixels get
    // different amounts and a walk passing a wrong x or y shows up. At x 10, y 10 the factor is
    // 12070, and a value of 32768 gives 12070. A value of 1 always shifts down to 0, so a set mask
    // pixel can still have nothing to merge.
    const auto amount = [](uint32_t v, int32_t x, int32_t y) {
      return (v * uint32_t(9000 + (x * 300 + y * 7) % 23000)) >> 15;
    };
    TPaintCoreBuffer& pixels = context.Pixel();
    const std::vector<uint8_t> startPixels(pixels.Data(), pixels.Data() + pixels.Size());
    const std::vector<uint8_t> startMask(mask.Data(), mask.Data() + mask.Size());
    PaintCoreDabWalk::Walk<P>(mask, context, harden, [&](P& pixel, uint32_t value, int32_t x, int32_t y) {
      const uint32_t a = amount(value, x, y);
      if (a != 0) procs.Merge(slot, colour, pixel, uint16_t(a));
    });
    const std::vector<uint8_t> walkedPixels(pixels.Data(), pixels.Data() + pixels.Size());
    const std::vector<uint8_t> walkedMask(mask.Data(), mask.Data() + mask.Size());
    // Restores the start before walking; without that, the second walk would merge onto paint
    // already laid down. The mask is restored and compared too, because a walk may change it.
    const auto expectSame = [&](const auto& walk) {
      std::memcpy(pixels.Data(), startPixels.data(), startPixels.size());
      std::memcpy(mask.Data(), startMask.data(), startMask.size());
      walk();
      EXPECT_TRUE(std::vector<uint8_t>(pixels.Data(), pixels.Data() + pixels.Size()) == walkedPixels);
      EXPECT_TRUE(std::vector<uint8_t>(mask.Data(), mask.Data() + mask.Size()) == walkedMask);
    };
    expectSame([&] {
      PaintCoreDabWalk::WalkRuns<P>(mask, context, harden, amount, [&](P* run, const uint16_t* amounts, int32_t n) {
        procs.MergeRun(slot, colour, run, amounts, n);
      });
    });
    expectSame([&] {
      PaintCoreDabWalk::WalkSpans<P>(mask, context, harden, amount, [&](P* span, const uint16_t* amounts, int32_t n) {
        procs.MergeSpan(slot, colour, span, amounts, n);
      });
    });
    // Guards against an empty pass: if no walk painted anything, the comparisons above would still
    // hold.
    EXPECT_NE(walkedPixels, startPixels);
    // The plain covering amount, at full opacity (whose amounts are the mask's values) and
    // below it, through the span walk and the pixel walk.
    for (const uint16_t opacity : {uint16_t(0x8000), uint16_t(20000)}) {
      const PaintCoreDabWalk::TOpacityAmount plain{opacity};
      std::memcpy(pixels.Data(), startPixels.data(), startPixels.size());
      std::memcpy(mask.Data(), startMask.data(), startMask.size());
      // The pixel walk is repeated for each opacity because the amounts, and so the expected
      // pixels, differ from those above.
      PaintCoreDabWalk::Walk<P>(mask, context, harden, [&](P& pixel, uint32_t value, int32_t x, int32_t y) {
        const uint32_t a = plain(value, x, y);
        if (a != 0) procs.Merge(slot, colour, pixel, uint16_t(a));
      });
      const std::vector<uint8_t> plainPixels(pixels.Data(), pixels.Data() + pixels.Size());
      const std::vector<uint8_t> plainMask(mask.Data(), mask.Data() + mask.Size());
      std::memcpy(pixels.Data(), startPixels.data(), startPixels.size());
      std::memcpy(mask.Data(), startMask.data(), startMask.size());
      PaintCoreDabWalk::WalkSpans<P>(mask, context, harden, plain, [&](P* span, const uint16_t* amounts, int32_t n) {
        procs.MergeSpan(slot, colour, span, amounts, n);
      });
      EXPECT_TRUE(std::vector<uint8_t>(pixels.Data(), pixels.Data() + pixels.Size()) == plainPixels) << opacity;
      EXPECT_TRUE(std::vector<uint8_t>(mask.Data(), mask.Data() + mask.Size()) == plainMask) << opacity;
    }
  }
};

TEST_F(PaintCoreDabWalkRunsTest, StretchesMergeWhatThePixelWalkMerges) {
  struct TDab {
    // X and Y act as the dab's centre: 281 columns around 130 begin at -10, left of the layer,
    // while 1093 columns around 548 begin at 2 and fit inside 1100.
    int32_t X, Y, W, H;
  };
  struct TLayerCase {
    int32_t Side;
    std::vector<TDab> Dabs;
  };
  // A dab of 281 columns, wider than the stretch walk's buffer, cut by the layer's left edge;
  // one cut by the right and bottom edges; a small one inside; one inside of more pixels
  // than the span walk finds at once; and one wider than the span walk's buffer.
  const TLayerCase layers[] = {{300, {{130, 150, 281, 97}, {280, 290, 45, 33}, {150, 100, 13, 9}, {150, 150, 60, 40}}},
                               {1100, {{548, 600, 1093, 3}}}};
  for (const TLayerCase& layerCase : layers)
    for (TZTKColorFormat format :
         {TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA16, TZTKColorFormat::RGB8, TZTKColorFormat::RGB16})
      for (bool selection : {false, true})
        for (bool harden : {false, true}) {
          // The checks sit in a shared helper, so this trace tells which combination failed; it
          // does not name the dab.
          SCOPED_TRACE(testing::Message() << layerCase.Side << " " << int(format) << " " << selection << " " << harden);
          const int32_t side = layerCase.Side;
          TPixelLayer* layer = FilledLayer(format, std::vector<uint8_t>(std::size_t(BytesPerPixel(format)), 0), side);
          Noise(layer->Pixel(), 17, 3);
          if (selection) {
            Doc->Selection().CreateMask(TRect{0, 0, side, side}, 32768);
            Noise(Doc->Selection().Mask(), 29, 4);
          }
          PaintData.Setup(Settings(), nullptr, TPaintCoreQuality::Linear, {TPaintCoreFeature::Opacity});
          // Declared before the context that takes it, so it is destroyed after the context.
          TPaintCoreRegistry registry;
          TPaintCoreRendererContext context(registry);
          context.Setup(&PaintData);
          for (const TDab& dab : layerCase.Dabs) {
            context.Initialize(dab.X, dab.Y, dab.W, dab.H, 1);
            TPaintCoreBuffer mask = TPaintCoreBuffer::Create(dab.W, dab.H, TZTKColorFormat::Gray16);
            // Restarting the seed makes a dab's mask depend on its size alone, not on the dabs
            // before it.
            uint32_t seed = 5;
            auto* m = reinterpret_cast<uint16_t*>(mask.Data());
            // The modulus is 32769 so that 32768, full cover, can occur; about one value in five
            // is forced to 0 to break up the stretches.
            for (int32_t i = 0; i < dab.W * dab.H; ++i) m[i] = Next(seed) % 5 == 0 ? 0 : uint16_t(Next(seed) % 32769);
            // Turns the layer's runtime format into the pixel type P. It must follow Initialize,
            // since the helper reads the context's pixels for this dab.
            PaintCoreDabWalk::ForLayerFormat(context, "test",
                                             [&]<class P>() { ExpectSameWalks<P>(context, mask, harden); });
            context.Finalize();
          }
          PaintData.Clear();
        }
}

}  // namespace
