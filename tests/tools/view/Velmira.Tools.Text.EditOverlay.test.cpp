/*
 * Checks that the text editing overlay blinks its caret, draws baselines with a marker and follows
 * the view, by advancing a hand-driven clock and reading back items, rectangles and pixels. The
 * fixture puts the overlay into a hidden viewer, which owns it, while the overlay owns the clock;
 * the tests reach both through raw pointers. Ticks raise a caret tag, and an odd tag is a showing
 * phase, so most expectations follow from counting half-second steps. Drawing is compared on a
 * back buffer cleared to gray, where inverted lines turn white.
 */
#include "tools/view/Velmira.Tools.Text.EditOverlay.h"

#include "document/Core.Layer.TextRenderer.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.Document.h"
#include "tools/Velmira.Tools.Text.BaseLine.h"
#include "tools/Velmira.Tools.Text.Caret.h"
#include "tools/Velmira.Tools.Text.EditOverlayHandle.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/document/vector/Core.Vector.TestFonts.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t TextGray = 0xFF808080u;  // every channel 128, which inverts to 255
constexpr uint32_t TextWhite = 0xFFFFFFFFu;

// A clock the test advances: a tick for every interval that passes while enabled.
class TManualCaretTimer : public ITextToolCaretTimer {
public:
  // Setting the interval drops the part of a period already elapsed, and so does SetEnabled, so
  // the next tick is a full interval away.
  void SetInterval(int32_t value) override {
    FInterval = value;
    FElapsed = 0;
  }
  int32_t Interval() const override { return FInterval; }
  void SetEnabled(bool value) override {
    FEnabled = value;
    FElapsed = 0;
  }
  bool Enabled() const override { return FEnabled; }
  // Time left over is kept between calls: at an interval of 500, Advance(499) and then Advance(1)
  // give one tick, and Advance(1500) gives three. The loop reads the interval and the enabled flag
  // anew each round because OnTimer may change them.
  void Advance(int32_t ms) {
    FElapsed += ms;
    while (FEnabled && FInterval > 0 && FElapsed >= FInterval) {
      // Taken off before the call: a handler that resets FElapsed through SetInterval or
      // SetEnabled would otherwise leave it negative.
      FElapsed -= FInterval;
      if (OnTimer)
        OnTimer();
    }
  }

private:
  int32_t FInterval = 0;
  int32_t FElapsed = 0;
  bool FEnabled = false;
};

