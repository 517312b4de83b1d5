/*
 * Renders shapes into a small document and checks the pixels, the layer list, the history entry
 * and the recorded event that come out of one request. A request is first tested for size,
 * position, target layer and memory; a refusal must leave layers, events and history as they were.
 * An accepted request draws a coverage mask, merges the colour into an existing or a new layer and
 * records itself. The executor tests take such recorded items, or streams of them, and run them
 * again on the active document.
 */
#include "tools/Velmira.Tools.Shape.Renderer.h"

#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Factory.h"
#include "presets/Velmira.CustomShapeLibrary.VSHWriter.h"
#include "presets/Velmira.CustomShapeLibrary.h"
#include "tests/tools/Velmira.Tools.Fill.TestKit.h"
#include "tests/tools/selection/Velmira.Tools.Selection.TestKit.h"
#include "tools/Velmira.Tools.Gradient.Iterator.Proc.h"
#include "tools/Velmira.Tools.Shape.EventsExecutor.h"
#include "tools/Velmira.Tools.Shape.EventsItem.h"
#include "tools/Velmira.Tools.Shape.Mask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace ShapeRendererTests {

using Shape = TShapeToolShape;

// The opacity test repeats these components in its source pixel, so a change here has to be made
// there too.
constexpr TColorRGB8 ShapeRed{0, 0, 200};

TVectorFigureGroup SquareFigures(float inset) {
  TVectorFigure figure;
  TVectorFigurePath path;
  path.Kind = TVectorFigurePathKind::Rect;
  path.P1 = {-1 + inset, -1 + inset};
  path.P2 = {1 - inset, 1 - inset};
  figure.AddPath(path);
  TVectorFigureGroup group;
  group.AddFigure(figure);
  return group;
}

// A 200 x 100 document with one transparent layer of its size, active.
class ShapeRenderer : public TFillTest {
protected:
  void SetUp() override {
    TFillTest::SetUp();
    RegisterShapeToolEventsItem();
    Document = Services.Documents->Open(1, 200, 100);
    Layer = &AddFillLayer(Data());
    // The library takes shapes as files only, under ids of its own.
    const QString file = Folder.filePath(QStringLiteral("shapes.vsh"));
    TCustomShapeVSHWriter::SaveToFile(file, {{QUuid::createUuid(), QStringLiteral("square"), SquareFigures(0)},
                                             {QUuid::createUuid(), QStringLiteral("inset"), SquareFigures(0.5f)}});
    // The new ids come back in the order of the file, which is what ties ids[0] to the full square
    // and ids[1] to the inset one.
    const std::vector<QUuid> ids = Shapes->AddItems(file);
    ASSERT_EQ(ids.size(), 2u);
    SquareShape = ids[0];
    InsetShape = ids[1];
    // The active shape is the one drawn when a request names an id the library lacks, so the
    // custom shape test depends on this choice.
    Shapes->SetActiveItem(SquareShape);
  }
  TDocumentData& Data() const { return *Document->Data(); }
  TShapeRenderRequest Request(Shape shape, TPoint pos, TSize size) const {
    TShapeRenderRequest request;
    // Looked up by id at each call, so the request still names this layer after others were added.
    request.LayerIndex = Data().Layer().IndexOf(Layer->ID());
    request.Pos = pos;
    request.Size = size;
    request.Shape = shape;
    request.Color = ShapeRed;
    return request;
  }
  // The layer's pixel at document point (x, y): the layer may have grown beyond the document.
  TColorRGBA8 At(int32_t x, int32_t y) const {
    // For a layer whose left edge is at -3, document x 0 is pixel 3 of its bitmap.
    const TRect bounds = Layer->Bounds();
    return Pixel8(*Layer, x - bounds.Left, y - bounds.Top);
  }
  // Writes to the bitmap directly: the history and the recorded events know nothing of it, and the
  // layer keeps its bounds.
  void ClearLayer() {
    TZTKBitmapHelper(Layer->Pixel()).FillRect(0, 0, Layer->Pixel().Width(), Layer->Pixel().Height(),
                                              TColorRGBA8{0, 0, 0, 0});
  }
  // Coverage as the layer's alpha at document point (x, y).
  uint8_t Alpha(int32_t x, int32_t y) const { return At(x, y).A; }

