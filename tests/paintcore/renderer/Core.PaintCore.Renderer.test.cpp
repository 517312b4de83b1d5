#include "paintcore/renderer/Core.PaintCore.Renderer.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "engine/ZTK.PixelsLock.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/renderer/Core.PaintCore.DabQueue.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/Core.PaintCore.RowBands.h"
#include "paintcore/Core.PaintCore.Undo.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

class PaintCoreRendererTest : public TPaintCoreTest {
protected:
  void TearDown() override {
    if (Renderer) Renderer->Finish();
    PaintCoreDabWalk::QueueMembers = 0;
    Undo.Commit();
    PaintData.Clear();
    TPaintCoreTest::TearDown();
  }
  // A side x side document with a layer of the same size, and a stroke on it with the method.
  TPixelLayer* Start(TPaintCoreImpastoDrawTo drawTo = TPaintCoreImpastoDrawTo::Color, bool impasto = false,
                     int32_t side = 40, TPaintCoreBrushMethod* method = nullptr) {
    NewDocument(side, side);
    TPixelLayer* layer = AddPixel(side, side);
    if (impasto) layer->AddImpasto();
    TPaintCorePaintSettings settings = Settings();
    settings.BrushSettings.Impasto_DrawTo = drawTo;
    settings.RepaintDocument = [this](TPaintCorePaintSettingsRepaintAxis axis, TRect& area) {
      Repaints.push_back({axis, area});
    };
    PaintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, {TPaintCoreFeature::Opacity});
    Undo.Setup(PaintData);
    Undo.Add();
    Registry.Register(&Undo);
    Renderer = std::make_unique<TPaintCoreRenderer>(Registry);
    Renderer->Initialize();
    Renderer->Setup({nullptr, method, &PaintData});
    return layer;
  }
  // Renders a dab of w x h at (x, y), recording what the procedures see.
  void Dab(int32_t x, int32_t y, int32_t w, int32_t h) {
    TPaintCoreBuffer mask = TPaintCoreBuffer::Create(w, h, TZTKColorFormat::Gray16);
    mask.Fill(0x40);
    Renderer->RenderMask(3, mask, TPaintCorePaintPoint{x, y}, Record("pixel"), Record("depth"));
  }
  TPaintCoreRendererPaintProc Record(const char* name) {
    return [this, name](TPaintCoreBuffer&, TPaintCoreRendererContext& context) {
      Calls.push_back(name);
      Bounds = context.Bounds();
      Offset = context.Offset();
      ImpastoRead = !context.Impasto().IsEmpty();
      Selection.assign(context.Selection().Data(), context.Selection().Data() + context.Selection().Size());
    };
  }

  struct TRepaint {
    TPaintCorePaintSettingsRepaintAxis Axis;
    TRect Area;
  };
  TPaintCoreRegistry Registry;
  TPaintCoreUndo Undo;
  std::unique_ptr<TPaintCoreRenderer> Renderer;
  std::vector<std::string> Calls;
  std::vector<TRepaint> Repaints;
  std::vector<uint8_t> Selection;
  TRect Bounds;
  TPoint Offset;
  bool ImpastoRead = false;
};

TEST_F(PaintCoreRendererTest, CutsTheDabOutOfTheLayer) {
  struct TCase {
    int32_t X, Y, W, H;
    TRect Bounds;
    TPoint Offset;
  };
  const TCase cases[] = {
      {10, 10, 9, 9, {6, 6, 15, 15}, {0, 0}},
      {3, 3, 10, 10, {0, 0, 8, 8}, {2, 2}},
      {38, 37, 8, 6, {34, 34, 40, 40}, {0, 0}},
      // Wholly on the layer up to each side, and one pixel past each.
      {20, 20, 40, 40, {0, 0, 40, 40}, {0, 0}},
      {2, 37, 5, 5, {0, 35, 5, 40}, {0, 0}},
      {37, 2, 5, 5, {35, 0, 40, 5}, {0, 0}},
      {1, 20, 5, 5, {0, 18, 4, 23}, {1, 0}},
      {20, 1, 5, 5, {18, 0, 23, 4}, {0, 1}},
      {38, 20, 5, 5, {36, 18, 40, 23}, {0, 0}},
      {20, 38, 5, 5, {18, 36, 23, 40}, {0, 0}},
  };
  Start();
  for (const TCase& c : cases) {
    Dab(c.X, c.Y, c.W, c.H);
    EXPECT_EQ(Bounds, c.Bounds) << c.X;
    EXPECT_EQ(Offset, c.Offset) << c.X;
    ASSERT_FALSE(Repaints.empty());
    EXPECT_EQ(Repaints.back().Axis, 3);
    EXPECT_EQ(Repaints.back().Area, c.Bounds);
  }
  EXPECT_EQ(Renderer->Context()->Axis(), TPaintCoreRendererContext::NoAxis);
  EXPECT_TRUE(Renderer->Context()->Pixel().IsEmpty());
}

TEST_F(PaintCoreRendererTest, ADabOffTheLayerPaintsNothingButRepaints) {
  TPixelLayer* layer = Start();
  const auto before = ReadAll(layer->Pixel());
  Dab(-50, 10, 9, 9);
  EXPECT_TRUE(Calls.empty());
  EXPECT_EQ(Repaints.size(), 1u);
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
  EXPECT_TRUE(Undo.Extents().IsEmpty() || Undo.Extents().Left == INT32_MAX);
}