// The edit overlay in a hidden 400 x 300 rotating viewer showing a 400 x 300 document, over a
// text layer in "Test Sans" at 40 pixels (T 24, i 12, m 32 wide) at (20, 10).
class TextToolEditOverlay : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Document = std::make_unique<TZTKDocument>(nullptr, 400, 300, 72, TZTKColorMode::RGB8);
    Viewer = std::make_unique<TZTKCustomImageRotatingViewer>();
    Viewer->resize(400, 300);
    // Qt holds back the resize event of a widget that is not shown, so it is sent by hand to let
    // the viewer learn its size.
    QResizeEvent resized(Viewer->size(), QSize());
    QCoreApplication::sendEvent(Viewer.get(), &resized);
    Viewer->SetDocument(Document.get());
    Layer.SetFontName(QStringLiteral("Test Sans"));
    Layer.SetFontSize(40);
    Layer.TextData() = {QStringLiteral("Ti"), QStringLiteral("mm"), QStringLiteral("T")};
    Layer.SetLocation({20, 10, 220, 250});
    Renderer = std::make_unique<TLayerTextRenderer>(Fonts.Engine(), &Layer);
    Caret = std::make_unique<TTextToolCaret>(Renderer.get(), &Layer);
    auto timer = std::make_unique<TManualCaretTimer>();
    // The pointer has to be taken before the timer is moved into the overlay, which owns it from
    // then on.
    Clock = timer.get();
    auto overlay = std::make_unique<TTextToolEditOverlay>(std::move(timer));
    Overlay = overlay.get();
    Overlay->SetRenderer(Renderer.get());
    Overlay->SetLayer(&Layer);
    Overlay->SetCaret(Caret.get());
    // After this the viewer's list owns the overlay, and the raw pointer is good only while the
    // overlay stays in that list.
    Viewer->Overlays().Adopt(std::move(overlay));
    Render();
    Buffer().Clear(TextGray);
  }
  // The viewer lets go of the document before either is destroyed, and both go before the engine
  // is torn down. The overlay and its clock go with the viewer, while the layer, renderer and
  // caret they point to are still alive as members.
  void TearDown() override {
    Viewer->SetDocument(nullptr);
    Viewer.reset();
    Document.reset();
    TEngineTest::TearDown();
  }

  // QWidget::render paints into an image, so the viewer's paint code runs without a window on
  // screen.
  void Render() {
    QImage screen(Viewer->size(), QImage::Format_ARGB32_Premultiplied);
    Viewer->render(&screen);
  }
  TZTKBackBufferHelper Buffer() { return TZTKBackBufferHelper(*Viewer->Buffer()); }
  // What the overlay draws now on a gray buffer.
  std::vector<uint32_t> Painted() {
    // Cleared on each call because the marks are drawn by inverting: a second paint over the first
    // would invert the white pixels again.
    Buffer().Clear(TextGray);
    // Painting the overlay directly leaves the document out, so whatever is not gray afterwards
    // comes from the overlay.
    Overlay->Paint(*Viewer, {0, 0, 400, 300});
    return Pixels();
  }
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> pixels;
    // Row by row, so pixel (x, y) lands at index y * 400 + x.
    for (int32_t y = 0; y < 300; ++y)
      for (int32_t x = 0; x < 400; ++x)
        pixels.push_back(Buffer().GetPixel(x, y));
    return pixels;
  }
  // Document to view pixels as the view places the document.
  TPoint View(TPoint p) {
    // The cached transform is brought up to date first, or a change of the view could leave old
    // numbers in it.
    Viewer->UpdateCache();
    const TZTKCoordXForm& f = Viewer->CachedXForm();
    // The scale is fixed point with 65536 for 1, so a scale of 65536 and a shift of 5 take 20 to
    // 25. Truncation goes towards zero: -0.5 becomes 0, not -1. Rotation has no part here, as the
    // overlay keeps its marks unturned until it paints.
    return {int32_t(std::trunc(p.X * double(f.ScaleX) / 65536 + f.ShiftX)),
            int32_t(std::trunc(p.Y * double(f.ScaleY) / 65536 + f.ShiftY))};
  }
  // The caret line the overlay should show, in view pixels.
  TRect ExpectedCaret() {
    const TRect line = TextToolCaretLine(*Renderer, Layer, *Caret);
    const TPoint a = View({line.Left, line.Top}), b = View({line.Right, line.Bottom});
    return {a.X, a.Y, b.X, b.Y};
  }
  // A rectangle of four zeros stands for a hidden caret.
  bool CaretShown() { return Overlay->CaretRect() != TRect{}; }

  // The order of these members matters at destruction: the caret and the renderer hold pointers to
  // the layer, so they are declared after it and destroyed before it.
  TTestFonts Fonts;
  TTextLayer Layer;
  std::unique_ptr<TLayerTextRenderer> Renderer;
  std::unique_ptr<TTextToolCaret> Caret;
  std::unique_ptr<TZTKDocument> Document;
  std::unique_ptr<TZTKCustomImageRotatingViewer> Viewer;
  TTextToolEditOverlay* Overlay = nullptr;
  TManualCaretTimer* Clock = nullptr;
};

TEST_F(TextToolEditOverlay, StartsBlinkingEveryHalfSecond) {
  EXPECT_TRUE(Overlay->CaretTimer());
  EXPECT_EQ(Clock->Interval(), 500);
  EXPECT_EQ(Overlay->CaretMode(), TCaretMode::Blink);
  EXPECT_FALSE(Overlay->BaseLine());
  EXPECT_EQ(Overlay->CaretTag(), 0);
  EXPECT_FALSE(CaretShown());
}