  // The document owns the layer, so the plain pointer below is good only while the document holds
  // that layer.
  std::shared_ptr<TViewDocument> Document;
  TPixelLayer* Layer = nullptr;
  QUuid SquareShape, InsetShape;
  std::shared_ptr<TCustomShapeLibrary> Shapes = std::make_shared<TCustomShapeLibrary>(
      std::make_shared<TStandardResources>(), Services.Messenger, std::make_shared<TStandInLocalization>(),
      TPresetFileFolders{Folder.filePath(QStringLiteral("ShapesStandard")), Folder.filePath(QStringLiteral("ShapesUser"))});
  // Declared after Shapes because it is constructed with the library.
  TShapeToolRenderer Renderer{Services.Documents, Check, Progress, Services.Localization, Services.Messenger, Shapes};
};

// A filled kind needs more than 3 pixels on both sides, with the sign of the size ignored. A line
// goes by its length: (2, 2) is 2.8 long and refused, (3, 3) is 4.2 and passes although neither
// side exceeds 3.
TEST_F(ShapeRenderer, TheSizeTestRefusesShapesOfThreePixelsAndLess) {
  const struct {
    Shape Kind;
    TSize Size;
    bool Valid;
  } cases[] = {{Shape::Rect, {3, 100}, false}, {Shape::Rect, {100, 3}, false}, {Shape::Rect, {4, 4}, true},
               {Shape::Ellipse, {-4, -4}, true}, {Shape::Line, {3, 0}, false},  {Shape::Line, {4, 0}, true},
               {Shape::Line, {0, -4}, true},     {Shape::Line, {2, 2}, false},  {Shape::Line, {3, 3}, true},
               {Shape::Polygon, {0, 0}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(TShapeToolRenderer::IsValid(&Data(), c.Kind, {50, 50}, c.Size, false), c.Valid)
        << int(c.Kind) << " " << c.Size.cx << "x" << c.Size.cy;
    // Render() has to agree with the static test, so a caller can ask IsValid() beforehand and
    // rely on the answer.
    EXPECT_EQ(Renderer.Render(1, Request(c.Kind, {50, 50}, c.Size)) == TToolResult::Ok, c.Valid);
  }
  EXPECT_FALSE(TShapeToolRenderer::IsValid(nullptr, Shape::Rect, {0, 0}, {10, 10}, false));
}

TEST_F(ShapeRenderer, AShapeOutsideTheDocumentOrBesideTheSelectionIsInvalid) {
  // Entirely outside: refused unless it goes into a new layer.
  EXPECT_EQ(Renderer.Render(1, Request(Shape::Rect, {300, 10}, {20, 20})), TToolResult::Invalid);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_TRUE(TShapeToolRenderer::IsValid(&Data(), Shape::Rect, {300, 10}, {20, 20}, true));
  // Beside the selection a line would come out inverted: nothing to draw, no layer of negative size.
  Data().Selection().CreateMask({10, 10, 40, 40}, ZTKChannel16Full);
  for (const bool newLayer : {false, true})
    for (const Shape kind : {Shape::Line, Shape::Rect}) {
      // The shape spans x 60 to 90 and the selection ends at 40, so a plain intersection would run
      // from 60 to 40, a width of -20.
      TShapeRenderRequest request = Request(kind, {60, 10}, {30, 30});
      request.NewLayer = newLayer;
      EXPECT_EQ(Renderer.Render(1, request), TToolResult::Invalid) << int(kind) << newLayer;
    }
  // Even with NewLayer set, the refusal comes before a layer is added.
  EXPECT_EQ(Data().Layer().Count(), 1);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Data().History().EntryIndex(), 0);
}

