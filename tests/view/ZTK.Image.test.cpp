/*
 * Exercises TZTKCustomImage without ever showing it: the mapping between document and control, the
 * pending repaint area, the painted buffer and the rebuilds. Changes reach the screen in two
 * steps. Repaint, Invalidate and Rebuild record what is out of date, through the buffer's valid
 * flag, the merged repaint rectangle or the projection; the next render then brings the back
 * buffer up to date and empties that rectangle. The fixture owns the document, so a test binds it
 * to the view and unbinds it before it is replaced. Asynchronous tests wait for the queue to drain
 * before they read results.
 */
#include "view/ZTK.Image.h"

#include "core/Core.MainThread.h"
#include "engine/ZTK.Document.h"
#include "view/ZTK.BackBufferHelper.h"
#include "engine/ZTK.ImageProjection.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/view/ZTK.PatternLayer.h"
#include "tests/view/ZTK.TestApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>
#include <QThread>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

using enum TZTKImageRebuildOption;

// A view of a document in a sized control, ready to paint under the offscreen platform.
class ZTKImage : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    TestApplication();
    FView = std::make_unique<TZTKCustomImage>();
    FView->resize(100, 80);
  }
  // The view goes first because it may still be bound to the document, and both go before the
  // engine is torn down.
  void TearDown() override {
    FView.reset();
    FDocument.reset();
    TEngineTest::TearDown();
  }

  // The previous document is destroyed here, so a view still bound to it has to be unbound before
  // a second call.
  TZTKDocument& MakeDocument(int32_t width, int32_t height) {
    FDocument = std::make_unique<TZTKDocument>(nullptr, width, height, 72, TZTKColorMode::RGB8);
    return *FDocument;
  }
  // Paints the control as a paint event does and answers the back buffer.
  TZTKBackBuffer& Paint() {
    QImage screen(FView->size(), QImage::Format_ARGB32_Premultiplied);
    FView->render(&screen);
    return *FView->Buffer();
  }
  uint32_t PixelAt(int32_t x, int32_t y) { return TZTKBackBufferHelper(*FView->Buffer()).GetPixel(x, y); }

  std::unique_ptr<TZTKDocument> FDocument;
  std::unique_ptr<TZTKCustomImage> FView;
};

uint32_t Word(const TColorRGBA8& color) {
  // Gives 0xAARRGGBB, the layout GetPixel answers: A = 0xFF, R = 0x10, G = 0x20, B = 0x30 become
  // 0xFF102030. Alpha is widened before its shift, so a value of 0xFF does not land in the sign
  // bit of an int.
  return uint32_t(color.A) << 24 | uint32_t(color.R) << 16 | uint32_t(color.G) << 8 | color.B;
}

}  // namespace

// Scale and view state
// ====================

TEST_F(ZTKImage, ScaleHasAFloorAndAnUnchangedScaleFiresNothing) {
  int scaleChanges = 0, changes = 0;
  FView->OnScaleChange = [&](TZTKCustomImage&) { ++scaleChanges; };
  FView->OnChange = [&](TZTKCustomImage&) { ++changes; };
  // The floor is applied before the comparison: 0 becomes 0.001, so the later request for 0.001
  // counts as no change. The four changes are 0.001, 1, 0.99 and 4.
  FView->SetScale(0);
  EXPECT_FLOAT_EQ(FView->Scale(), 0.001f);
  EXPECT_FALSE(FView->StretchTruncate());
  FView->SetScale(0.001f);
  EXPECT_EQ(scaleChanges, 1);
  EXPECT_EQ(changes, 1);
  FView->SetScale(1.0f);
  EXPECT_TRUE(FView->StretchTruncate());
  FView->SetScale(0.99f);
  EXPECT_FALSE(FView->StretchTruncate());
  FView->SetScale(4.0f);
  EXPECT_TRUE(FView->StretchTruncate());
  EXPECT_EQ(scaleChanges, 4);
}

