/*
 * Checks how a projection renders a document's layers into a pyramid of tiles, and when those
 * tiles are kept, dropped or made again. Reading a pixel through a tile manager renders its tile
 * on demand, while Validate and Rebuild render ahead of reading. A rendered tile stays as it is
 * when the document's pixels change, so many tests paint after rendering and use the old colour as
 * proof that a tile was kept. The last two suites compare large or parallel renderings with a
 * reference.
 */
#include "engine/ZTK.ImageProjection.h"

#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.BitmapLayer.h"
#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/composite/ZTK.Composite.h"
#include "engine/tiles/ZTK.TileGuards.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.TestEngine.h"
#include "tests/view/ZTK.BigDocument.h"

#include <gtest/gtest.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;
using Q = TZTKTilePyramidQuality;
using TProjectionMode = TZTKImageProjectionMode;

// GoogleTest does not allow TEST and TEST_F to share a suite name, so the plain tests further
// down, which start their own engine, use other suite names.
class ImageProjection : public TEngineTest {};

// A document with one RGBA8 layer filled with color.
struct TOneLayer {
  // The size matters: pixels at x 0 and x 100 must fall in different tiles, since several tests
  // change one and expect the other to stay.
  TZTKDocument Document{nullptr, 150, 100, 72, TZTKColorMode::RGB8};
  TZTKBitmapLayer* Layer;
  explicit TOneLayer(TColorRGBA8 color) {
    Layer = Document.Layers().Add<TZTKBitmapLayer>();
    Layer->SetSize(150, 100, F::RGBA8, {});
    TZTKBitmapHelper(Layer->Pixel()).FillRect(0, 0, 150, 100, color);
  }
};

// Both corners passed to ReadTileData are inclusive, so (x, y, x, y) reads a single pixel. P has
// to match the manager's colour format, because the bytes are written straight into it.
template <class P>
P PixelAt(TZTKTileManager& manager, int32_t x, int32_t y) {
  P pixel{};
  manager.ReadTileData(x, y, x, y, reinterpret_cast<uint8_t*>(&pixel), int32_t(sizeof(P)));
  return pixel;
}

// Asking for the top-level manager creates the pyramid if there is none yet, so this call is
// itself a first use of the projection.
TColorRGBA8 Shown(TZTKImageProjection& projection, int32_t x, int32_t y) {
  return PixelAt<TColorRGBA8>(*projection.TopLevelTileManager({}), x, y);
}

}  // namespace

// Invalidate has nothing to drop before the first use and must not build a pyramid just for that.
// The size is known without one, and the first read then creates it.
TEST_F(ImageProjection, InvalidateBeforeUseCreatesNoPyramid) {
  TOneLayer doc({1, 2, 3, 255});
  TZTKImageProjection projection(&doc.Document, F::RGBA8, Q::Average);
  projection.Invalidate({0, 0, 10, 10});
  EXPECT_EQ(projection.Pyramid(), nullptr);
  EXPECT_EQ(projection.TopLevelWidth(), 150);
  EXPECT_EQ(Shown(projection, 149, 99), (TColorRGBA8{1, 2, 3, 255}));
  EXPECT_NE(projection.Pyramid(), nullptr);
}

TEST_F(ImageProjection, ScaleOneAndNoLevelsReadLevelZero) {
  TZTKDocument document(nullptr, 1000, 700, 72, TZTKColorMode::RGB8);
  TZTKImageProjection projection(&document, F::RGBA8, Q::Average);
  EXPECT_EQ(projection.TileManager(1.0, {})->Width(), 1000);
  EXPECT_EQ(projection.TileManager(0.25, {})->Width(), 250);
  // The flag starts false so that the call at 0.5 has to set it. It is still true when the loop
  // begins, so the first call there has to clear it.
  bool premult = false;
  projection.TileManager(0.5, {}, premult);
  EXPECT_TRUE(premult);
  // Without levels any scale is served from the full-size image, even 0.01, and even though
  // reduced levels were used just before.
  projection.SetUseLevels(false);
  for (double scale : {0.01, 0.25, 0.5, 2.0}) {
    EXPECT_EQ(projection.TileManager(scale, {}, premult)->Width(), 1000) << scale;
    EXPECT_FALSE(premult);
  }
}