TEST_F(ShapeRenderer, ExtremeSizesAreIntersectedIn64Bits) {
  // Position plus size is 4294967294 when both are this value, which no longer fits in 32 bits.
  constexpr int32_t big = std::numeric_limits<int32_t>::max();
  const std::optional<TRect> r =
      TShapeToolRenderer::GetShapeRect(&Data(), {-big, -big}, {big, big}, true);
  ASSERT_TRUE(r.has_value());
  // The shape ends exactly at (0, 0) and only touches the document's corner. That gives an empty
  // rectangle and not nullopt, so callers must handle both.
  EXPECT_EQ(*r, (TRect{0, 0, 0, 0}));
  EXPECT_EQ(TShapeToolRenderer::GetShapeRect(&Data(), {big, big}, {big, big}, true), std::nullopt);
  // A negative size runs back from the position: x from 2147483647 to -1 and y from 2147483647 to
  // 0, which covers the document once clipped. The smallest int32_t has no positive counterpart in
  // 32 bits, so it cannot simply be negated.
  const std::optional<TRect> whole =
      TShapeToolRenderer::GetShapeRect(&Data(), {big, big}, {std::numeric_limits<int32_t>::min(), -big}, true);
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(*whole, (TRect{0, 0, 200, 100}));
  // Not clipped, a new layer that large is refused before anything changes.
  TShapeRenderRequest request = Request(Shape::Rect, {-big, -big}, {big, big});
  request.NewLayer = true;
  EXPECT_EQ(Renderer.Render(1, request), TToolResult::SizeUnsupported);
  EXPECT_EQ(Data().Layer().Count(), 1);
}

TEST_F(ShapeRenderer, TheTargetIsCheckedBeforeAnythingIsRecorded) {
  ASSERT_TRUE(Data().Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false,
                                     -1));
  TShapeRenderRequest request = Request(Shape::Rect, {10, 10}, {20, 20});
  // The text layer just added: it exists, but it is no pixel layer a shape can be drawn into.
  request.LayerIndex = Data().Layer().ActiveIndex();
  EXPECT_EQ(Renderer.Render(1, request), TToolResult::Invalid);
  request.LayerIndex = 7;
  EXPECT_EQ(Renderer.Render(1, request), TToolResult::Invalid);
  request.NewLayer = true;
  // An index past the list is accepted for a new layer further down, but one this far below zero
  // is not.
  request.LayerIndex = -2;
  EXPECT_EQ(Renderer.Render(1, request), TToolResult::Invalid);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Data().History().EntryIndex(), 0);
  EXPECT_EQ(Data().Layer().Count(), 2);
  // A new layer above an index past the list goes on top.
  request.LayerIndex = 7;
  EXPECT_EQ(Renderer.Render(1, request), TToolResult::Ok);
  EXPECT_EQ(Data().Layer().Count(), 3);
  // Two layers were there, so 7 is cut down to the top place, index 2.
  EXPECT_EQ(Data().Layer().ActiveIndex(), 2);
  EXPECT_EQ(Data().Events().Count(), 1);
  // Too little memory refuses too.
  Check->MemoryLimit = 1000;
  EXPECT_EQ(Renderer.Render(1, Request(Shape::Rect, {10, 10}, {20, 20})), TToolResult::NotEnoughMemory);
  EXPECT_EQ(Data().Events().Count(), 1);
}