TEST_F(TextToolEditOverlay, TheCaretBlinksOnTheClock) {
  Caret->MoveTo(1, 1);
  const TRect expected = ExpectedCaret();
  // The caret is a vertical line, so its rectangle has no width, only height.
  ASSERT_EQ(expected.Left, expected.Right);
  ASSERT_LT(expected.Top, expected.Bottom);
  Clock->Advance(499);
  EXPECT_FALSE(CaretShown());
  Clock->Advance(1);
  EXPECT_EQ(Overlay->CaretRect(), expected) << "shown for the first period";
  // The repaint area reaches one pixel further on each side, as a rectangle without width would
  // cover no column at all.
  EXPECT_EQ(Viewer->RepaintRect(), (TRect{expected.Left - 1, expected.Top - 1, expected.Right + 1, expected.Bottom + 1}));
  // On the back buffer: one inverted column from the top, without the end point.
  std::vector<uint32_t> pixels = Painted();
  const auto at = [&](int32_t x, int32_t y) { return pixels[std::size_t(y) * 400 + std::size_t(x)]; };
  for (int32_t y = expected.Top; y < expected.Bottom; ++y)
    EXPECT_EQ(at(expected.Left, y), TextWhite) << y;
  EXPECT_EQ(at(expected.Left, expected.Bottom), TextGray);
  EXPECT_EQ(at(expected.Left + 1, expected.Top), TextGray);
  Clock->Advance(500);
  EXPECT_FALSE(CaretShown()) << "hidden for the next";
  EXPECT_EQ(Painted(), std::vector<uint32_t>(400 * 300, TextGray));
  Clock->Advance(500);
  EXPECT_TRUE(CaretShown());
  // Three ticks have passed, at 500, 1000 and 1500 ms: shown at tag 1, hidden at 2, shown at 3.
  EXPECT_EQ(Overlay->CaretTag(), 3);
}

TEST_F(TextToolEditOverlay, AKeyPressShowsTheCaretAtOnceAtItsNewPlace) {
  Clock->Advance(1000);  // phase: hidden
  ASSERT_FALSE(CaretShown());
  // A lock shows the caret without waiting for a tick, even in the hidden phase.
  Overlay->LockCaret();
  EXPECT_EQ(Overlay->CaretMode(), TCaretMode::Fixed);
  EXPECT_EQ(Overlay->CaretRect(), ExpectedCaret());
  // Locks are counted. This second one takes the count to 2, so the first unlock below leaves the
  // caret fixed and only the second returns it to blinking.
  Overlay->LockCaret();
  Caret->MoveTo(0, 2);
  Overlay->UnlockCaret();
  EXPECT_EQ(Overlay->CaretMode(), TCaretMode::Fixed) << "still locked once";
  Overlay->UnlockCaret();
  EXPECT_EQ(Overlay->CaretRect(), ExpectedCaret()) << "at the new place";
  EXPECT_EQ(Overlay->CaretMode(), TCaretMode::Blink);
  EXPECT_EQ(Clock->Interval(), 500) << "the lock leaves the interval";
  // An unpaired unlock changes nothing.
  const int32_t tag = Overlay->CaretTag();
  // The count stops at zero; if it went negative, a later lock would only bring it back to zero.
  Overlay->UnlockCaret();
  EXPECT_EQ(Overlay->CaretTag(), tag);
  EXPECT_EQ(Overlay->CaretLock(), 0);
}

// Moving the caret without a lock leaves the drawn line where it was. The tick at 1000 ms hides
// the old line, and the one at 1500 ms shows it at the new place.
TEST_F(TextToolEditOverlay, AClickShowsTheCaretOnlyAtTheNextShowingTick) {
  Clock->Advance(500);
  const TRect before = Overlay->CaretRect();
  Caret->MoveTo(2, 1);
  EXPECT_EQ(Overlay->CaretRect(), before);
  Clock->Advance(500);
  EXPECT_FALSE(CaretShown());
  Clock->Advance(500);
  EXPECT_EQ(Overlay->CaretRect(), ExpectedCaret());
  EXPECT_NE(Overlay->CaretRect(), before);
}

TEST_F(TextToolEditOverlay, InsideAnUpdateBracketTicksOnlyCount) {
  Overlay->BeginUpdate();
  // Outside a bracket tag 3 would show the caret; here the ticks raise the tag without drawing.
  // Tag 4 then hides as usual and tag 5 is the first to show.
  Clock->Advance(1500);
  EXPECT_EQ(Overlay->CaretTag(), 3);
  EXPECT_FALSE(CaretShown());
  Overlay->EndUpdate();
  Clock->Advance(500);
  EXPECT_FALSE(CaretShown()) << "an even tag";
  Clock->Advance(500);
  EXPECT_TRUE(CaretShown());
}