// Nothing is drawn here, so the pixels show what a tile starts from: transparent for colour, a
// centred relief for impasto. The 16-bit centre is the 8-bit one rescaled: 128 * 32768 / 255 =
// 16448.25, stored as 16448.
TEST_F(ImageProjection, InvisibleLayersRenderTransparentOrNeutralTiles) {
  TOneLayer doc({9, 9, 9, 255});
  doc.Layer->AddImpasto();
  doc.Layer->SetVisible(false);
  for (TProjectionMode mode : {TProjectionMode::Auto, TProjectionMode::PixelDataOnly}) {
    TZTKImageProjection projection(&doc.Document, F::RGBA8, Q::Linear);
    projection.SetMode(mode);
    EXPECT_EQ(Shown(projection, 70, 70), (TColorRGBA8{0, 0, 0, 0})) << int(mode);
  }
  TZTKImageProjection relief(&doc.Document, F::Impasto8, Q::Linear);
  relief.SetMode(TProjectionMode::ImpastoDataOnly);
  EXPECT_EQ(PixelAt<TColorImp8>(*relief.TopLevelTileManager({}), 5, 5), (TColorImp8{128, 128, 0}));
  TZTKImageProjection relief16(&doc.Document, F::Impasto16, Q::Linear);
  relief16.SetMode(TProjectionMode::ImpastoDataOnly);
  EXPECT_EQ(PixelAt<TColorImp16>(*relief16.TopLevelTileManager({}), 5, 5), (TColorImp16{16448, 16448, 0}));
}

TEST_F(ImageProjection, ReliefShownInAnRGBA8ProjectionStartsFromTheNeutralRelief) {
  // The relief lies in B (X), G (Y) and R (M) with A 0, as the Impasto8 routines write it.
  TOneLayer doc({9, 9, 9, 255});
  doc.Layer->AddImpasto();
  TZTKBitmapHelper(doc.Layer->Impasto()).FillRect(100, 0, 150, 100, TColorImp8{200, 50, 255});
  TZTKImageProjection relief(&doc.Document, F::RGBA8, Q::Linear);
  relief.SetMode(TProjectionMode::ImpastoDataOnly);
  EXPECT_EQ(Shown(relief, 5, 5), (TColorRGBA8{128, 128, 0, 0}));
  EXPECT_EQ(Shown(relief, 120, 5), (TColorRGBA8{200, 50, 255, 0}));
  // The neutral start belongs to the RGBA8 projection. In RGBA16 the same unpainted spot reads as
  // all zeros.
  TZTKImageProjection other(&doc.Document, F::RGBA16, Q::Linear);
  other.SetMode(TProjectionMode::ImpastoDataOnly);
  EXPECT_EQ(PixelAt<TColorRGBA16>(*other.TopLevelTileManager({}), 5, 5), (TColorRGBA16{0, 0, 0, 0}));
}

TEST_F(ImageProjection, ImpastoLightsThePixelsOnlyWhileVisible) {
  TOneLayer doc({100, 100, 100, 255});
  doc.Layer->AddImpasto();
  TZTKBitmapHelper(doc.Layer->Impasto()).FillRect(0, 0, 150, 100, TColorImp8{255, 255, 255});
  // For this relief the default light picks row 0 of the table, and the column is the channel
  // value, 100. The expected colour is read from the table so the test does not repeat the
  // lighting formula.
  const uint8_t lit = (*doc.Document.Impasto().LightTable8())[0][100];
  TZTKImageProjection projection(&doc.Document, F::RGBA8, Q::Linear);
  EXPECT_EQ(Shown(projection, 10, 10), (TColorRGBA8{lit, lit, lit, 255}));
  doc.Document.Impasto().SetVisible(false);
  // A new projection has no rendered tiles, so the result does not depend on what hiding the
  // impasto does to existing ones.
  TZTKImageProjection hidden(&doc.Document, F::RGBA8, Q::Linear);
  EXPECT_EQ(Shown(hidden, 10, 10), (TColorRGBA8{100, 100, 100, 255}));
  // Hiding the impasto stops the lighting only. A projection of the relief itself still shows it.
  TZTKImageProjection relief(&doc.Document, F::Impasto8, Q::Linear);
  relief.SetMode(TProjectionMode::ImpastoDataOnly);
  EXPECT_EQ(PixelAt<TColorImp8>(*relief.TopLevelTileManager({}), 5, 5), (TColorImp8{255, 255, 255}));
}