TEST_F(ZTKImage, SquaresSizesGiveTheirShifts) {
  const std::pair<TZTKImageSquaresSize, int32_t> cases[] = {{TZTKImageSquaresSize::None, 0},
                                                            {TZTKImageSquaresSize::Small, 2},
                                                            {TZTKImageSquaresSize::Large, 4},
                                                            {TZTKImageSquaresSize::Medium, 3}};
  EXPECT_EQ(FView->SquaresCheckSize(), 3);
  for (const auto& [size, shift] : cases) {
    FView->SetSquaresSize(size);
    EXPECT_EQ(FView->SquaresCheckSize(), shift);
  }
}

// Geometry
// ========

TEST_F(ZTKImage, BitmapSizeFollowsDocumentScaleAndControl) {
  EXPECT_EQ(FView->GetBitmapSize(), (TSize{0, 0}));
  FView->SetDocument(&MakeDocument(1, 1));
  FView->SetScale(0.001f);
  EXPECT_EQ(FView->GetBitmapSize(), (TSize{1, 1}));
  // 2.5 * 1 ends as 2, not 3, while the 0.001 before it was lifted to 1 so that a tiny image does
  // not vanish.
  FView->SetScale(2.5f);
  EXPECT_EQ(FView->GetBitmapSize(), (TSize{2, 2}));
  FView->resize(0, 80);
  EXPECT_EQ(FView->GetBitmapSize(), (TSize{0, 0}));
  FView->SetDocument(nullptr);
}

TEST_F(ZTKImage, BitmapSizeSaturatesAtHugeScales) {
  FView->SetDocument(&MakeDocument(60000, 50000));
  // 60000 * 100000 is 6000000000, far above INT32_MAX, so both sides stop at the limit. The right
  // edge has to stop there as well, since adding the offset of 1000 would overflow.
  FView->SetScale(100000.0f);
  EXPECT_EQ(FView->GetBitmapSize(), (TSize{INT32_MAX, INT32_MAX}));
  FView->SetOffsetHorz(1000.0f);
  EXPECT_EQ(FView->GetBitmapRect().Right, INT32_MAX);
  FView->UpdateCache();
  EXPECT_GT(FView->CachedXForm().ScaleX, 0);
  FView->SetDocument(nullptr);
}

TEST_F(ZTKImage, ImageToViewportCoversEveryControlPixelOfTheRectangle) {
  FView->SetDocument(&MakeDocument(40, 30));
  FView->SetScale(2.5f);
  FView->SetOffsetHorz(10);
  FView->SetOffsetVert(20);
  TRect rect{0, 0, 1, 1};
  FView->ImageToViewport(rect);
  // Edges round outwards: 10 + 2.5 = 12.5 becomes 13 and 22.5 becomes 23. The way back widens
  // again, as 3 / 2.5 = 1.2 becomes 2, so a round trip can grow the rectangle but does not lose a
  // pixel.
  EXPECT_EQ(rect, (TRect{10, 20, 13, 23}));
  FView->ViewportToImage(rect);
  EXPECT_EQ(rect, (TRect{0, 0, 2, 2}));
  // Single points round to the nearest pixel or inwards instead: 3 * 2.5 + 10 = 17.5 gives 18, and
  // (18 - 10) / 2.5 = 3.2 gives 3.
  EXPECT_EQ(FView->BitmapToControl({3, 3}, TRectRounding::Closest), (TPoint{18, 28}));
  EXPECT_EQ(FView->ControlToBitmap({18, 28}, TRectRounding::Inside), (TPoint{3, 3}));
  FView->SetDocument(nullptr);
}

TEST_F(ZTKImage, TheCacheHoldsTheFixedPointMapping) {
  FView->SetDocument(&MakeDocument(40, 30));
  FView->SetScale(2.0f);
  FView->SetOffsetHorz(5.5f);
  FView->UpdateCache();
  // The offset 5.5 becomes 6, and 40 * 2 = 80 more pixels end at 86. The last two fields of the
  // mapping hold the inverse scale, one half.
  EXPECT_EQ(FView->CachedBitRect(), (TRect{6, 0, 86, 60}));
  EXPECT_EQ(FView->CachedXForm(), (TZTKCoordXForm{2 * FixedOne, 2 * FixedOne, 6, 0, FixedHalf, FixedHalf}));
  FView->SetDocument(nullptr);
  FView->UpdateCache();
  EXPECT_EQ(FView->CachedXForm(), TZTKCoordXForm{});
}