TEST_F(ShapeRenderer, OpacityScalesTheMergeAndTheEntryAndEventAreRecorded) {
  TShapeRenderRequest request = Request(Shape::Rect, {10, 10}, {40, 30});
  // 50 percent of 255 is 127.5, cut to the 127 used as merge alpha below.
  request.Opacity = 50;
  ASSERT_EQ(Renderer.Render(1, request), TToolResult::Ok);
  // The layer's own merge with alpha 127, onto a transparent pixel.
  TColorRGBA8 expected{0, 0, 0, 0};
  const TColorRGBA8 source{0, 0, 200, 255};
  // The expected pixel comes from the same merge procedure the layer uses, so the test holds
  // whatever rounding that procedure has.
  SelectFillMergeProc(Layer)(&source, &expected, 127, nullptr);
  EXPECT_EQ(At(30, 20), expected);
  // The rectangle covers (10, 10) to (50, 40); this point and the next lie outside it.
  EXPECT_EQ(Alpha(5, 5), 0);
  EXPECT_EQ(Alpha(60, 20), 0);
  EXPECT_TRUE(Data().Modified());
  THistoryEntry* entry = Data().History().Entries(Data().History().EntryIndex());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Caption(), QStringLiteral("Shape tool"));
  EXPECT_EQ(entry->Kind(), THistoryEntryKind::ShapeTool);
  ASSERT_EQ(Data().Events().Count(), 1);
  const auto* item = dynamic_cast<const TShapeToolEventsItem*>(Data().Events().GetItem(0).get());
  ASSERT_NE(item, nullptr);
  // The event keeps the percentage as requested, not the 127 derived from it, so a replay starts
  // from the same input.
  EXPECT_EQ(item->Request().Opacity, 50);
  EXPECT_EQ(item->Request().Size, (TSize{40, 30}));
  // Undo gives back the transparent layer.
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_EQ(Alpha(30, 20), 0);
  ASSERT_TRUE(Data().History().StepForward(options));
  // Stepping forward must bring back the exact merged pixel, not draw a second time over it.
  EXPECT_EQ(At(30, 20), expected);
}

TEST_F(ShapeRenderer, AFilledShapeKeepsItsExtentAndAnOutlineIsCentredOnTheBorder) {
  TShapeRenderRequest thin = Request(Shape::Rect, {50, 20}, {100, 60});
  // Without smoothing a pixel is either covered or not, which lets the checks below expect exactly
  // 255 or 0.
  thin.AntiAlias = false;
  ASSERT_EQ(Renderer.Render(1, thin), TToolResult::Ok);
  const std::vector<uint8_t> filled = LayerBytes(*Layer);
  ClearLayer();
  TShapeRenderRequest wide = thin;
  wide.LineWidth = 20;
  ASSERT_EQ(Renderer.Render(1, wide), TToolResult::Ok);
  // The line width has no effect on a filled shape; otherwise the second rectangle would be larger
  // by half the line on every side.
  EXPECT_EQ(LayerBytes(*Layer), filled);

  ClearLayer();
  wide.Fill = false;
  // The line of 20 covers x 40 to 60 around the left edge. Row 50 is used because the bands of the
  // top and bottom edges, y 10 to 30 and 70 to 90, do not reach it.
  ASSERT_EQ(Renderer.Render(1, wide), TToolResult::Ok);
  // The left edge at x = 50: ten pixels either side are covered, the inside and outside not.
  for (const int32_t x : {40, 45, 50, 59})
    EXPECT_EQ(Alpha(x, 50), 255) << x;
  for (const int32_t x : {38, 61, 100})
    EXPECT_EQ(Alpha(x, 50), 0) << x;
}

TEST_F(ShapeRenderer, AnEllipseOverAnOddWidthHasTheRadiusOfTheEvenOne) {
  const auto mask = [&](int32_t width) {
    TZTKBuffer buffer;
    buffer.SetSize(40, 40, TZTKColorFormat::Gray8);
    // Cleared so that bytes the drawing never touches are equal in the masks compared.
    std::memset(buffer.Bits(), 0, buffer.Size());
    TShapeDrawing drawing;
    drawing.Shape = Shape::Ellipse;
    DrawShape(buffer, {}, drawing, {10, 10, 10 + width, 30}, nullptr);
    return std::vector<uint8_t>(buffer.Bits(), buffer.Bits() + buffer.Size());
  };
  // Half the width is taken in whole numbers: 11 gives 5, the same as 10, while 12 gives 6.
  EXPECT_EQ(mask(11), mask(10));
  EXPECT_NE(mask(12), mask(10));
}