TEST_F(ImageProjection, ChangingTheModeKeepsRenderedTilesUntilInvalidated) {
  TOneLayer doc({100, 100, 100, 255});
  doc.Layer->AddImpasto();
  TZTKBitmapHelper(doc.Layer->Impasto()).FillRect(0, 0, 150, 100, TColorImp8{0, 0, 255});
  TZTKImageProjection projection(&doc.Document, F::RGBA8, Q::Linear);
  // All tiles must be rendered before the mode changes. Otherwise the tile at x 100 would first be
  // rendered in the new mode, and the last check could not show that it was kept.
  projection.Validate(1, {0, 0, 150, 100});
  const TColorRGBA8 lit = Shown(projection, 10, 10);
  EXPECT_NE(lit, (TColorRGBA8{100, 100, 100, 255}));
  projection.SetMode(TProjectionMode::PixelDataOnly);
  EXPECT_EQ(Shown(projection, 10, 10), lit);
  // Only tiles that meet this rectangle are rendered again, so the image briefly holds tiles of
  // both modes: (10, 10) loses its light and (100, 10) keeps it.
  projection.Invalidate({0, 0, 64, 64});
  EXPECT_EQ(Shown(projection, 10, 10), (TColorRGBA8{100, 100, 100, 255}));
  EXPECT_EQ(Shown(projection, 100, 10), lit);
}

// OnUpdate counts pyramid creations, not requests: two calls at the same size raise it once, and
// the call after the resize raises it again.
TEST_F(ImageProjection, ResizingTheDocumentRecreatesThePyramid) {
  TOneLayer doc({1, 1, 1, 255});
  TZTKImageProjection projection(&doc.Document, F::RGBA8, Q::Linear);
  int updates = 0;
  projection.OnUpdate = [&](TZTKImageProjection& sender) {
    EXPECT_EQ(&sender, &projection);
    ++updates;
  };
  projection.TileManager(1, {});
  projection.TileManager(1, {});
  EXPECT_EQ(updates, 1);
  doc.Document.Adjust(300, 200, 72, TZTKColorMode::RGB8);
  EXPECT_EQ(projection.TileManager(1, {})->Width(), 300);
  EXPECT_EQ(updates, 2);
  // TopLevelWidth still reports the width the projection started with, although the new pyramid is
  // 300 wide. Code that needs the current width takes it from the tile manager.
  EXPECT_EQ(projection.TopLevelWidth(), 150);
}

// The result tells whether any tile was rendered. A rectangle outside the document gives false,
// and -50 to 10 is cut to 0 to 10 and gives true. The same area again gives false because its tile
// is already valid, and the whole image gives true for the tiles still missing.
TEST_F(ImageProjection, ValidateAndRebuildAreClippedToTheDocument) {
  TOneLayer doc({1, 1, 1, 255});
  TZTKImageProjection projection(&doc.Document, F::RGBA8, Q::Linear);
  EXPECT_FALSE(projection.Validate(1, {500, 500, 600, 600}));
  EXPECT_TRUE(projection.Validate(1, {-50, -50, 10, 10}));
  EXPECT_FALSE(projection.Validate(1, {0, 0, 10, 10}));
  EXPECT_TRUE(projection.Validate(1, {0, 0, 150, 100}));
  EXPECT_FALSE(projection.Rebuild({200, 0, 300, 10}, {0, 0, 150, 100}));
  TZTKBitmapHelper(doc.Layer->Pixel()).FillRect(0, 0, 150, 100, TColorRGBA8{2, 2, 2, 255});
  // Rebuild renders tiles that are already valid, which Validate would skip. Only the tile under
  // the first rectangle takes the new colour 2, and the one at x 100 keeps 1.
  EXPECT_TRUE(projection.Rebuild({0, 0, 10, 10}, {0, 0, 150, 100}));
  EXPECT_EQ(Shown(projection, 0, 0), (TColorRGBA8{2, 2, 2, 255}));
  EXPECT_EQ(Shown(projection, 100, 0), (TColorRGBA8{1, 1, 1, 255}));
}