TEST_F(ZTKImage, VisibleBitmapRectIsTheShownPartInDocumentPixels) {
  FView->SetDocument(&MakeDocument(400, 300));
  FView->SetScale(0.5f);
  EXPECT_EQ(FView->GetVisibleBitmapRect(), (TRect{0, 0, 200, 160}));
  EXPECT_EQ(FView->GetVisibleBitmapRect({10, 10, 20, 20}), (TRect{20, 20, 40, 40}));
  FView->SetOffsetHorz(-150);
  // (0 + 150) / 0.5 = 300 on the left; the right would be (100 + 150) / 0.5 = 500 and is cut to
  // the document's width of 400.
  EXPECT_EQ(FView->GetVisibleBitmapRect(), (TRect{300, 0, 400, 160}));
  FView->SetDocument(nullptr);
}

TEST_F(ZTKImage, AZeroSizeControlShowsNothingAndRaisesNothing) {
  TLoggerCapture capture(false);
  FView->SetDocument(&MakeDocument(40, 30));
  FDocument->Layers().Add<TPatternLayer>();
  FView->resize(0, 0);
  EXPECT_NO_THROW(FView->UpdateCache());
  EXPECT_TRUE(FView->GetVisibleBitmapRect().IsEmpty());
  EXPECT_EQ(FView->CachedXForm(), TZTKCoordXForm{});
  EXPECT_EQ(FView->BitmapToControl({10, 10}, TRectRounding::Closest), (TPoint{10, 10}));
  // With no visible part there is nothing to render, yet the queue is drained before the log is
  // read, so a message from a worker would be caught.
  FView->Rebuild({0, 0, 40, 30}, {Async});
  FView->RebuildQueue().WaitNoJobs();
  EXPECT_TRUE(capture.Lines().empty());
  FView->SetDocument(nullptr);
}

// The change road
// ===============

TEST_F(ZTKImage, EmptyRectanglesAndDocumentsWithoutLayersChangeNothing) {
  FView->SetDocument(&MakeDocument(40, 30));
  // A paint makes the buffer valid; without it the later checks could not tell a call that did
  // nothing from one that cleared the flag.
  Paint();
  ASSERT_TRUE(FView->BufferValid());
  FView->Invalidate({5, 0, 5, 10});
  FView->Rebuild({5, 0, 5, 10}, {});
  FView->Invalidate({0, 0, 10, 10});
  FView->Rebuild({0, 0, 10, 10}, {Async});
  EXPECT_TRUE(FView->BufferValid());
  EXPECT_EQ(FView->RebuildQueue().JobCount(), 0);
  FDocument->Layers().Add<TPatternLayer>();
  FView->Invalidate({0, 0, 10, 10});
  EXPECT_FALSE(FView->BufferValid());
  FView->SetDocument(nullptr);
}

TEST_F(ZTKImage, RepaintRequestsMergeUntilThePaint) {
  FView->Repaint({0, 0, 10, 10}, TZTKImageCoordinates::Viewport);
  FView->Repaint({20, 20, 30, 30}, TZTKImageCoordinates::Viewport);
  // The union is a single rectangle, so it also takes in corners that neither request named, such
  // as (25, 5).
  EXPECT_EQ(FView->RepaintRect(), (TRect{0, 0, 30, 30}));
  EXPECT_FALSE(FView->BufferValid());
  Paint();
  EXPECT_EQ(FView->RepaintRect(), TRect{});
  // While updates are disabled a request is dropped, not stored for later.
  FView->setUpdatesEnabled(false);
  FView->Repaint({0, 0, 10, 10}, TZTKImageCoordinates::Viewport);
  EXPECT_EQ(FView->RepaintRect(), TRect{});
}

TEST_F(ZTKImage, ImageRepaintsAreMappedToTheViewport) {
  FView->SetDocument(&MakeDocument(40, 30));
  FView->SetScale(2.5f);
  Paint();
  FView->Repaint({0, 0, 1, 1}, TZTKImageCoordinates::Image);
  EXPECT_EQ(FView->RepaintRect(), (TRect{0, 0, 3, 3}));
  FView->SetDocument(nullptr);
}

// Painting
// ========