TEST_F(ShapeRenderer, TheMaskCoversOnlyTheShapesClipOnALargeLayer) {
  // Over 67 million pixels, so a mask as large as the layer would be costly for a shape of a few
  // pixels.
  Layer->Pixel().SetSize(8192, 8192, TZTKColorFormat::RGBA8);
  TShapeDrawing drawing;
  drawing.LineWidth = 10;
  const TShapeMask mask = BuildShapeMask(Data(), *Layer, drawing, {100, 100, 110, 100}, nullptr);
  // The rectangle grows by the full line width of 10 on each side, even where it has no height.
  // Its bottom of 110 passes the document's 100, so the area is not cut to the document.
  EXPECT_EQ(mask.Area, (TRect{90, 90, 120, 110}));
  ASSERT_NE(mask.Buffer, nullptr);
  EXPECT_EQ(mask.Buffer->Width(), 30);
  EXPECT_EQ(mask.Buffer->Height(), 20);
}

TEST_F(ShapeRenderer, ANewLayerHoldsTheShapeBeyondTheDocumentAndUndoRemovesIt) {
  // Must exist before the rendering, since the selection decides how large the new layer becomes.
  Data().Selection().CreateMask({0, 0, 150, 100}, ZTKChannel16Full);
  TShapeRenderRequest request = Request(Shape::Ellipse, {120, -30}, {60, 50});
  request.NewLayer = true;
  request.LineWidth = 3;
  ASSERT_EQ(Renderer.Render(1, request), TToolResult::Ok);
  ASSERT_EQ(Data().Layer().Count(), 2);
  TPixelLayer& created = *Data().Layer().Active();
  EXPECT_EQ(Data().Layer().ActiveIndex(), 1);
  EXPECT_EQ(created.Name(), QStringLiteral("Layer 2"));
  // (120, -30)-(180, 20) cut by the selection to (120, 0)-(150, 20), grown by 3: beyond the
  // document's top.
  EXPECT_EQ(created.Bounds(), (TRect{117, -3, 153, 23}));
  const auto* item = dynamic_cast<const TShapeToolEventsItem*>(Data().Events().GetItem(0).get());
  ASSERT_NE(item, nullptr);
  // The request named layer 0, the one below. What gets recorded is the index of the layer
  // created, and a replay counts from that.
  EXPECT_EQ(item->Request().LayerIndex, 1);
  EXPECT_TRUE(item->Request().NewLayer);
  // Copied now because undo takes the layer out of the document, after which the reference above
  // must not be used.
  const std::vector<uint8_t> drawn = LayerBytes(created);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_EQ(Data().Layer().Count(), 1);
  EXPECT_EQ(Data().Layer().Active(), Layer);
  ASSERT_TRUE(Data().History().StepForward(options));
  ASSERT_EQ(Data().Layer().Count(), 2);
  // Fetched again by index: redo has to restore name place, bounds and pixels without relying on
  // the earlier object.
  EXPECT_EQ(LayerBytes(*Data().Layer().GetLayer(1)), drawn);
  EXPECT_EQ(Data().Layer().GetLayer(1)->Bounds(), (TRect{117, -3, 153, 23}));
}

TEST_F(ShapeRenderer, ACustomShapeDrawsTheRecordedFiguresWhenTheLibraryHasThem) {
  TShapeRenderRequest request = Request(Shape::Custom, {0, 0}, {40, 40});
  request.AntiAlias = false;
  request.CustomShape = InsetShape;
  ASSERT_EQ(Renderer.Render(1, request), TToolResult::Ok);
  // The inset square covers the middle half only, though the full square is active.
  EXPECT_EQ(Alpha(20, 20), 255);
  EXPECT_EQ(Alpha(3, 3), 0);
  ClearLayer();
  // An id the library did not hand out. The active full square is drawn in its place, so (3, 3) is
  // now covered.
  request.CustomShape = QUuid(QStringLiteral("{00000000-0000-0000-0000-0000000000aa}"));
  ASSERT_EQ(Renderer.Render(1, request), TToolResult::Ok);
  EXPECT_EQ(Alpha(3, 3), 255);
}