TEST_F(PaintCoreRendererTest, RunsTheProceduresTheDrawingTargetAsks) {
  struct TCase {
    TPaintCoreImpastoDrawTo DrawTo;
    std::vector<std::string> Calls;
    bool ImpastoRead;
  };
  const TCase cases[] = {
      {TPaintCoreImpastoDrawTo::Color, {"pixel"}, false},
      {TPaintCoreImpastoDrawTo::Depth, {"depth"}, true},
      {TPaintCoreImpastoDrawTo::ColorAndDepth, {"pixel", "depth"}, true},
  };
  for (const TCase& c : cases) {
    Undo.Commit();
    PaintData.Clear();
    Calls.clear();
    Start(c.DrawTo, true);
    Dab(10, 10, 5, 5);
    EXPECT_EQ(Calls, c.Calls) << int(c.DrawTo);
    EXPECT_EQ(ImpastoRead, c.ImpastoRead) << int(c.DrawTo);
  }
}

TEST_F(PaintCoreRendererTest, ASelectionOffTheDabGivesZeros) {
  Start();
  Doc->Selection().CreateMask({30, 30, 40, 40}, 32768);
  Dab(10, 10, 5, 5);
  ASSERT_EQ(Selection.size(), 5u * 5u * std::size_t(BytesPerPixel(Doc->Selection().Mask().ColorFormat())));
  EXPECT_EQ(Selection, std::vector<uint8_t>(Selection.size(), 0));
  Dab(31, 31, 4, 4);
  EXPECT_NE(Selection, std::vector<uint8_t>(Selection.size(), 0));
}

// The selection buffer is reused from dab to dab: whatever part of a dab lies off the
// selection reads as zeros even after a dab wholly inside it.
TEST_F(PaintCoreRendererTest, TheSelectionOfEachDabIsReadAfreshWithZerosOffTheSelection) {
  Start();
  Doc->Selection().CreateMask({30, 30, 40, 40}, 32768);
  const std::size_t bpp = std::size_t(BytesPerPixel(Doc->Selection().Mask().ColorFormat()));
  struct TCase {
    int32_t X, Y, W, H;
  };
  const TCase cases[] = {{33, 33, 6, 6}, {30, 30, 6, 6}, {34, 34, 4, 4}, {31, 36, 6, 4}, {36, 36, 8, 8}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << ',' << c.Y);
    Dab(c.X, c.Y, c.W, c.H);
    const int32_t width = Bounds.Right - Bounds.Left;
    ASSERT_EQ(Selection.size(), std::size_t(width) * std::size_t(Bounds.Bottom - Bounds.Top) * bpp);
    for (std::size_t i = 0; i < Selection.size(); i += bpp) {
      const int32_t pixel = int32_t(i / bpp);
      const bool inside = Bounds.Left + pixel % width >= 30 && Bounds.Top + pixel / width >= 30;
      const bool set = std::any_of(Selection.begin() + std::ptrdiff_t(i), Selection.begin() + std::ptrdiff_t(i + bpp),
                                   [](uint8_t b) { return b != 0; });
      EXPECT_EQ(set, inside) << pixel;
    }
  }
}

TEST_F(PaintCoreRendererTest, AFailingProcedureStillWritesBackAndRepaints) {
  TPixelLayer* layer = Start();
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(4, 4, TZTKColorFormat::Gray16);
  const auto failing = [](TPaintCoreBuffer&, TPaintCoreRendererContext& context) {
    context.Pixel().Fill(0x7F);
    throw std::runtime_error("paint failed");
  };
  EXPECT_THROW(Renderer->RenderMask(1, mask, TPaintCorePaintPoint{20, 20}, failing, nullptr), std::runtime_error);
  EXPECT_EQ(Read(layer->Pixel(), {18, 18, 22, 22}), std::vector<uint8_t>(4 * 4 * 4, 0x7F));
  EXPECT_EQ(Undo.Extents(), (TRect{18, 18, 22, 22}));
  ASSERT_EQ(Repaints.size(), 1u);
  EXPECT_EQ(Repaints[0].Area, (TRect{18, 18, 22, 22}));
  EXPECT_EQ(layer->Pixel().UpdateCount(), 0);
}

// The update bracket of the layer, and of its depth where the dabs paint depth, is opened by
// the first dab and stays open from dab to dab until the stroke ends.
TEST_F(PaintCoreRendererTest, TheUpdateBracketSpansTheStrokesDabs) {
  for (const TPaintCoreImpastoDrawTo drawTo : {TPaintCoreImpastoDrawTo::Color, TPaintCoreImpastoDrawTo::ColorAndDepth}) {
    SCOPED_TRACE(int(drawTo));
    Undo.Commit();
    PaintData.Clear();
    TPixelLayer* layer = Start(drawTo, true);
    const int32_t depth = drawTo == TPaintCoreImpastoDrawTo::Color ? 0 : 1;
    for (const TPoint at : {TPoint{10, 10}, TPoint{30, 30}, TPoint{100, 100}}) {
      Dab(at.X, at.Y, 4, 4);
      EXPECT_EQ(layer->Pixel().UpdateCount(), 1);
      EXPECT_EQ(layer->Impasto().UpdateCount(), depth);
    }
    Renderer->Finish();
    EXPECT_EQ(layer->Pixel().UpdateCount(), 0);
    EXPECT_EQ(layer->Impasto().UpdateCount(), 0);
  }
}