TEST_F(ZTKImage, ADocumentWithoutLayersIsPlainBackground) {
  FView->SetDocument(&MakeDocument(40, 30));
  int buffers = 0;
  FView->OnPaintBuffer = [&](TZTKCustomImage&) { ++buffers; };
  FView->SetBackgroundColor(0xFF102030u);
  Paint();
  EXPECT_EQ(buffers, 1);
  for (const auto& [x, y] : {std::pair{0, 0}, {39, 29}, {99, 79}}) {
    EXPECT_EQ(PixelAt(x, y), 0xFF102030u);
  }
  FView->SetDocument(nullptr);
}

// Under opaque background and square colours the buffer is shown as it is; a translucent
// background colour is shown premultiplied, as Qt shows straight alpha.
TEST_F(ZTKImage, TheBackgroundReachesTheScreenAsTheBufferHoldsIt) {
  for (const uint32_t background : {0xFF102030u, 0x80FF4020u}) {
    SCOPED_TRACE(testing::Message() << std::hex << background);
    FView->SetBackgroundColor(background);
    FView->SetBufferValid(false);
    QImage screen(FView->size(), QImage::Format_ARGB32_Premultiplied);
    screen.fill(0u);
    FView->render(&screen);
    // The raw word is read because QImage::pixel would undo the premultiplication. 0x80FF4020
    // premultiplied is 0x80802010: 0xFF * 0x80 / 0xFF = 0x80, and likewise 0x40 gives 0x20 and
    // 0x20 gives 0x10.
    const uint32_t shown = reinterpret_cast<const uint32_t*>(screen.constScanLine(40))[50];
    EXPECT_EQ(shown, background >> 24 == 0xFF ? background : qPremultiply(background));
  }
}

TEST_F(ZTKImage, APaintWithoutPendingAreaRepaintsTheWholeViewport) {
  FView->SetDocument(&MakeDocument(100, 80));
  FDocument->Layers().Add<TPatternLayer>();
  Paint();
  EXPECT_EQ(PixelAt(0, 0), PatternColor(0, 0));
  EXPECT_EQ(PixelAt(99, 79), PatternColor(99, 79));
  EXPECT_EQ(PixelAt(57, 33), PatternColor(57, 33));
  FView->SetDocument(nullptr);
}

// A pending small repaint must not leave the rest of a buffer that shows the document
// afresh unpainted.
TEST_F(ZTKImage, ABufferThatShowsTheDocumentAfreshIsRepaintedWhole) {
  // Leaves a pending area that covers just (5, 5) of the four points checked below, so a paint
  // limited to it would fail at the others.
  const auto repaintCorner = [](TZTKCustomImage& view) {
    view.Repaint({0, 0, 10, 10}, TZTKImageCoordinates::Viewport);
  };
  struct TCase {
    const char* name;
    std::function<void(TZTKCustomImage& view)> change;
  };
  const TCase cases[] = {
      {"the control is resized",
       [&](TZTKCustomImage& view) {
         repaintCorner(view);
         view.resize(120, 90);
         QResizeEvent resize(QSize(120, 90), QSize(100, 80));
         QCoreApplication::sendEvent(&view, &resize);
       }},
      {"only the viewport grows",
       [&](TZTKCustomImage& view) {
         repaintCorner(view);
         view.resize(120, 90);
       }},
      {"the buffer showed no document", [&](TZTKCustomImage& view) {
         // The buffer gets its final size here, before the corner is requested, so a change of
         // size cannot be what triggers the full repaint; only the document comes back.
         view.resize(120, 90);
         Paint();
         view.SetDocument(nullptr);
         Paint();
         EXPECT_EQ(PixelAt(50, 40), view.BackgroundColor());
         view.SetDocument(FDocument.get());
         repaintCorner(view);
       }}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    FView->SetDocument(&MakeDocument(120, 90));
    FDocument->Layers().Add<TPatternLayer>();
    Paint();
    c.change(*FView);
    Paint();
    for (const auto& [x, y] : {std::pair{5, 5}, {50, 40}, {110, 85}, {119, 89}}) {
      EXPECT_EQ(PixelAt(x, y), PatternColor(x, y)) << x << ", " << y;
    }
    // Restores the start for the next case: the document is about to be replaced, and the control
    // has to grow from 100 x 80 again.
    FView->SetDocument(nullptr);
    FView->resize(100, 80);
  }
}