TEST_F(ImageProjection, RebuildFromAPrivateCopyOfTheDocument) {
  TOneLayer doc({1, 1, 1, 255});
  TOneLayer copy({7, 7, 7, 255});
  TZTKImageProjection projection(&doc.Document, F::RGBA8, Q::Linear);
  projection.Validate(1, {0, 0, 150, 100});
  // The user data is changed in a copy, so the projection keeps its own document and only this
  // Rebuild call reads from the other one. The second rectangle limits the work to the tile at the
  // origin.
  TZTKImageProjectionUserData data = projection.UserData();
  data.Document = &copy.Document;
  EXPECT_TRUE(projection.Rebuild(data, {0, 0, 150, 100}, {0, 0, 64, 64}));
  EXPECT_EQ(Shown(projection, 0, 0), (TColorRGBA8{7, 7, 7, 255}));
  // Tiles rendered later come from the projection's own document again.
  EXPECT_EQ(Shown(projection, 100, 0), (TColorRGBA8{1, 1, 1, 255}));

  // A document of 10 by 10 does not fit a pyramid made for 150 by 100. Rebuild must refuse it
  // instead of rendering into tiles of another image.
  TZTKDocument other(nullptr, 10, 10, 72, TZTKColorMode::RGB8);
  data.Document = &other;
  try {
    projection.Rebuild(data, {0, 0, 10, 10}, {0, 0, 10, 10});
    ADD_FAILURE() << "no error";
  } catch (const EZTKInvalidOperation& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("UserData is not the same as Pyramid data"));
  }
}

TEST_F(ImageProjection, ACopyStartsWithTheRenderedTiles) {
  TOneLayer doc({3, 3, 3, 255});
  TZTKImageProjection projection(&doc.Document, F::RGBA8, Q::Average);
  EXPECT_EQ(projection.TileManager(0.5, {})->Width(), 75);
  projection.Validate(0.5, {0, 0, 150, 100});
  // Painting without Invalidate makes the layer differ from the rendered tiles. If the copy
  // rendered anew it would show 4, so reading 3 proves that it took over the tiles.
  TZTKBitmapHelper(doc.Layer->Pixel()).FillRect(0, 0, 150, 100, TColorRGBA8{4, 4, 4, 255});
  TZTKImageProjection copy(&doc.Document, projection);
  ASSERT_NE(copy.Pyramid(), nullptr);
  EXPECT_EQ(copy.Pyramid()->Levels(), 1);
  EXPECT_EQ(Shown(copy, 0, 0), (TColorRGBA8{3, 3, 3, 255}));
  // A projection that was never used has no pyramid to copy. The copy still takes over the colour
  // format, as the 16-bit flag shows.
  TZTKImageProjection unused(&doc.Document, F::RGBA16, Q::Linear);
  TZTKImageProjection empty(&doc.Document, unused);
  EXPECT_EQ(empty.Pyramid(), nullptr);
  EXPECT_TRUE(empty.UserData().Is16BitMode);
}

// ============================================================================================
// Layers never painted
// ============================================================================================

namespace ImageProjectionUnpaintedTests {

// Whether the layer's tile at (x, y) has pixels in memory or on disk.
bool HasPixels(TZTKBitmapLayer& layer, int32_t x, int32_t y) {
  TZTKTileManager& manager = *layer.Pixel().TileManager();
  // The hold keeps the tile while its fields are read. A tile may be absent, and one whose pixels
  // were moved to the swap file has no Data but still counts as having pixels.
  const TZTKTileHold hold(manager, manager.GetTileNum(x, y));
  return hold.Tile() != nullptr && (hold.Tile()->Data != nullptr || hold.Tile()->SwapIndex.SwapFile != 0);
}

}  // namespace ImageProjectionUnpaintedTests