// A procedure that reads its pixels itself gets only what it asks for, and only that part is
// saved for undo and written back; a dab it reads nothing of changes nothing.
TEST_F(PaintCoreRendererTest, PixelsOnDemandAreSavedAndWrittenBackOnlyWhereRead) {
  TPixelLayer* layer = Start();
  const std::vector<uint8_t> before = ReadAll(layer->Pixel());
  TPaintCoreRendererContext& context = *Renderer->Context();
  context.Initialize(20, 20, 10, 10, 1, true);
  EXPECT_EQ(context.Bounds(), (TRect{15, 15, 25, 25}));
  EXPECT_TRUE(context.PixelsOnDemand());
  EXPECT_TRUE(context.Pixel().IsEmpty());
  context.Finalize();
  EXPECT_TRUE(Undo.Extents().IsEmpty() || Undo.Extents().Left == INT32_MAX);
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
  context.Initialize(20, 20, 10, 10, 1, true);
  // Clipped to the dab.
  context.ReadPixel({18, 19, 40, 21});
  EXPECT_EQ(context.PixelArea(), (TRect{18, 19, 25, 21}));
  ASSERT_EQ(context.Pixel().Width(), 7);
  ASSERT_EQ(context.Pixel().Height(), 2);
  context.Pixel().Fill(0x7F);
  context.Finalize();
  EXPECT_EQ(Undo.Extents(), (TRect{18, 19, 25, 21}));
  std::vector<uint8_t> expected = before;
  for (int32_t y = 19; y < 21; ++y)
    std::fill_n(expected.begin() + (y * 40 + 18) * 4, 7 * 4, uint8_t(0x7F));
  EXPECT_EQ(ReadAll(layer->Pixel()), expected);
  EXPECT_TRUE(context.PixelArea().IsEmpty());
  EXPECT_FALSE(context.PixelsOnDemand());
}

// Depth is painted over the whole dab, so a dab with depth reads the whole of its pixels
// even when the procedure would read them itself.
TEST_F(PaintCoreRendererTest, PixelsOnDemandGiveWayToDepth) {
  Start(TPaintCoreImpastoDrawTo::ColorAndDepth, true);
  TPaintCoreRendererContext& context = *Renderer->Context();
  context.Initialize(20, 20, 10, 10, 1, true);
  EXPECT_FALSE(context.PixelsOnDemand());
  EXPECT_EQ(context.PixelArea(), context.Bounds());
  EXPECT_EQ(context.Pixel().Width(), 10);
  EXPECT_FALSE(context.Impasto().IsEmpty());
  context.Finalize();
}

TEST_F(PaintCoreRendererTest, RefusesUseBeforeInitialize) {
  TPaintCoreRenderer renderer(Registry);
  TPaintCoreBuffer mask;
  EXPECT_THROW(renderer.RenderMask(1, mask, {}, nullptr, nullptr), EInvalidOperation);
  renderer.Initialize();
  EXPECT_THROW(renderer.Initialize(), EInvalidOperation);
}

// A method whose band procedure fills its rows with 0x7F and, when told to, then raises in the
// band that holds layer row raiseAt.
class TFillingBandMethod : public TPaintCoreBrushMethod {
public:
  explicit TFillingBandMethod(int32_t raiseAt = -1) {
    FBandProc = [raiseAt](TPaintCoreBuffer&, TPaintCoreRendererContext& context, int32_t first, int32_t last) {
      TPaintCoreBuffer& pixels = context.Pixel();
      std::fill(pixels.Pixel(0, first), pixels.Pixel(0, last), uint8_t(0x7F));
      const TRect& b = context.Bounds();
      if (b.Top + first <= raiseAt && raiseAt < b.Top + last) throw std::runtime_error("band failed");
    };
  }
  TPaintCoreMethod ID() const override { return 0; }
};

// A band that raises: the error reaches the caller and the dab is still closed and repainted;
// every other band that ran wrote its rows whole, and no row is written that was not read
// and painted.
TEST_F(PaintCoreRendererTest, AFailingBandWritesNoUnpaintedRow) {
  TFillingBandMethod method(25);
  TPixelLayer* layer = Start(TPaintCoreImpastoDrawTo::Color, false, 200, &method);
  const std::vector<uint8_t> before = ReadAll(layer->Pixel());
  const TPaintCoreBuffer source = TPaintCoreBuffer::Create(150, 150, TZTKColorFormat::Gray16);
  TPaintCoreBuffer mask;
  TPaintCoreMaskRows rows;
  rows.PlanShift(source.View(), 0, 0, mask);
  EXPECT_THROW(Renderer->RenderMaskRows(2, rows, mask, TPaintCorePaintPoint{100, 100}), std::runtime_error);
  ASSERT_EQ(Repaints.size(), 1u);
  EXPECT_EQ(Repaints[0].Area, (TRect{25, 25, 175, 175}));
  EXPECT_EQ(layer->Pixel().UpdateCount(), 0);
  const std::vector<uint8_t> after = ReadAll(layer->Pixel());
  const std::size_t row = 200 * 4;
  for (int32_t y = 25; y < 175; ++y) {
    const auto at = after.begin() + std::ptrdiff_t(y * row + 25 * 4);
    const std::vector<uint8_t> dabRow(at, at + 150 * 4);
    const auto was = before.begin() + std::ptrdiff_t(y * row + 25 * 4);
    const bool untouched = std::equal(dabRow.begin(), dabRow.end(), was);
    const bool painted = std::all_of(dabRow.begin(), dabRow.end(), [](uint8_t b) { return b == 0x7F; });
    EXPECT_TRUE(y == 25 ? untouched : untouched || painted) << y;
  }
}