TEST_F(ZTKImage, CheckerboardCellsDoNotScale) {
  FView->SetDocument(&MakeDocument(40, 30));
  FDocument->Layers().Add<TZTKCustomLayer>();  // paints nothing: transparent
  FView->SetSquaresSize(TZTKImageSquaresSize::Small);
  FView->SetScale(2.0f);
  Paint();
  const uint32_t foreground = Word(FView->SquaresFColor), background = Word(FView->SquaresBColor);
  // Shift 2 makes cells of 1 << 2 = 4 screen pixels. Were they scaled by 2, (4, 0) would still be
  // in the first cell. The image ends at 40 * 2 = 80, where the plain background begins.
  EXPECT_EQ(PixelAt(0, 0), foreground);
  EXPECT_EQ(PixelAt(3, 3), foreground);
  EXPECT_EQ(PixelAt(4, 0), background);
  EXPECT_EQ(PixelAt(4, 4), foreground);
  EXPECT_EQ(PixelAt(80, 0), FView->BackgroundColor());
  FView->SetDocument(nullptr);
}

TEST_F(ZTKImage, ReducedViewsReadTheirPyramidLevel) {
  FView->SetOptions({TZTKImageBoxOption::ProjectionLevels});
  FView->SetDocument(&MakeDocument(400, 300));
  FDocument->Layers().Add<TPatternLayer>();
  FView->SetScale(0.25f);
  Paint();
  // Level 2 samples every fourth pixel; at a quarter it maps one to one.
  EXPECT_EQ(PixelAt(0, 0), PatternColor(0, 0));
  EXPECT_EQ(PixelAt(63, 17), PatternColor(4 * 63, 4 * 17));
  EXPECT_EQ(PixelAt(99, 74), PatternColor(396, 296));
  // 300 * 0.25 = 75, so row 75 is the first one below the image.
  EXPECT_EQ(PixelAt(50, 75), FView->BackgroundColor());
  FView->SetDocument(nullptr);
}

TEST_F(ZTKImage, MagnifiedViewsRepeatEachPixel) {
  FView->SetDocument(&MakeDocument(40, 30));
  FDocument->Layers().Add<TPatternLayer>();
  FView->SetScale(4.0f);
  Paint();
  EXPECT_EQ(PixelAt(0, 0), PatternColor(0, 0));
  EXPECT_EQ(PixelAt(3, 3), PatternColor(0, 0));
  EXPECT_EQ(PixelAt(4, 3), PatternColor(1, 0));
  EXPECT_EQ(PixelAt(99, 79), PatternColor(24, 19));
  FView->SetDocument(nullptr);
}

namespace {

// Records each paint's clip and marks the clip's top-left pixel.
class TMarkOverlay : public TZTKOverlayOf<TMarkOverlay> {
public:
  std::vector<TRect>* Clips = nullptr;
  uint32_t Color = 0;
  void Paint(TZTKCustomImage& image, const TRect& clipRect) override {
    Clips->push_back(clipRect);
    TZTKBackBufferHelper(*image.Buffer()).SetPixel(clipRect.Left, clipRect.Top, Color);
  }
};

}  // namespace

TEST_F(ZTKImage, OverlaysDrawOnTopInIndexOrderWithinThePaintedArea) {
  FView->SetDocument(&MakeDocument(100, 80));
  FDocument->Layers().Add<TPatternLayer>();
  std::vector<TRect> clips;
  auto& first = FView->Overlays().Add<TMarkOverlay>();
  auto& second = FView->Overlays().Add<TMarkOverlay>();
  first.Clips = second.Clips = &clips;
  first.Color = 0xFF111111u;
  second.Color = 0xFF222222u;
  Paint();
  EXPECT_EQ(PixelAt(0, 0), 0xFF222222u);
  FView->Repaint({10, 10, 20, 20}, TZTKImageCoordinates::Viewport);
  Paint();
  // Each paint runs both overlays with the same clip: first the whole viewport, then the pending
  // square. Both mark the clip's corner, so the colour that remains is that of the later one.
  const std::vector<TRect> expected = {{0, 0, 100, 80}, {0, 0, 100, 80}, {10, 10, 20, 20}, {10, 10, 20, 20}};
  EXPECT_EQ(clips, expected);
  EXPECT_EQ(PixelAt(10, 10), 0xFF222222u);
  FView->SetDocument(nullptr);
}