TEST_F(ShapeRenderer, OddRecordedValuesDrawOrRefuseWithoutHarm) {
  struct TCase {
    Shape Kind;
    uint8_t Points, LineWidth, Radius;
    TSize Size;
    bool Fill;
  };
  // Values a stream can carry but no ordinary shape has: polygons of fewer than three points, a
  // line width of 0, a corner radius of 255 on a 4 x 4 rectangle and a shape kind of 200. Each has
  // to end in Ok, and the pixels are not looked at.
  const TCase cases[] = {{Shape::Polygon, 0, 1, 10, {20, 20}, true},   {Shape::Polygon, 1, 1, 10, {20, 20}, true},
                         {Shape::Polygon, 2, 1, 10, {20, 20}, true},   {Shape::Polygon, 255, 1, 10, {20, 20}, true},
                         {Shape::Rect, 3, 0, 10, {20, 20}, false},     {Shape::Line, 3, 0, 10, {20, 20}, true},
                         {Shape::RoundRect, 3, 1, 255, {4, 4}, true},  {Shape(200), 3, 1, 10, {20, 20}, true}};
  for (const TCase& c : cases) {
    TShapeRenderRequest request = Request(c.Kind, {10, 10}, c.Size);
    request.PolygonPoints = c.Points;
    request.LineWidth = c.LineWidth;
    request.CornerRadius = c.Radius;
    request.Fill = c.Fill;
    EXPECT_EQ(Renderer.Render(1, request), TToolResult::Ok) << int(c.Kind);
  }
  // An empty group draws nothing.
  TShapeToolRenderer bare{Services.Documents, Check, Progress, Services.Localization, Services.Messenger, nullptr};
  // The cases above painted into this layer, and leftovers could hide that the renderer without a
  // library draws nothing.
  ClearLayer();
  EXPECT_EQ(bare.Render(1, Request(Shape::Custom, {10, 10}, {50, 50})), TToolResult::Ok);
  EXPECT_EQ(Alpha(30, 30), 0);
}