// The tiles under a dab painted in bands stay locked for the next dab, those it leaves are
// given back, and the end of the stroke gives back all of them; the dabs paint and undo as
// ever.
TEST_F(PaintCoreRendererTest, ABandDabsTilesStayLockedUntilTheStrokeEnds) {
  TFillingBandMethod method;
  TPixelLayer* layer = Start(TPaintCoreImpastoDrawTo::Color, false, 200, &method);
  ASSERT_TRUE(PaintCoreDabWalk::OnThePool(150, 150));
  TZTKTileManager& tiles = *layer->Pixel().TileManager();
  const std::vector<uint8_t> before = ReadAll(layer->Pixel());
  const TPaintCoreBuffer source = TPaintCoreBuffer::Create(150, 150, TZTKColorFormat::Gray16);
  const auto locks = [&] {
    std::vector<uint32_t> counts;
    for (int32_t n = 0; n < tiles.NrTiles(); ++n) counts.push_back(tiles.GetTile(n, {})->RefCount());
    return counts;
  };
  std::vector<uint8_t> expected = before;
  // Over tile columns 0 to 2, then 1 to 3.
  for (const int32_t x : {80, 190}) {
    SCOPED_TRACE(x);
    TPaintCoreBuffer mask;
    TPaintCoreMaskRows rows;
    rows.PlanShift(source.View(), 0, 0, mask);
    Renderer->RenderMaskRows(2, rows, mask, TPaintCorePaintPoint{x, 100});
    const TRect dab{std::max(x - 75, 0), 25, std::min(x + 75, 200), 175};
    std::vector<uint32_t> kept(std::size_t(tiles.NrTiles()), 0);
    for (int32_t row = dab.Top >> ZTKTileShift; row <= (dab.Bottom - 1) >> ZTKTileShift; ++row)
      for (int32_t col = dab.Left >> ZTKTileShift; col <= (dab.Right - 1) >> ZTKTileShift; ++col)
        kept[std::size_t(row * tiles.NrTileCols() + col)] = 1;
    EXPECT_EQ(locks(), kept);
    for (int32_t y = dab.Top; y < dab.Bottom; ++y)
      std::fill_n(expected.begin() + (std::ptrdiff_t(y) * 200 + dab.Left) * 4, dab.Width() * 4, uint8_t(0x7F));
  }
  Renderer->Finish();
  EXPECT_EQ(locks(), std::vector<uint32_t>(std::size_t(tiles.NrTiles()), 0));
  EXPECT_TRUE(ReadAll(layer->Pixel()) == expected);
  const TPaintCoreBuffer saved = Undo.ReadPixelData({0, 0, 200, 200});
  ASSERT_EQ(saved.Size(), before.size());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), saved.Data()));
}

// A method whose bands are bound to each dab, so that its large dabs go to the dab queue:
// each band waits until Released, fills its rows with the Value of its dab and, when told to,
// raises in the band that holds layer row RaiseAt.
class TQueuedBandMethod : public TPaintCoreBrushMethod {
public:
  TQueuedBandMethod() {
    FBandProc = [](TPaintCoreBuffer&, TPaintCoreRendererContext&, int32_t, int32_t) {};
  }
  TPaintCoreMethod ID() const override { return 0; }
  TPaintCoreRendererBandProc DabBand() override {
    return [this, value = Value, raiseAt = RaiseAt](TPaintCoreBuffer&, TPaintCoreRendererContext& context,
                                                    int32_t first, int32_t last) {
      while (!Released.load()) std::this_thread::yield();
      TPaintCoreBuffer& pixels = context.Pixel();
      std::fill(pixels.Pixel(0, first), pixels.Pixel(0, last), value);
      const TRect& b = context.Bounds();
      Ran.fetch_add(1);
      if (b.Top + first <= raiseAt && raiseAt < b.Top + last) throw std::runtime_error("band failed");
    };
  }
  uint8_t Value = 0x7F;
  int32_t RaiseAt = -1;
  std::atomic<bool> Released{true};
  // Bands run so far.
  std::atomic<int32_t> Ran{0};
};

// Whether every byte of the dab's square (left, top, side) of a 200-pixel RGBA8 layer is value.
bool SquareIs(const std::vector<uint8_t>& pixels, int32_t left, int32_t top, int32_t side, uint8_t value) {
  for (int32_t y = top; y < top + side; ++y) {
    const auto at = pixels.begin() + (std::ptrdiff_t(y) * 200 + left) * 4;
    if (!std::all_of(at, at + side * 4, [value](uint8_t b) { return b == value; })) return false;
  }
  return true;
}

// A dab whose bands are bound to it goes to the dab queue: the call returns, with the repaint
// asked, before the helpers paint it; a reader of the pixels waits until they have, so that
// it never sees the dab half painted; a dab painted whole afterwards lands on top of it.
TEST_F(PaintCoreRendererTest, AQueuedDabIsPaintedAfterTheCallWithReadersHeldOff) {
  PaintCoreDabWalk::QueueMembers = 2;
  TQueuedBandMethod method;
  TPixelLayer* layer = Start(TPaintCoreImpastoDrawTo::Color, false, 200, &method);
  ASSERT_TRUE(Renderer->Queues());
  method.Released = false;
  const TPaintCoreBuffer source = TPaintCoreBuffer::Create(150, 150, TZTKColorFormat::Gray16);
  TPaintCoreBuffer mask;
  TPaintCoreMaskRows rows;
  rows.PlanShift(source.View(), 0, 0, mask);
  Renderer->RenderMaskRows(2, rows, mask, TPaintCorePaintPoint{100, 100});
  ASSERT_EQ(Repaints.size(), 1u);
  EXPECT_EQ(Repaints[0].Area, (TRect{25, 25, 175, 175}));
  std::atomic<bool> read{false};
  std::vector<uint8_t> seen;
  std::thread reader([&] {
    const auto pixels = TZTKPixelsLock::Read();
    seen = ReadAll(layer->Pixel());
    read = true;
  });
  while (!TZTKPixelsLock::Waited()) std::this_thread::yield();
  EXPECT_FALSE(read.load());
  method.Released = true;
  reader.join();
  EXPECT_TRUE(SquareIs(seen, 25, 25, 150, 0x7F));
  // A small dab painted at once, over the middle of the queued one.
  TPaintCoreBuffer small = TPaintCoreBuffer::Create(10, 10, TZTKColorFormat::Gray16);
  Renderer->RenderMask(2, small, TPaintCorePaintPoint{100, 100},
                       [](TPaintCoreBuffer&, TPaintCoreRendererContext& context) { context.Pixel().Fill(0x20); },
                       nullptr);
  const std::vector<uint8_t> after = ReadAll(layer->Pixel());
  EXPECT_TRUE(SquareIs(after, 95, 95, 10, 0x20));
  EXPECT_TRUE(SquareIs(after, 25, 25, 70, 0x7F));
}