namespace {

// Marks pixel (10, 10) and, on its first paint, asks for that area again, as a worker's
// repaint does when a wait during the paint serves it.
class TRepaintingOverlay : public TZTKOverlayOf<TRepaintingOverlay> {
public:
  uint32_t Color = 0;
  bool Request = true;
  void Paint(TZTKCustomImage& image, const TRect& clipRect) override {
    if (clipRect.Left <= 10 && clipRect.Top <= 10 && clipRect.Right > 10 && clipRect.Bottom > 10) {
      TZTKBackBufferHelper(*image.Buffer()).SetPixel(10, 10, Color);
    }
    // The flag is cleared before Repaint is called, so a second paint does not ask again and the
    // pending area can become empty.
    if (std::exchange(Request, false)) {
      image.Repaint({10, 10, 20, 20}, TZTKImageCoordinates::Viewport);
    }
  }
};

}  // namespace

TEST_F(ZTKImage, ARepaintAskedForWhilePaintingIsKeptForTheNextPaint) {
  FView->SetDocument(&MakeDocument(100, 80));
  FDocument->Layers().Add<TPatternLayer>();
  auto& overlay = FView->Overlays().Add<TRepaintingOverlay>();
  overlay.Color = 0xFF111111u;
  QImage screen(FView->size(), QImage::Format_ARGB32);
  FView->render(&screen);
  // The request came from inside the paint, so it must survive the reset that the paint makes of
  // the area it has served.
  EXPECT_EQ(FView->RepaintRect(), (TRect{10, 10, 20, 20}));
  EXPECT_FALSE(FView->BufferValid());
  // What was drawn still reaches the screen.
  EXPECT_EQ(screen.pixel(10, 10), 0xFF111111u);
  overlay.Color = 0xFF222222u;
  Paint();
  EXPECT_EQ(PixelAt(10, 10), 0xFF222222u);
  EXPECT_EQ(FView->RepaintRect(), TRect{});
  FView->SetDocument(nullptr);
}

// Rebuilds
// ========

TEST_F(ZTKImage, ASynchronousRebuildRendersAndSignals) {
  FView->SetDocument(&MakeDocument(100, 80));
  auto* layer = FDocument->Layers().Add<TSolidLayer>();
  Paint();
  EXPECT_EQ(PixelAt(5, 5), layer->Color);
  int rebuilds = 0;
  QObject::connect(FView.get(), &TZTKCustomImage::ProjectionRebuild, [&](TZTKCustomImage* sender) {
    EXPECT_EQ(sender, FView.get());
    ++rebuilds;
  });
  layer->Color = 0xFF00FF00u;
  // The new colour was set without telling the view, so it is the rebuild that renders it. The
  // Repaint option then adds the same area to the pending one, for the next paint to show.
  FView->Rebuild({0, 0, 10, 10}, {Repaint});
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(FView->RepaintRect(), (TRect{0, 0, 10, 10}));
  Paint();
  EXPECT_EQ(PixelAt(5, 5), 0xFF00FF00u);
  EXPECT_EQ(PixelAt(70, 5), 0xFF0000FFu);  // outside the rebuilt tile: still the old pixels
  FView->SetDocument(nullptr);
}

