/*
 * Follows a dab through the renderer: its rectangle is clipped to the layer, pixels, selection and
 * impasto are read into a context, the paint procedures run, and the result is written back,
 * recorded for undo and reported for repainting. The fixture starts a real stroke and hands in
 * procedures that record what the context shows them. Paint data must be set up before undo, and
 * the renderer initialized before its own setup. Some cases drive the context directly, pairing
 * Initialize with Finalize for each dab.
 */
#include "paintcore/Core.PaintCore.Renderer.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/Core.PaintCore.Undo.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class PaintCoreRendererTest : public TPaintCoreTest {
protected:
  // The stroke's undo is committed and its paint data cleared while the document still stands,
  // before the base fixture takes its own part down.
  void TearDown() override {
    Undo.Commit();
    PaintData.Clear();
    TPaintCoreTest::TearDown();
  }
  // A 40 x 40 document with a layer of the same size, and a stroke on it.
  TPixelLayer* Start(TPaintCoreImpastoDrawTo drawTo = TPaintCoreImpastoDrawTo::Color, bool impasto = false) {
    // A case may call this more than once, each time with a new document and renderer; it must
    // then first commit the undo and clear the paint data of the stroke before.
    NewDocument(40, 40);
    TPixelLayer* layer = AddPixel(40, 40);
    if (impasto) layer->AddImpasto();
    TPaintCorePaintSettings settings = Settings();
    settings.BrushSettings.Impasto_DrawTo = drawTo;
    // Collects the repaint requests instead of drawing, so a case can check both their number and
    // their areas.
    settings.RepaintDocument = [this](TPaintCorePaintSettingsRepaintAxis axis, TRect& area) {
      Repaints.push_back({axis, area});
    };
    PaintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, {TPaintCoreFeature::Opacity});
    Undo.Setup(PaintData);
    Undo.Add();
    Registry.Register(&Undo);
    Renderer = std::make_unique<TPaintCoreRenderer>(Registry);
    Renderer->Initialize();
    Renderer->Setup({nullptr, nullptr, &PaintData});
    return layer;
  }
  // Renders a dab of w x h at (x, y), recording what the procedures see.
  void Dab(int32_t x, int32_t y, int32_t w, int32_t h) {
    // The mask has the full size of the dab even where the layer cuts it; the context's offset
    // tells a procedure where in the mask its pixels begin.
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
      // Copies the bytes, because the context's buffer serves the next dab again. Like the other
      // recorded fields, this keeps only what the last procedure saw.
      Selection.assign(context.Selection().Data(), context.Selection().Data() + context.Selection().Size());
    };
  }

  struct TRepaint {
    TPaintCorePaintSettingsRepaintAxis Axis;
    TRect Area;
  };
  TPaintCoreRegistry Registry;
  TPaintCoreUndo Undo;
  // Declared after the registry and the undo, so it is destroyed before them.
  std::unique_ptr<TPaintCoreRenderer> Renderer;
  std::vector<std::string> Calls;
  std::vector<TRepaint> Repaints;
  std::vector<uint8_t> Selection;
  TRect Bounds;
  TPoint Offset;
  bool ImpastoRead = false;
};