// A queued band that raises: the error reaches the next Settle, once; the pixels lock is
// free again, and the next queued dab paints.
TEST_F(PaintCoreRendererTest, AQueuedBandsErrorReachesTheNextSettleOnce) {
  PaintCoreDabWalk::QueueMembers = 2;
  TQueuedBandMethod method;
  method.RaiseAt = 100;
  TPixelLayer* layer = Start(TPaintCoreImpastoDrawTo::Color, false, 200, &method);
  const TPaintCoreBuffer source = TPaintCoreBuffer::Create(150, 150, TZTKColorFormat::Gray16);
  TPaintCoreBuffer mask;
  TPaintCoreMaskRows rows;
  rows.PlanShift(source.View(), 0, 0, mask);
  Renderer->RenderMaskRows(2, rows, mask, TPaintCorePaintPoint{100, 100});
  EXPECT_THROW(Renderer->Settle(), std::runtime_error);
  EXPECT_NO_THROW(Renderer->Settle());
  { const auto pixels = TZTKPixelsLock::Read(); }
  method.RaiseAt = -1;
  method.Value = 0x30;
  Renderer->RenderMaskRows(2, rows, mask, TPaintCorePaintPoint{100, 100});
  Renderer->Settle();
  EXPECT_TRUE(SquareIs(ReadAll(layer->Pixel()), 25, 25, 150, 0x30));
}