TEST_F(ZTKImage, AnAsynchronousRebuildRendersFromItsCopyAndSignalsOnTheMainThread) {
  FView->SetDocument(&MakeDocument(100, 80));
  auto* layer = FDocument->Layers().Add<TSolidLayer>();
  Paint();
  QThread* signalThread = nullptr;
  // The connection names no receiver object, so the lambda runs in the thread that emits the
  // signal and records just that thread.
  QObject::connect(FView.get(), &TZTKCustomImage::ProjectionRebuild,
                   [&](TZTKCustomImage*) { signalThread = QThread::currentThread(); });
  layer->Color = 0xFF00FF00u;
  FView->Rebuild({0, 0, 100, 80}, {Async, Repaint});
  // The live document changes while the worker renders the copy.
  layer->Color = 0xFFFF0000u;
  FView->RebuildQueue().WaitNoJobs();
  EXPECT_EQ(FView->RepaintRect(), (TRect{0, 0, 100, 80}));
  Paint();
  EXPECT_EQ(PixelAt(50, 50), 0xFF00FF00u);
  // An empty queue means that rendering is done and the area is marked, but the signal waits in
  // the main thread's event queue until processEvents runs.
  EXPECT_EQ(signalThread, nullptr);  // queued, not yet delivered
  QCoreApplication::processEvents();
  EXPECT_EQ(signalThread, QThread::currentThread());
  FView->SetDocument(nullptr);
}

namespace {

// Records the tiles it paints, in the live document and in every copy made of it.
class TRecordingLayer : public TZTKCustomLayer {
public:
  // Static because the worker paints a copy of the layer: copy and original must report into one
  // set, and the lock lets them do so from different threads.
  static inline std::mutex Mutex;
  static inline std::set<std::pair<int32_t, int32_t>> Tiles;
  TLayerClass LayerClass() const override { return &CreateLayerOf<TRecordingLayer>; }
  void Paint(TZTKBuffer*, TZTKBuffer*, const TRect& rect) const override {
    std::lock_guard lock(Mutex);
    Tiles.insert({rect.Left / 64, rect.Top / 64});
  }
};

}  // namespace

TEST_F(ZTKImage, AsynchronousRebuildsRenderTheTilesVisibleWhenTheJobRuns) {
  FView->SetDocument(&MakeDocument(1000, 800));
  FDocument->Layers().Add<TRecordingLayer>();
  Paint();
  using TTiles = std::set<std::pair<int32_t, int32_t>>;
  struct TCase {
    const char* name;
    float offset;
    TTiles tiles;
  };
  // The visible rectangle is validated in 64 x 64 pieces from its top-left corner.
  const TCase cases[] = {{"at the origin", 0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
                         {"scrolled to (500, 500)", -500, {{7, 7}, {8, 7}, {7, 8}, {8, 8}}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // At offset -500 the view shows 500 to 600 across and 500 to 580 down. Pieces start at 500 and
    // 564 on both axes, and 500 / 64 = 7 and 564 / 64 = 8 give the four tiles.
    FView->SetOffsetHorz(c.offset);
    FView->SetOffsetVert(c.offset);
    TRecordingLayer::Tiles.clear();
    FView->Rebuild({0, 0, 1000, 800}, {Async});
    FView->RebuildQueue().WaitNoJobs();
    EXPECT_EQ(TRecordingLayer::Tiles, c.tiles);
  }
  FView->SetDocument(nullptr);
}

TEST_F(ZTKImage, AChangedDocumentSizeReplacesTheProjectionOnResize) {
  FView->SetDocument(&MakeDocument(40, 30));
  FDocument->Layers().Add<TPatternLayer>();
  // Kept as an address to compare with and not followed later, as the projection it names may be
  // gone by then.
  const TZTKImageProjection* before = FView->Projection();
  FDocument->Adjust(50, 30, 72, TZTKColorMode::RGB8);
  FView->resize(120, 80);
  QResizeEvent resize(QSize(120, 80), QSize(100, 80));
  QCoreApplication::sendEvent(FView.get(), &resize);
  EXPECT_NE(FView->Projection(), before);
  EXPECT_EQ(FView->Projection()->TopLevelWidth(), 50);
  FView->SetDocument(nullptr);
}

TEST_F(ZTKImage, ActiveLayerChangesAreForwardedWhileBound) {
  FView->SetDocument(&MakeDocument(40, 30));
  std::vector<std::pair<int32_t, int32_t>> changes;
  FView->OnActiveLayerChanged = [&](TZTKCustomImage&, int32_t oldIndex, int32_t newIndex) {
    changes.push_back({oldIndex, newIndex});
  };
  FDocument->SetActiveLayer(2);
  // Unbinding ends the forwarding, though the document lives on: the change from 2 to 3 is not
  // reported, and a single pair remains.
  FView->SetDocument(nullptr);
  FDocument->SetActiveLayer(3);
  EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}}));
}