TEST_F(PaintCoreRendererTest, CutsTheDabOutOfTheLayer) {
  // The dab is centred by whole halves: at 10 with width 9 it runs from 10 - 4 = 6 to 15. At 3
  // with width 10 it would start at -2, so the bounds begin at 0 and the offset is 2. Clipping on
  // the right or bottom leaves the offset at 0, since the mask is still read from its first pixel.
  struct TCase {
    int32_t X, Y, W, H;
    TRect Bounds;
    TPoint Offset;
  };
  const TCase cases[] = {
      {10, 10, 9, 9, {6, 6, 15, 15}, {0, 0}},
      {3, 3, 10, 10, {0, 0, 8, 8}, {2, 2}},
      {38, 37, 8, 6, {34, 34, 40, 40}, {0, 0}},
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
  // After a dab the context is empty again; an axis or pixels left over would belong to a finished
  // dab.
  EXPECT_EQ(Renderer->Context()->Axis(), TPaintCoreRendererContext::NoAxis);
  EXPECT_TRUE(Renderer->Context()->Pixel().IsEmpty());
}

TEST_F(PaintCoreRendererTest, ADabOffTheLayerPaintsNothingButRepaints) {
  TPixelLayer* layer = Start();
  const auto before = ReadAll(layer->Pixel());
  // The dab would cover -54 to -45, wholly left of the layer.
  Dab(-50, 10, 9, 9);
  EXPECT_TRUE(Calls.empty());
  EXPECT_EQ(Repaints.size(), 1u);
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
  // Both forms mean that nothing was added: an empty rectangle, or one whose left edge still has
  // its starting maximum.
  EXPECT_TRUE(Undo.Extents().IsEmpty() || Undo.Extents().Left == INT32_MAX);
}

TEST_F(PaintCoreRendererTest, RunsTheProceduresTheDrawingTargetAsks) {
  struct TCase {
    TPaintCoreImpastoDrawTo DrawTo;
    std::vector<std::string> Calls;
    bool ImpastoRead;
  };
  // The layer has impasto in all three cases, so the drawing target alone decides whether depth is
  // read. With both targets the pixel procedure runs before the depth procedure.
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
  // A dab that misses the selection, here 8 to 13 against 30 to 40, still gets a buffer of full
  // size, so a procedure can index it without asking whether the selection was met.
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
  // The order matters: dabs wholly inside the selection come before ones that reach past it, so
  // values left from the earlier dab would show in the later one. The second runs from 27 to 33
  // and must read zeros for its first three columns and rows.
  const TCase cases[] = {{33, 33, 6, 6}, {30, 30, 6, 6}, {34, 34, 4, 4}, {31, 36, 6, 4}, {36, 36, 8, 8}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << ',' << c.Y);
    Dab(c.X, c.Y, c.W, c.H);
    const int32_t width = Bounds.Right - Bounds.Left;
    ASSERT_EQ(Selection.size(), std::size_t(width) * std::size_t(Bounds.Bottom - Bounds.Top) * bpp);
    for (std::size_t i = 0; i < Selection.size(); i += bpp) {
      const int32_t pixel = int32_t(i / bpp);
      // Only the left and top edges need testing, as the selection's other two edges are the
      // layer's own at 40.
      const bool inside = Bounds.Left + pixel % width >= 30 && Bounds.Top + pixel / width >= 30;
      // A pixel may take more than one byte, and a selected value such as 0x8000 has a zero byte
      // in it, so a pixel counts as set when any of its bytes is.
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
    // Paints before throwing, so the checks below can tell that the finished part reaches the
    // layer and its undo area while the exception still reaches the caller.
    context.Pixel().Fill(0x7F);
    throw std::runtime_error("paint failed");
  };
  EXPECT_THROW(Renderer->RenderMask(1, mask, TPaintCorePaintPoint{20, 20}, failing, nullptr), std::runtime_error);
  EXPECT_EQ(Read(layer->Pixel(), {18, 18, 22, 22}), std::vector<uint8_t>(4 * 4 * 4, 0x7F));
  EXPECT_EQ(Undo.Extents(), (TRect{18, 18, 22, 22}));
  ASSERT_EQ(Repaints.size(), 1u);
  EXPECT_EQ(Repaints[0].Area, (TRect{18, 18, 22, 22}));
  // A count of zero shows that the layer's update was closed despite the exception.
  EXPECT_EQ(layer->Pixel().UpdateCount(), 0);
}

// A procedure that reads its pixels itself gets only what it asks for, and only that part is
// saved for undo and written back; a dab it reads nothing of changes nothing.
TEST_F(PaintCoreRendererTest, PixelsOnDemandAreSavedAndWrittenBackOnlyWhereRead) {
  TPixelLayer* layer = Start();
  const std::vector<uint8_t> before = ReadAll(layer->Pixel());
  TPaintCoreRendererContext& context = *Renderer->Context();
  // The last argument asks for pixels on demand: the bounds are worked out, but no pixels are read
  // until ReadPixel is called.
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
  // Asks for pixels on demand just as above, but the whole area is there at once, without a call
  // to ReadPixel.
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
  // The empty mask and null procedures do not matter here, as the call must end on the missing
  // initialization.
  EXPECT_THROW(renderer.RenderMask(1, mask, {}, nullptr, nullptr), EInvalidOperation);
  renderer.Initialize();
  EXPECT_THROW(renderer.Initialize(), EInvalidOperation);
}

}  // namespace