TEST_F(ShapeRenderer, TheItemStreamsItsPropertiesInOrder) {
  // The plain numbers 3, 55, 7, 9 and 6 all differ, so two properties written in each other's
  // place would show. Negative parts are included because positions and sizes may have them.
  TShapeRenderRequest request = Request(Shape::Polygon, {-1, 2}, {30, -4});
  request.LayerIndex = 3;
  request.NewLayer = true;
  request.Opacity = 55;
  request.AntiAlias = false;
  request.LineWidth = 7;
  request.CornerRadius = 9;
  request.PolygonPoints = 6;
  request.CustomShape = QUuid(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
  request.Color = {1, 2, 3};
  const TShapeToolEventsItem item(request);
  TMemoryStream out;
  ASSERT_TRUE(item.SaveTo(&out));
  // Compares the complete stream, so adding, dropping or moving a property fails here. Recordings
  // already saved rely on this layout.
  EXPECT_EQ(out.Bytes().toHex(), QByteArray("0d000000"
                                            "00000103000000"
                                            "01001108000000ffffffff02000000"
                                            "020011080000001e000000fcffffff"
                                            "03000304000000"
                                            "04000301000000"
                                            "05000137000000"
                                            "06000300000000"
                                            "07000301000000"
                                            "08000107000000"
                                            "09000109000000"
                                            "0a000106000000"
                                            "0b001110000000"
                                            "33221100554477668899aabbccddeeff"
                                            "0c001103000000010203"));
  // 2009 is the number the shape item is registered under in SetUp(). The cast to a reference
  // further down throws if the factory made an item of another type.
  const auto loaded = CreateEventsItem(2009);
  ASSERT_NE(loaded, nullptr);
  TMemoryStream in(out.Bytes());
  ASSERT_TRUE(loaded->LoadFrom(&in));
  const TShapeRenderRequest back = dynamic_cast<const TShapeToolEventsItem&>(*loaded).Request();
  EXPECT_EQ(back.Pos, (TPoint{-1, 2}));
  EXPECT_EQ(back.Size, (TSize{30, -4}));
  EXPECT_EQ(back.Shape, Shape::Polygon);
  EXPECT_EQ(back.PolygonPoints, 6);
  EXPECT_EQ(back.CustomShape, request.CustomShape);
  EXPECT_EQ(back.Color, (TColorRGB8{1, 2, 3}));
}

TEST_F(ShapeRenderer, AnItemWithoutColourReplaysInBlack) {
  // LayerIndex 0, Pos (10, 10), Size (30, 30), Shape Rect; nothing else.
  const QByteArray stream = QByteArray::fromHex("04000000"
                                                "00000100000000"
                                                "010011080000000a0000000a000000"
                                                "020011080000001e0000001e000000"
                                                "03000301000000");
  // A shared_ptr because the executor takes the item in that form.
  const std::shared_ptr<TEventsItem> loaded = CreateEventsItem(2009);
  TMemoryStream in(stream);
  ASSERT_TRUE(loaded->LoadFrom(&in));
  TShapeToolEventsExecutor executor(Services.Documents, Check, Progress, Services.Localization, Services.Messenger,
                                    Shapes);
  EXPECT_TRUE(executor.CanExecute(*loaded));
  ASSERT_TRUE(executor.Execute(loaded));
  // Properties missing from the stream keep their defaults: black for the colour, and an opacity
  // that leaves the pixel fully opaque.
  EXPECT_EQ(At(20, 20), (TColorRGBA8{0, 0, 0, 255}));
  ASSERT_EQ(Data().Events().Count(), 1);
  const auto* recorded = dynamic_cast<const TShapeToolEventsItem*>(Data().Events().GetItem(0).get());
  ASSERT_NE(recorded, nullptr);
  // The replay records the missing shape id as null again and does not fill in the library's
  // active shape.
  EXPECT_TRUE(recorded->Request().CustomShape.isNull());
  // Without an active document nothing runs.
  Services.Documents->SetActive(NoDocumentID);
  EXPECT_FALSE(executor.Execute(loaded));
}

TEST_F(ShapeRenderer, ANewLayerReplayGoesAboveTheRecordedIndexNamedByTheTargetsCount) {
  TShapeRenderRequest request = Request(Shape::Rect, {10, 10}, {30, 30});
  request.NewLayer = true;
  ASSERT_EQ(Renderer.Render(1, request), TToolResult::Ok);
  const std::shared_ptr<TEventsItem> recorded = Data().Events().GetItem(0);
  // The replay lands in this document, not in the first, because the executor takes whichever is
  // active.
  const std::shared_ptr<TViewDocument> copy = Services.Documents->Open(2, 200, 100);
  for (int i = 0; i < 3; ++i)
    AddFillLayer(*copy->Data());
  TShapeToolEventsExecutor executor(Services.Documents, Check, Progress, Services.Localization, Services.Messenger,
                                    Shapes);
  ASSERT_TRUE(executor.Execute(recorded));
  TLayerAccess& layers = copy->Data()->Layer();
  ASSERT_EQ(layers.Count(), 4);
  // Recorded at index 1, the new layer; the replay puts its own above it.
  EXPECT_EQ(layers.ActiveIndex(), 2);
  // The name comes from the count in the target, three layers plus the new one. In the first
  // document the same request made the second layer.
  EXPECT_EQ(layers.Active()->Name(), QStringLiteral("Layer 4"));
  // Neither document has a selection and both have the same size, so the same request must give
  // the same bytes.
  EXPECT_EQ(LayerBytes(*layers.Active()), LayerBytes(*Data().Layer().GetLayer(1)));
}

}  // namespace ShapeRendererTests