// The helpers may run every band of a queued dab, and the last of them end the run, before
// the stroke's thread settles: the error of a band is still reported there, once.
TEST_F(PaintCoreRendererTest, AQueuedBandsErrorIsReportedAfterTheHelpersFinished) {
  if (TPaintCoreDabQueue::Members() == 0) GTEST_SKIP() << "the pool gives no helper";
  PaintCoreDabWalk::QueueMembers = 2;
  TQueuedBandMethod method;
  method.RaiseAt = 100;
  Start(TPaintCoreImpastoDrawTo::Color, false, 200, &method);
  const TPaintCoreBuffer source = TPaintCoreBuffer::Create(150, 150, TZTKColorFormat::Gray16);
  TPaintCoreBuffer mask;
  TPaintCoreMaskRows rows;
  rows.PlanShift(source.View(), 0, 0, mask);
  Renderer->RenderMaskRows(2, rows, mask, TPaintCorePaintPoint{100, 100});
  // Only the helpers run the dab's blocks meanwhile; once one has begun, a reader gets in
  // when the run has ended.
  const auto start = std::chrono::steady_clock::now();
  while (method.Ran.load() == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  ASSERT_GT(method.Ran.load(), 0);
  { const auto pixels = TZTKPixelsLock::Read(); }
  EXPECT_THROW(Renderer->Settle(), std::runtime_error);
  EXPECT_NO_THROW(Renderer->Settle());
}

// A method that reads its pixels itself and also has a band procedure: the whole-dab
// procedure fills a strip it reads; the band procedure only counts its bands.
class TOnDemandBandMethod : public TPaintCoreBrushMethod {
public:
  static constexpr TRect Strip{90, 90, 110, 95};
  TOnDemandBandMethod() {
    FPaintProc = [](TPaintCoreBuffer&, TPaintCoreRendererContext& context) {
      context.ReadPixel(Strip);
      context.Pixel().Fill(0x7F);
    };
    FBandProc = [this](TPaintCoreBuffer&, TPaintCoreRendererContext&, int32_t, int32_t) { ++Bands; };
  }
  TPaintCoreMethod ID() const override { return 0; }
  bool ReadsPixelsOnDemand() const override { return true; }
  std::atomic<int> Bands{0};
};

// A large dab of a method that reads its pixels itself takes the whole-dab route: the bands
// would read and write every row, and only the part the method read is saved and written.
TEST_F(PaintCoreRendererTest, PixelsOnDemandKeepALargeDabOffTheBands) {
  TOnDemandBandMethod method;
  TPixelLayer* layer = Start(TPaintCoreImpastoDrawTo::Color, false, 200, &method);
  std::vector<uint8_t> expected = ReadAll(layer->Pixel());
  const TPaintCoreBuffer source = TPaintCoreBuffer::Create(150, 150, TZTKColorFormat::Gray16);
  TPaintCoreBuffer mask;
  TPaintCoreMaskRows rows;
  rows.PlanShift(source.View(), 0, 0, mask);
  ASSERT_TRUE(PaintCoreDabWalk::OnThePool(150, 150));
  Renderer->RenderMaskRows(2, rows, mask, TPaintCorePaintPoint{100, 100});
  EXPECT_EQ(method.Bands, 0);
  EXPECT_EQ(Undo.Extents(), TOnDemandBandMethod::Strip);
  const TRect& strip = TOnDemandBandMethod::Strip;
  for (int32_t y = strip.Top; y < strip.Bottom; ++y)
    std::fill_n(expected.begin() + (y * 200 + strip.Left) * 4, strip.Width() * 4, uint8_t(0x7F));
  EXPECT_EQ(ReadAll(layer->Pixel()), expected);
  ASSERT_EQ(Repaints.size(), 1u);
  EXPECT_EQ(Repaints[0].Area, (TRect{25, 25, 175, 175}));
}

// A method that paints each pixel of its rows from its old value, its mask value, its place on
// the layer and its selection value, alike in whole dabs and in bands: a band that reads any
// of them from another row than the whole dab does paints other pixels.
class TMixingBandMethod : public TPaintCoreBrushMethod {
public:
  TMixingBandMethod() {
    FPaintProc = [](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
      Mix(mask, context, 0, static_cast<int32_t>(context.Bounds().Height()));
    };
    FBandProc = &Mix;
  }
  TPaintCoreMethod ID() const override { return 0; }

  static void Mix(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, int32_t first, int32_t last) {
    const TRect& b = context.Bounds();
    const TPoint o = context.Offset();
    TPaintCoreBuffer& pixels = context.Pixel();
    const TPaintCoreBuffer& selection = context.Selection();
    for (int32_t r = first; r < last; ++r)
      for (int32_t c = 0; c < static_cast<int32_t>(b.Width()); ++c) {
        uint16_t m;
        std::memcpy(&m, mask.Pixel(o.X + c, o.Y + r), sizeof(m));
        const int32_t s = selection.IsEmpty() ? 0 : selection.Pixel(c, r)[0] + selection.Pixel(c, r)[selection.Bpp() - 1];
        uint8_t* p = pixels.Pixel(c, r);
        for (int32_t k = 0; k < pixels.Bpp(); ++k)
          p[k] = uint8_t(p[k] * 3 + (m >> (k % 2 * 8)) + (b.Left + c) * 5 + (b.Top + r) * 11 + s + k);
      }
  }
};

// Large dabs made and painted in bands, each band in buffers shaped to it with mask rows of
// its own, against the same dabs made whole and painted by the whole-dab procedure: over dab
// sizes and places that cut the bands at many heights, dabs partly off every edge of the layer,
// taller than it and wholly off it, with and without a selection, and masks copied, shifted by
// fractions of a pixel, or scaled with the scaled form kept, which stays whole.
TEST_F(PaintCoreRendererTest, BandsInBuffersOfTheirOwnPaintWhatTheWholeDabPaints) {
  TMixingBandMethod method;
  constexpr int32_t side = 200;
  TPixelLayer* layer = Start(TPaintCoreImpastoDrawTo::Color, false, side, &method);
  PaintCoreDabWalk::PassBandPixels = PaintCoreDabWalk::ParallelPixels;
  const auto noise = [&] {
    std::vector<uint8_t> data(std::size_t(side) * side * std::size_t(layer->Pixel().Bpp()));
    uint32_t seed = 5;
    for (uint8_t& b : data) b = uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
    layer->Pixel().TileManager()->WriteTileData(0, 0, side - 1, side - 1, data.data(), side * layer->Pixel().Bpp());
  };
  // Scaled masks are planned against a stroke of size 100.
  TPaintCoreRandom random;
  TPaintCorePaintData planData{random};
  TPaintCorePaintSettings planSettings;
  planSettings.BrushSettings.Size_Size = 100;
  planData.Setup(planSettings, nullptr, TPaintCoreQuality::Linear, {TPaintCoreFeature::Size});
  struct TCase {
    int32_t X, Y, W, H;
    float Fx, Fy;
    // The working size, 0 for a mask that is not scaled.
    uint16_t Size;
  };
  const TCase cases[] = {
      {100, 100, 150, 150, 0, 0, 0},     {97, 113, 131, 77, 0.3f, 0.6f, 0},   {20, 150, 120, 90, 0.5f, 0, 0},
      {150, -10, 100, 71, 0, 0.25f, 0},  {190, 185, 90, 110, 0.7f, 0.7f, 0},  {100, 100, 64, 300, 0, 0.4f, 0},
      {150, -10, 90, 80, 0.2f, 0.6f, 130}, {60, 190, 120, 100, 0.5f, 0.5f, 170}, {100, 100, 200, 180, 0, 0, 70},
      {-300, 50, 100, 100, 0.1f, 0.1f, 150},
  };
  for (const bool selection : {false, true}) {
    if (selection) Doc->Selection().CreateMask({15, 47, 170, 181}, 21000);
    for (const TCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.X << ',' << c.Y << ' ' << c.W << 'x' << c.H << " size " << c.Size
                                      << " selection " << selection);
      TPaintCoreBuffer source = TPaintCoreBuffer::Create(c.W, c.H, TZTKColorFormat::Gray16);
      for (int32_t y = 0; y < c.H; ++y)
        for (int32_t x = 0; x < c.W; ++x) {
          const auto v = uint16_t((x * 31 + y * 97) & 0x7FFF);
          std::memcpy(source.Pixel(x, y), &v, sizeof(v));
        }
      planData.BrushSettings().Size_Size = c.Size;
      const auto plan = [&](TPaintCoreMaskRows& rows, TPaintCoreBuffer& mask, TPaintCoreBuffer& form) {
        if (c.Size == 0) rows.PlanShift(source.View(), c.Fx, c.Fy, mask);
        else rows.PlanRotateScaleShift(source.View(), planData, c.Fx, c.Fy, mask, &form);
        ASSERT_EQ(rows.Kept(), c.Size != 0);
      };
      noise();
      TPaintCoreBuffer whole, wholeForm;
      TPaintCoreMaskRows wholeRows;
      plan(wholeRows, whole, wholeForm);
      wholeRows.AllRows();
      Renderer->RenderMask(2, whole, TPaintCorePaintPoint{c.X, c.Y});
      const std::vector<uint8_t> expected = ReadAll(layer->Pixel());
      // On the pool, and one band after the other on this thread.
      for (const TZTKParallelMode mode : {TZTKParallelMode::MultiThreaded, TZTKParallelMode::SingleThreaded}) {
        SCOPED_TRACE(mode == TZTKParallelMode::MultiThreaded ? "pool" : "one thread");
        PaintCoreDabWalk::ParallelMode = mode;
        noise();
        TPaintCoreBuffer mask, form;
        TPaintCoreMaskRows rows;
        plan(rows, mask, form);
        ASSERT_TRUE(mode == TZTKParallelMode::MultiThreaded
                        ? PaintCoreDabWalk::OnThePool(mask.Width(), mask.Height())
                        : PaintCoreDabWalk::PassBandRows(mask.Width(), mask.Height(), 1) < mask.Height());
        Renderer->RenderMaskRows(2, rows, mask, TPaintCorePaintPoint{c.X, c.Y});
        EXPECT_TRUE(ReadAll(layer->Pixel()) == expected);
        if (c.Size != 0) {
          ASSERT_EQ(form.Size(), wholeForm.Size());
          EXPECT_EQ(std::memcmp(form.Data(), wholeForm.Data(), form.Size()), 0);
        }
      }
      PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
    }
  }
  PaintCoreDabWalk::PassBandPixels = 0;
}