// An unpainted layer over a painted one shows what it would if it were read, and a layer that
// cannot change the image keeps its tiles without memory: a large document's empty layers cost
// nothing to show.
TEST_F(ImageProjection, LayersNeverPaintedShowTheirFillWithoutTakingMemory) {
  using namespace ImageProjectionUnpaintedTests;
  // Fill channels run from 0 to 32768, so 32768 shows as 255 in the 8-bit projection.
  // KeepsNoMemory describes the top layer's tile at (140, 90), which the test never paints.
  struct TCase {
    const char* Name;
    M Mode;
    TColorRGBA16 Fill;
    // Painted at the top-left tile only, or not at all.
    bool PaintedCorner;
    TColorRGBA8 Shown;
    bool KeepsNoMemory;
  };
  const TColorRGBA8 below{10, 20, 30, 255};
  const TCase cases[] = {
      {"blended, transparent", M::Blend, {}, false, below, true},
      {"painted in one corner", M::Blend, {}, true, below, true},
      {"multiplied, transparent", M::Multiply, {}, false, below, false},
      // A raw copy puts even transparent pixels in place of those below.
      {"raw, transparent", M::Raw, {}, false, {0, 0, 0, 0}, false},
      {"blended, opaque fill", M::Blend, {0, 32768, 0, 32768}, false, {0, 255, 0, 255}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TOneLayer doc(below);
    auto* top = doc.Document.Layers().Add<TZTKBitmapLayer>();
    top->SetSize(150, 100, F::RGBA8, {});
    top->Pixel().SetBlendMode(c.Mode);
    top->Pixel().SetFillColor(c.Fill);
    if (c.PaintedCorner)
      TZTKBitmapHelper(top->Pixel()).FillRect(0, 0, 10, 10, TColorRGBA8{200, 100, 50, 255});
    TZTKImageProjection projection(&doc.Document, F::RGBA8, Q::Average);
    EXPECT_EQ(Shown(projection, 140, 90), c.Shown);
    EXPECT_EQ(Shown(projection, 70, 30), c.Shown);
    if (c.PaintedCorner) {
      EXPECT_EQ(Shown(projection, 5, 5), (TColorRGBA8{200, 100, 50, 255}));
    }
    // This has to follow the reads above, since rendering is what could give the tile memory.
    // Multiply shows the same colour as Blend here but does read the tile, so only Blend with a
    // transparent fill keeps it empty.
    EXPECT_EQ(!HasPixels(*top, 140, 90), c.KeepsNoMemory);
    // A reduced level is made from the same tiles.
    EXPECT_EQ(PixelAt<TColorRGBA8>(*projection.TileManager(0.5, {}), 70, 45), c.Shown);
  }
}

// ============================================================================================
// Flattening a large document
// ============================================================================================

TEST(ImageProjectionFlatten, TenLayersFlattenTileByTileLikeAWholeImageComposite) {
  // The fixture is not used because this image needs a larger memory budget than its 256 MiB, so
  // the test fills the tables and starts the engine itself. The engine is declared before the
  // document and so outlives its tiles.
  InitCompositeTables();
  TTestEngine engine(2048 * MiB);
  TBigDocument big;
  TZTKImageProjection projection(&big.Document, F::RGBA8, Q::Average);
  // Tile by tile on this thread; the benchmark measures the parallel validation.
  EXPECT_TRUE(projection.Validate(1, {0, 0, TBigDocument::Width, TBigDocument::Height}));
  const std::shared_ptr<TZTKTileManager> flattened = projection.TopLevelTileManager({});
  // Worker threads only count mismatches, and the one expectation runs on the test's own thread
  // after the loop. A broken render then gives one failure, not one for each strip.
  std::atomic<int> wrongStrips{0};
  // Each strip is one row of tiles. The division rounds up so that a remainder at the bottom gets
  // its own strip, whose height std::min then cuts to the rows left.
  tbb::parallel_for(0, (TBigDocument::Height + ZTKTileSize - 1) / ZTKTileSize, [&](int strip) {
    const int32_t top = strip * ZTKTileSize, rows = std::min(ZTKTileSize, TBigDocument::Height - top);
    std::vector<TColorRGBA8> shown(std::size_t(TBigDocument::Width) * rows);
    flattened->ReadTileData(0, top, TBigDocument::Width - 1, top + rows - 1, reinterpret_cast<uint8_t*>(shown.data()),
                            TBigDocument::Width * 4);
    if (shown != big.Reference(top, rows)) ++wrongStrips;
  });
  EXPECT_EQ(wrongStrips, 0);
}

// ============================================================================================
// Parallel rendering
// ============================================================================================

namespace {

// Sets the pyramid's parallel mode for one scope.
class TPyramidMode {
public:
  // The switch is a global, so its old value is saved in the initialiser list, which runs before
  // the body overwrites it. Keep this object alive for as long as the mode is needed.
  explicit TPyramidMode(TZTKParallelMode mode) : FOld(ParallelModePyramid) { ParallelModePyramid = mode; }
  ~TPyramidMode() { ParallelModePyramid = FOld; }

private:
  TZTKParallelMode FOld;
};

// Level `level` of a projection of document validated at scale in mode, read whole.
std::vector<uint8_t> RenderedLevel(TZTKDocument& document, TZTKParallelMode mode, double scale) {
  // Declared first so that the mode covers the validation and the read, and is put back last,
  // after the projection is gone.
  const TPyramidMode pyramidMode(mode);
  TZTKImageProjection projection(&document, F::RGBA8, Q::Average);
  EXPECT_TRUE(projection.Validate(scale, {0, 0, document.Width(), document.Height()}));
  const std::shared_ptr<TZTKTileManager> level = projection.TileManager(scale, {});
  // Sized from the level, not the document: at 0.25 a 1000 by 700 document gives 250 by 175
  // pixels, or 175000 bytes.
  std::vector<uint8_t> pixels(std::size_t(level->Width()) * level->Height() * 4);
  level->ReadTileData(0, 0, level->Width() - 1, level->Height() - 1, pixels.data(), level->Width() * 4);
  return pixels;
}

}  // namespace

TEST(ImageProjectionParallel, ParallelRenderingMatchesRenderingOnOneThread) {
  InitCompositeTables();
  TTestEngine engine(512 * MiB);
  TZTKDocument document(nullptr, 1000, 700, 72, TZTKColorMode::RGB8);
  // The layers overlap in steps of 100 by 50 and alternate between Blend and Multiply, with alpha
  // from 100 to 250. Most combinations depend on the layer order, so a tile composed wrongly is
  // likely to show. The last one ends at (900, 650), inside the document.
  for (int k = 0; k < 4; ++k) {
    auto* layer = document.Layers().Add<TZTKBitmapLayer>();
    layer->SetSize(600, 500, F::RGBA8, {});
    layer->SetLocation({float(k * 100), float(k * 50), float(k * 100 + 600), float(k * 50 + 500)});
    layer->Pixel().SetBlendMode(k % 2 == 0 ? M::Blend : M::Multiply);
    TZTKBitmapHelper(layer->Pixel()).FillRect(0, 0, 600, 500, TColorRGBA8{uint8_t(60 * k), 90, 200, uint8_t(100 + 50 * k)});
  }
  // The casts hold because the loop added bitmap layers only. One layer gets relief on its left
  // half, so lit and unlit areas are both rendered.
  auto* relief = static_cast<TZTKBitmapLayer*>(document.Layers().Items(1));
  relief->AddImpasto();
  TZTKBitmapHelper(relief->Impasto()).FillRect(0, 0, 300, 500, TColorImp8{200, 30, 255});
  auto* turned = static_cast<TZTKBitmapLayer*>(document.Layers().Items(3));
  turned->SetApplyTransformation(true);
  // The pivot is the middle of the 600 by 500 layer, so it turns in place.
  turned->SetPivotPoint({300, 250});
  turned->SetAngle(30);
  // Scale 1 compares the composed tiles, and 0.25 also compares the reduction to smaller levels.
  // Each call makes its own projection, so no tile is shared between the two modes.
  for (double scale : {1.0, 0.25}) {
    SCOPED_TRACE(scale);
    EXPECT_EQ(RenderedLevel(document, TZTKParallelMode::MultiThreaded, scale),
              RenderedLevel(document, TZTKParallelMode::SingleThreaded, scale));
  }
}