// The marker is a block four rows high and four pixels wide beside the base point of the first
// line. With that point at (100, 50), rows 48 to 51 run from 95 to 99 for left and centred text,
// and from 102 to 106 for right-aligned text.
TEST_F(TextToolEditOverlay, MarkerAndBaselinesByAlignment) {
  const struct {
    TLayerTextAlignment Alignment;
    int32_t L, T, R, B;
  } cases[] = {
      {TLayerTextAlignment::Left, -5, -2, -1, 2},
      {TLayerTextAlignment::Center, -5, -2, -1, 2},
      {TLayerTextAlignment::Right, 2, -2, 6, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Alignment));
    Layer.SetTextAlignment(c.Alignment);
    // Switched off and on again so that the items are built anew for this alignment; from the
    // second round on, the baselines are already on.
    Overlay->SetBaseLine(false);
    Overlay->SetBaseLine(true);
    const TPoint p = View(LineBasePoint(*Renderer, Layer, 0, false));
    std::vector<TBaseToolShapeOverlayItem> expected;
    for (int32_t y = p.Y + c.T; y < p.Y + c.B; ++y)
      expected.push_back({TBaseToolShapeOverlayKind::Line, p.X + c.L, y, p.X + c.R, y});
    EXPECT_EQ(expected.size(), 4u);
    // One baseline for each of the three text lines, after the marker: the comparison is by
    // position, so the order counts.
    for (int32_t i = 0; i < 3; ++i) {
      const TRect base = LineBaseRect(*Renderer, Layer, i);
      const TPoint a = View({base.Left, base.Top}), b = View({base.Right, base.Bottom});
      expected.push_back({TBaseToolShapeOverlayKind::Line, a.X, a.Y, b.X, b.Y});
    }
    EXPECT_EQ(Overlay->Items(), expected);
  }
}

TEST_F(TextToolEditOverlay, WithoutBaselinesOnlyTheCaretIsDrawn) {
  Overlay->SetBaseLine(true);
  EXPECT_EQ(Overlay->Items().size(), 4u + 3u);
  Overlay->SetBaseLine(false);
  EXPECT_TRUE(Overlay->Items().empty());
  Clock->Advance(500);
  const TRect caret = ExpectedCaret();
  const std::vector<uint32_t> pixels = Painted();
  int32_t white = 0;
  for (uint32_t pixel : pixels)
    white += pixel == TextWhite;
  // One white pixel per row of the caret and no other in the whole buffer, which also proves that
  // no baseline or marker is left.
  EXPECT_EQ(white, caret.Bottom - caret.Top);
}

TEST_F(TextToolEditOverlay, TheMarksFollowATurnedView) {
  Overlay->SetBaseLine(true);
  Clock->Advance(500);
  Viewer->SetAngle(30);
  Viewer->Overlays().Changed();
  EXPECT_FALSE(CaretShown()) << "a change of the view hides the caret";
  // Two ticks keep the tag odd, from 1 to 3, so the caret is on show again for the comparison.
  Clock->Advance(1000);
  ASSERT_TRUE(CaretShown());
  // The same marks drawn by hand, each end turned with the view.
  std::vector<std::pair<TPoint, TPoint>> lines;
  for (const TBaseToolShapeOverlayItem& item : Overlay->Items())
    lines.push_back({{item.X1, item.Y1}, {item.X2, item.Y2}});
  const TRect caret = Overlay->CaretRect();
  lines.push_back({{caret.Left, caret.Top}, {caret.Right, caret.Bottom}});
  Buffer().Clear(TextGray);
  TZTKBackBufferHelper helper = Buffer();
  // Only the ends are turned, and a line is drawn between them. Where lines cross, a pixel is
  // inverted more than once, so the lines drawn by hand must be the same ones, each drawn once.
  for (const auto& [a, b] : lines) {
    const TPoint ta = Viewer->RotateViewportPoint(a), tb = Viewer->RotateViewportPoint(b);
    helper.Line(ta.X, ta.Y, tb.X, tb.Y, TextWhite, TZTKDrawMode::Invert, false);
  }
  const std::vector<uint32_t> turned = Pixels();
  EXPECT_EQ(Painted(), turned);
  Viewer->SetAngle(0);
  Viewer->Overlays().Changed();
  Clock->Advance(1000);
  EXPECT_NE(Painted(), turned);
}