// Strokes of large dabs on the pool, where every dab is made, read, painted and written back
// in bands of rows in one pass, against the same strokes on one thread, where every dab is
// made and painted whole: over sizes, formats, opacities, categories, sub-pixel shifts and
// selections, with dabs cut by every edge of the layer; each stroke undoes exactly.
class PaintCoreDabBandsTest : public TPaintCoreStrokeTest {
protected:
  struct TCase {
    TZTKColorFormat Format;
    uint16_t Size;
    uint8_t Opacity;
    TPaintCoreCategory Category;
    bool AntiAlias, Selection;
    bool RandomGrain = false;
  };
  static constexpr int32_t Side = 240;

  void TearDown() override {
    PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
    PaintCoreDabWalk::QueueMembers = 0;
    TPaintCoreStrokeTest::TearDown();
  }
  static uint32_t Next(uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  }
  TPixelLayer* NoisyLayer(const TCase& c) {
    TPixelLayer* layer = FilledLayer(c.Format, std::vector<uint8_t>(std::size_t(BytesPerPixel(c.Format)), 0), Side);
    std::vector<uint8_t> data(std::size_t(Side) * Side * BytesPerPixel(c.Format));
    uint32_t seed = 11;
    for (uint8_t& b : data) b = uint8_t(Next(seed));
    if (c.Format == TZTKColorFormat::RGB16 || c.Format == TZTKColorFormat::RGBA16)
      for (std::size_t i = 1; i < data.size(); i += 2) data[i] &= 0x7F;
    layer->Pixel().TileManager()->WriteTileData(0, 0, Side - 1, Side - 1, data.data(), Side * BytesPerPixel(c.Format));
    if (c.Selection) Doc->Selection().CreateMask(TRect{15, 40, 200, 230}, 21000);
    return layer;
  }
  TPaintCorePaintSettings CaseBrush(const TCase& c) {
    TPaintCorePaintSettings settings = Brush(0, c.Category, c.Size);
    settings.Document = Doc.get();
    settings.ForegroundColor = {30, 200, 120};
    settings.PaperData = Paper(140);
    settings.BrushSettings.Grain_Grain = 45;
    settings.BrushSettings.Opacity_Opacity = c.Opacity;
    settings.BrushSettings.General_AntiAlias = c.AntiAlias ? 1 : 0;
    settings.BrushSettings.Size_Controller = TPaintCoreInputController::Pressure;
    settings.BrushSettings.Grain_Randomize = c.RandomGrain ? 1 : 0;
    return settings;
  }
  // The least pixels of a dab painted in bands for Paint: every dab large enough for the
  // pool, or none, so that one thread paints every dab whole.
  static constexpr int64_t Cut = PaintCoreDabWalk::ParallelPixels;
  static constexpr int64_t Whole = INT64_MAX;
  // A stroke from beyond the top left corner to beyond the bottom right one, the pressure
  // and so the dabs' size changing on the way; answers the layer's pixels after it.
  std::vector<uint8_t> Paint(const TCase& c, TZTKParallelMode mode, int64_t bandPixels = Cut,
                             const std::vector<TPaintCorePaintInput>& points = {
                                 At(-20.4, 10.7, 0.5), At(120.3, 130.2, 1.0), At(250.6, 200.1, 0.7),
                                 At(150.2, 250.9, 0.9)}) {
    PaintCoreDabWalk::ParallelMode = mode;
    PaintCoreDabWalk::PassBandPixels = bandPixels;
    TPixelLayer* layer = NoisyLayer(c);
    const std::vector<uint8_t> before = ReadAll(layer->Pixel());
    EXPECT_TRUE(Stroke(CaseBrush(c), points));
    EXPECT_TRUE(Errors.isEmpty());
    const std::vector<uint8_t> after = ReadAll(layer->Pixel());
    EXPECT_NE(after, before);
    ExpectUndoRedo(layer, before, after);
    return after;
  }
};

TEST_F(PaintCoreDabBandsTest, ThePoolPaintsWhatOneThreadPaints) {
  using enum TZTKColorFormat;
  const TCase cases[] = {
      {RGBA8, 100, 100, 1, true, false}, {RGBA8, 230, 45, 0, true, true},   {RGBA8, 70, 100, 3, false, false},
      {RGBA16, 180, 100, 1, true, true}, {RGBA16, 100, 60, 5, true, false}, {RGB8, 150, 100, 4, true, true},
      {RGB8, 90, 30, 2, false, false},   {RGB16, 200, 80, 1, true, false},  {RGB16, 120, 100, 0, false, true},
      {RGBA8, 120, 80, 3, true, false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << int(c.Format) << ", size " << c.Size << ", opacity "
                                    << int(c.Opacity) << ", category " << int(c.Category) << ", anti-alias "
                                    << c.AntiAlias << ", selection " << c.Selection);
    const std::vector<uint8_t> one = Paint(c, TZTKParallelMode::SingleThreaded, Whole);
    EXPECT_TRUE(Paint(c, TZTKParallelMode::MultiThreaded) == one);
    // Through the dab queue, whatever the machine's processors: with helpers, and with one
    // that the stroke's thread joins while it waits.
    for (const int32_t members : {3, 1}) {
      PaintCoreDabWalk::QueueMembers = members;
      EXPECT_TRUE(Paint(c, TZTKParallelMode::MultiThreaded) == one) << members << " members";
    }
    PaintCoreDabWalk::QueueMembers = 0;
    // And the bands one after the other on one thread.
    EXPECT_TRUE(Paint(c, TZTKParallelMode::SingleThreaded) == one);
  }
}

// The dab bands on the pool while another thread reads the layer as the canvas view does,
// under the pixels lock: no data race, and the pixels those of one thread.
class PaintCoreDabBandsThreads : public PaintCoreDabBandsTest {};

// Queued dabs make the scaled forms of their sizes in their blocks, and later dabs of a size
// shift its form once it is made. A stroke of more dabs than the queue holds, so that the
// stroke's thread completes the first dabs itself and their forms are made while it goes on:
// sizes met first by a dab cut by the top edge, whose blocks make only some rows of its form,
// and by dabs wholly on the layer, met again while the dabs that make their forms are in
// flight and long after, and at the bottom edge.
TEST_F(PaintCoreDabBandsThreads, QueuedDabsShareTheFormsTheyMake) {
  using enum TZTKColorFormat;
  std::vector<TPaintCorePaintInput> points{At(20.5, -30.3, 0.6)};
  for (int32_t pass = 0; pass < 4; ++pass) {
    const double pressure = pass < 2 ? 0.6 : 0.9, y = 60.4 + pass * 40;
    points.push_back(At(20.2, y, pressure));
    points.push_back(At(220.7, y, pressure));
  }
  points.push_back(At(20.3, 120.6, 0.6));
  points.push_back(At(120.1, 265.2, 0.6));
  for (const TCase& c : {TCase{RGBA8, 120, 80, 1, true, false}, TCase{RGBA16, 150, 100, 3, false, true}}) {
    SCOPED_TRACE(testing::Message() << "format " << int(c.Format));
    const std::vector<uint8_t> one = Paint(c, TZTKParallelMode::SingleThreaded, Whole, points);
    for (const int32_t members : {3, 1}) {
      PaintCoreDabWalk::QueueMembers = members;
      EXPECT_TRUE(Paint(c, TZTKParallelMode::MultiThreaded, Cut, points) == one) << members << " members";
    }
    PaintCoreDabWalk::QueueMembers = 0;
  }
}

// Strokes one after the other, each dab's bands on the helpers that stay awake from dab to
// dab and are called again for the next stroke, the strokes' dabs overlapping: the pixels
// those of one thread.
TEST_F(PaintCoreDabBandsThreads, StrokesOneAfterAnotherPaintWhatOneThreadPaints) {
  using enum TZTKColorFormat;
  for (const TCase& c : {TCase{RGBA8, 110, 70, 1, true, true}, TCase{RGBA16, 90, 100, 3, false, false}}) {
    SCOPED_TRACE(testing::Message() << "format " << int(c.Format));
    const auto strokes = [&](TZTKParallelMode mode) {
      PaintCoreDabWalk::ParallelMode = mode;
      PaintCoreDabWalk::PassBandPixels = mode == TZTKParallelMode::SingleThreaded ? Whole : Cut;
      TPixelLayer* layer = NoisyLayer(c);
      for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Stroke(CaseBrush(c), {At(10.5 + i * 40, 20.2, 0.6), At(200.7, 60.3 + i * 50, 1.0)}));
      EXPECT_TRUE(Errors.isEmpty());
      return ReadAll(layer->Pixel());
    };
    const std::vector<uint8_t> one = strokes(TZTKParallelMode::SingleThreaded);
    EXPECT_TRUE(strokes(TZTKParallelMode::MultiThreaded) == one);
    PaintCoreDabWalk::QueueMembers = 3;
    EXPECT_TRUE(strokes(TZTKParallelMode::MultiThreaded) == one);
    PaintCoreDabWalk::QueueMembers = 0;
  }
}

TEST_F(PaintCoreDabBandsThreads, BandsPaintWhileTheViewReads) {
  const TCase c{TZTKColorFormat::RGBA8, 160, 80, 1, true, true};
  const std::vector<uint8_t> one = Paint(c, TZTKParallelMode::SingleThreaded, Whole);
  for (const int32_t queue : {0, 3}) {
    SCOPED_TRACE(queue);
    PaintCoreDabWalk::QueueMembers = queue;
    PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
    PaintCoreDabWalk::PassBandPixels = Cut;
    TPixelLayer* layer = NoisyLayer(c);
    std::atomic<bool> done{false};
    std::thread view([&] {
      while (!done.load()) {
        const auto pixels = TZTKPixelsLock::Read();
        EXPECT_EQ(ReadAll(layer->Pixel()).size(), one.size());
      }
    });
    EXPECT_TRUE(Stroke(CaseBrush(c), {At(-20.4, 10.7, 0.5), At(120.3, 130.2, 1.0), At(250.6, 200.1, 0.7),
                                      At(150.2, 250.9, 0.9)}));
    done = true;
    view.join();
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_TRUE(ReadAll(layer->Pixel()) == one);
  }
}

}  // namespace