TEST_F(TextToolEditOverlay, SwitchingTheTimerHidesTheCaret) {
  Clock->Advance(500);
  ASSERT_TRUE(CaretShown());
  Render();
  Overlay->SetCaretTimer(false);
  EXPECT_FALSE(CaretShown());
  EXPECT_FALSE(Viewer->RepaintRect().IsEmpty()) << "where it stood is repainted";
  // Ten periods pass, but a disabled timer gives no ticks and the tag stays at 1.
  Clock->Advance(5000);
  EXPECT_EQ(Overlay->CaretTag(), 1);
  // Setting the mode directly also changes the interval, unlike a lock. Switching the timer on
  // again restores both blinking and its 500 ms.
  Overlay->SetCaretMode(TCaretMode::Fixed);
  EXPECT_EQ(Clock->Interval(), 100);
  Overlay->SetCaretTimer(true);
  EXPECT_EQ(Overlay->CaretMode(), TCaretMode::Blink);
  EXPECT_EQ(Clock->Interval(), 500);
}

// The bottom row is left out: 5 to 7 gives rows 5 and 6, and equal top and bottom give no lines.
TEST_F(TextToolEditOverlay, FilledRectanglesHaveOneLinePerRow) {
  Overlay->AddFilledRectangle(1, 5, 4, 7);
  EXPECT_EQ(Overlay->Items(), (std::vector<TBaseToolShapeOverlayItem>{{TBaseToolShapeOverlayKind::Line, 1, 5, 4, 5},
                                                                      {TBaseToolShapeOverlayKind::Line, 1, 6, 4, 6}}));
  Overlay->Clear();
  Overlay->AddFilledRectangle(1, 5, 4, 5);
  EXPECT_TRUE(Overlay->Items().empty());
}

TEST_F(TextToolEditOverlay, AHandleOutlivedByNoViewDoesNothing) {
  Caret->MoveTo(0, 1);
  std::unique_ptr<ITextToolEditOverlay> handle =
      NewTextToolEditOverlay(*Viewer, Renderer.get(), &Layer, Caret.get(), std::make_unique<TManualCaretTimer>());
  auto* overlay = Viewer->Overlays().Get<TTextToolEditOverlay>();
  ASSERT_NE(overlay, nullptr);
  handle->SetBaseLine(true);
  // The fixture's overlay has the same type, so the one made for the handle is taken from the end
  // of the list instead of through Get.
  auto* own = dynamic_cast<TTextToolEditOverlay*>(&Viewer->Overlays().Items(Viewer->Overlays().Count() - 1));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Items().size(), 4u + 3u);
  handle->LockCaret();
  EXPECT_NE(own->CaretRect(), TRect{});
  handle->UnlockCaret();
  EXPECT_TRUE(handle->Alive());
  // The view frees the overlay: the edit goes on without it.
  Viewer->Overlays().Delete(own->Index());
  EXPECT_FALSE(handle->Alive());
  handle->LockCaret();
  handle->Update();
  handle->UnlockCaret();
  handle->SetBaseLine(false);
  handle->SetCaretTimer(false);
  handle.reset();
}

TEST_F(TextToolEditOverlay, AHandleTakesItsMarksAlongWhenItGoes) {
  const int32_t count = Viewer->Overlays().Count();
  std::unique_ptr<ITextToolEditOverlay> handle =
      NewTextToolEditOverlay(*Viewer, Renderer.get(), &Layer, Caret.get(), std::make_unique<TManualCaretTimer>());
  handle->SetBaseLine(true);
  // The lock is never released, so the handle goes while the caret is showing.
  handle->LockCaret();
  Render();
  handle.reset();
  EXPECT_EQ(Viewer->Overlays().Count(), count);
  EXPECT_FALSE(Viewer->RepaintRect().IsEmpty()) << "the baselines and the caret are erased";
}

// Without a layer there is nothing to measure, so the baselines give no items. The tick still
// counts, but tag 1, normally a showing one, leaves the caret hidden.
TEST_F(TextToolEditOverlay, WithoutALayerTicksDrawNothing) {
  Overlay->SetLayer(nullptr);
  Overlay->SetBaseLine(true);
  EXPECT_TRUE(Overlay->Items().empty());
  Clock->Advance(500);
  EXPECT_EQ(Overlay->CaretTag(), 1);
  EXPECT_FALSE(CaretShown());
}

}  // namespace
