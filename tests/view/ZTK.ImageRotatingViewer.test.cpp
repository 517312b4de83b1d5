/*
 * Checks the rotating viewer's geometry and its painted pixels. The fixture keeps a hidden 400 x
 * 300 view; a test shows a document, sets angle, scale or scroll, and then either compares mapped
 * points and margins or paints and reads the view's back buffer. Mapping tests allow a pixel of
 * rounding where the image is turned by an angle, while the painting tests compare exact colours
 * or a digest of the whole buffer.
 */
#include "view/ZTK.ImageRotatingViewer.h"

#include "engine/ZTK.Document.h"
#include "view/ZTK.BackBufferHelper.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/engine/ZTK.TransferTestKit.h"
#include "tests/view/ZTK.GeometryPrinters.h"
#include "tests/view/ZTK.PatternLayer.h"
#include "tests/view/ZTK.TestApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Makes the margins around the image readable to the tests.
class TTestViewer : public TZTKCustomImageRotatingViewer {
public:
  using TZTKCustomImageRotatingViewer::GetViewportExpansion;
};

// A 400 x 300 rotating viewer; its margins are (250, 150) on every side.
class ZTKImageRotatingViewer : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    TestApplication();
    FView = std::make_unique<TTestViewer>();
    FView->resize(400, 300);
    // A hidden widget gets its resize event only when shown: deliver it now.
    QResizeEvent resized(FView->size(), QSize());
    QCoreApplication::sendEvent(FView.get(), &resized);
  }
  void TearDown() override {
    // The view lets go of its document before the documents are destroyed, and both go before the
    // engine's own teardown.
    FView->SetDocument(nullptr);
    FView.reset();
    FDocuments.clear();
    TEngineTest::TearDown();
  }

  TZTKDocument& Show(int32_t width, int32_t height) {
    // Earlier documents stay alive until TearDown, so the view can switch from the old one to the
    // new one without holding a dangling pointer in between.
    FDocuments.push_back(std::make_unique<TZTKDocument>(nullptr, width, height, 72, TZTKColorMode::RGB8));
    FView->SetDocument(FDocuments.back().get());
    return *FDocuments.back();
  }
  void Paint() {
    // The image is only a target that makes the view paint; the tests read the pixels from the
    // view's own buffer.
    QImage screen(FView->size(), QImage::Format_ARGB32_Premultiplied);
    FView->render(&screen);
  }
  uint32_t PixelAt(int32_t x, int32_t y) { return TZTKBackBufferHelper(*FView->Buffer()).GetPixel(x, y); }
  QScrollBar& H() { return FView->ScrollBars().HScroll(); }
  QScrollBar& V() { return FView->ScrollBars().VScroll(); }

  std::vector<std::unique_ptr<TZTKDocument>> FDocuments;
  std::unique_ptr<TTestViewer> FView;
};

}  // namespace

TEST_F(ZTKImageRotatingViewer, AngleIsKeptModulo360AndOnlyAChangeRecomputes) {
  int changes = 0;
  FView->OnAngleChange = [&](TZTKCustomImage&) { ++changes; };
  // 450 is reduced to 90, while -90 keeps its sign and does not become 270.
  FView->SetAngle(450);
  EXPECT_EQ(FView->Angle(), 90);
  FView->SetAngle(-90);
  EXPECT_EQ(FView->Angle(), -90);
  EXPECT_EQ(changes, 2);
  FView->SetAngle(-90);
  EXPECT_EQ(changes, 2);
  FView->SetAngle(10);
  // 370 is kept as 10, the angle already set, yet it counts as a change: two earlier changes, then
  // 10 and 370, make 4. Repeating the identical value -90 above did not count.
  FView->SetAngle(370);
  EXPECT_EQ(FView->Angle(), 10);
  EXPECT_EQ(changes, 4);
}

TEST_F(ZTKImageRotatingViewer, OversizeFollowsTheTurnedImage) {
  Show(400, 200);
  EXPECT_EQ(FView->GetViewportExpansion(), (TSize{250, 150}));
  FView->SetAngle(90);
  const TSize upright = FView->GetViewportExpansion();
  EXPECT_LT(upright.cx, 250);  // a landscape image turned upright is narrower
  EXPECT_GT(upright.cy, 150);
  // Upright, the 400 x 200 image has bounds of about 200 x 400. Each margin moves by half the
  // difference, 100 pixels: the horizontal one falls from 250 to about 150 and the vertical one
  // rises from 150 to about 250. The tolerance of 1 takes up the rounding of the turned bounds.
  EXPECT_NEAR(upright.cx, 250 - 99, 1);
  EXPECT_NEAR(upright.cy, 150 + 100, 1);
  FView->SetAngle(180);
  EXPECT_EQ(FView->GetViewportExpansion(), (TSize{250, 150}));
  FView->SetAngle(0);
  EXPECT_EQ(FView->GetViewportExpansion(), (TSize{250, 150}));
}

TEST_F(ZTKImageRotatingViewer, UnturnedMappingsAreThoseOfTheImage) {
  Show(400, 200);
  FView->SetScale(2.5f);
  const float ox = FView->OffsetHorz(), oy = FView->OffsetVert();
  const TPoint control = FView->BitmapToControl({10, 20}, TRectRounding::Closest);
  // At scale 2.5 the point (10, 20) lies 25 and 50 control pixels from the image's corner.
  EXPECT_EQ(control, (TPoint{int32_t(std::nearbyint(ox)) + 25, int32_t(std::nearbyint(oy)) + 50}));
  EXPECT_EQ(FView->ControlToBitmap(control, TRectRounding::Closest), (TPoint{10, 20}));
  EXPECT_EQ(FView->RotateViewportPoint({7, 9}), (TPoint{7, 9}));
  EXPECT_EQ(FView->RotateBitmapPoint({7, 9}), (TPoint{7, 9}));
}

TEST_F(ZTKImageRotatingViewer, TurnedMappingsRoundTrip) {
  Show(400, 200);
  FView->SetAngle(30);
  for (const TPoint p : {TPoint{0, 0}, TPoint{399, 199}, TPoint{123, 45}, TPoint{200, 100}}) {
    SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y);
    // Both directions round to whole pixels, so a turned point may come back one pixel off.
    const TPoint back = FView->ControlToBitmap(FView->BitmapToControl(p, TRectRounding::Closest), TRectRounding::Closest);
    EXPECT_LE(std::abs(back.X - p.X), 1);
    EXPECT_LE(std::abs(back.Y - p.Y), 1);
  }
}

TEST_F(ZTKImageRotatingViewer, ViewportPointsTurnClockwiseAboutTheShownCentre) {
  Show(400, 200);
  FView->SetAngle(90);
  const TPoint centre = FView->BitmapToControl({200, 100}, TRectRounding::Inside);
  // With y pointing down, a clockwise quarter turn takes a point 10 to the right of the centre to
  // 10 below it. ControlToViewport then has to undo exactly that turn.
  const TPoint right = FView->RotateViewportPoint({centre.X + 10, centre.Y});
  EXPECT_NEAR(right.X, centre.X, 1);
  EXPECT_NEAR(right.Y, centre.Y + 10, 1);
  const TPoint back = FView->ControlToViewport(right);
  EXPECT_NEAR(back.X, centre.X + 10, 1);
  EXPECT_NEAR(back.Y, centre.Y, 1);
}

TEST_F(ZTKImageRotatingViewer, ScrollPositionStaysRelativeAcrossATurn) {
  Show(400, 200);
  FView->SetScale(2.0f);
  const int32_t half = H().maximum() / 2;
  H().setValue(half);
  ASSERT_GT(H().maximum(), 0);
  // Taken before the turn, because the turn changes the bar's maximum; what has to survive is the
  // ratio, not the value.
  const float ratio = float(half) / float(H().maximum());
  FView->SetAngle(30);
  EXPECT_NEAR(float(H().value()) / float(H().maximum()), ratio, 0.01f);
  // The margin is the offset at bar value 0, and scrolling subtracts from it.
  EXPECT_FLOAT_EQ(FView->OffsetHorz(), float(FView->GetViewportExpansion().cx - H().value()));
}

TEST_F(ZTKImageRotatingViewer, ABarWithoutRangeEndsAtZero) {
  FView->SetOptions({TZTKImageBoxOption::HideScrollHandles});
  Show(10, 10);
  EXPECT_EQ(V().maximum(), 0);
  FView->SetAngle(45);
  // With a maximum of 0 there is no relative position to carry over (it would be 0 / 0), so the
  // bar has to end at 0.
  EXPECT_EQ(V().value(), 0);
}

TEST_F(ZTKImageRotatingViewer, NewDocumentTurnsAboutItsOwnCentre) {
  Show(100, 100);
  FView->SetAngle(90);
  Show(400, 200);
  // Turned about its own centre, the centre stays; about the old one it would move far.
  const TPoint centre = FView->RotateBitmapPoint({200, 100});
  EXPECT_NEAR(centre.X, 200, 1);
  EXPECT_NEAR(centre.Y, 100, 1);
  const TPoint shown = FView->BitmapToControl({200, 100}, TRectRounding::Inside);
  // The qualified call bypasses the turning override and gives the place of the point without
  // rotation. The centre of rotation is the one point where both mappings agree.
  const TPoint unturned = FView->TZTKCustomImageViewer::BitmapToControl({200, 100}, TRectRounding::Inside);
  EXPECT_NEAR(shown.X, unturned.X, 1);
  EXPECT_NEAR(shown.Y, unturned.Y, 1);
}

TEST_F(ZTKImageRotatingViewer, HalfTurnShowsTheImageUpsideDown) {
  TZTKDocument& document = Show(40, 30);
  document.Layers().Add<TPatternLayer>();
  FView->SetAngle(180);
  Paint();
  const int32_t ox = int32_t(std::nearbyint(FView->OffsetHorz())), oy = int32_t(std::nearbyint(FView->OffsetVert()));
  // A fractional offset would shift the sampling, so the exact pixel comparisons below need a
  // whole one.
  ASSERT_EQ(float(ox), FView->OffsetHorz());
  // Control pixel (ox + x, oy + y) shows document pixel (40 - x, 30 - y).
  EXPECT_EQ(PixelAt(ox + 10, oy + 10), PatternColor(30, 20));
  // (1, 1) shows (39, 29), the last pixel of the 40 x 30 document, and (40, 30) shows its first.
  // By the same rule (0, 0) would need document pixel (40, 30), which lies outside, hence the
  // background colour expected there at the end.
  EXPECT_EQ(PixelAt(ox + 1, oy + 1), PatternColor(39, 29));
  EXPECT_EQ(PixelAt(ox + 40, oy + 30), PatternColor(0, 0));
  // Outside the image: the background colour.
  EXPECT_EQ(PixelAt(ox - 5, oy + 10), FView->BackgroundColor());
  EXPECT_EQ(PixelAt(ox, oy), FView->BackgroundColor());
}

TEST_F(ZTKImageRotatingViewer, TransparentPixelsShowTheUnturnedCheckerboard) {
  TZTKDocument& document = Show(40, 30);
  document.Layers().Add<TZTKCustomLayer>();
  FView->SetSquaresSize(TZTKImageSquaresSize::Small);
  FView->SetAngle(180);
  Paint();
  const int32_t ox = int32_t(std::nearbyint(FView->OffsetHorz())), oy = int32_t(std::nearbyint(FView->OffsetVert()));
  const uint32_t foreground = 0xFFCCCCCC, background = 0xFFFFFFFF;
  // The three points fit squares of 4 pixels counted from the image's shown corner: cells (0, 0),
  // (1, 0) and (1, 1). Squares turned with the image would put (4, 1) at (36, 29), in the same
  // colour as (1, 1).
  EXPECT_EQ(PixelAt(ox + 1, oy + 1), foreground);
  EXPECT_EQ(PixelAt(ox + 4, oy + 1), background);
  EXPECT_EQ(PixelAt(ox + 5, oy + 5), foreground);
}

// Blocks of the turned image's bounds that no source pixel reaches still get the background:
// nothing else lays it inside the bounds.
TEST_F(ZTKImageRotatingViewer, TiledTransformClearsBlocksThatMapNowhere) {
  TZTKBitmap src;
  MakeTagged(src, 10, 10);
  TZTKAffineTransformation t;
  PrepareMappingNowhere(t);
  TZTKBackBuffer dst;
  MakeUntouched(dst, 12, 12);
  // The callback that would lay the squares does nothing, so any pixel that changes in dst was
  // written by the background fill alone.
  TZTKTransformFilledParams params{&t, {0, 0, 8, 6}, [](int32_t, int32_t, int32_t, const void*, void*, uint32_t) {},
                                   {1, 2, 3, 4}};
  TransformFilledTiled(dst, src, params, TZTKParallelMode::MultiThreaded);
  // The clip grown by one to the right and the bottom, within the transformed bounds.
  for (int32_t y = 0; y < 12; ++y) {
    for (int32_t x = 0; x < 12; ++x) {
      // The fill bytes 1, 2, 3, 4 read as one little-endian value give 0x04030201. The clip {0, 0,
      // 8, 6} ends before column 8 and row 6, and growing it by one brings both in; beyond them
      // the marker must survive.
      ASSERT_EQ(At(dst, x, y), x <= 8 && y <= 6 ? 0x04030201u : Untouched) << x << "," << y;
    }
  }
}

namespace RotatingViewerPictureTests {

// Opaque on the left third, translucent in the middle third (alpha steps through every value,
// 0 among them) and fully transparent on the right, so that the squares show through.
class TTranslucentPatternLayer : public TZTKCustomLayer {
public:
  TLayerClass LayerClass() const override { return &CreateLayerOf<TTranslucentPatternLayer>; }
  void Paint(TZTKBuffer* buffer, TZTKBuffer* /*impastoBuffer*/, const TRect& rect) const override {
    PaintDocumentPixels(buffer, rect, [](int32_t x, int32_t y) {
      // For example, (200, 0) gets 1400 & 0xFF = 120. The pattern's own alpha is masked off below
      // before this one is put in.
      const uint32_t alpha = x < 200 ? 255u : x < 400 ? uint32_t(x * 7 + y * 3) & 0xFF : 0u;
      return (PatternColor(x, y) & 0x00FFFFFFu) | alpha << 24;
    });
  }
};

// FNV-1a over the buffer's rows.
uint64_t Digest(const TZTKBackBuffer& buffer) {
  uint64_t hash = 14695981039346656037ull;
  for (int32_t y = 0; y < buffer.Height(); ++y) {
    const uint8_t* row = const_cast<TZTKBackBuffer&>(buffer).GetPixelPtr(0, y);
    // Hashes Width * 4 bytes of a row, so bytes between rows, if there are any, do not enter the
    // digest. The result depends on the order of the bytes, so moved pixels change it as well as
    // recoloured ones.
    for (int32_t i = 0; i < buffer.Width() * 4; ++i) {
      hash = (hash ^ row[i]) * 1099511628211ull;
    }
  }
  return hash;
}

// One view state and the digest its painted buffer must have; the scroll is counted from the
// centred position.
struct TPictureCase {
  int32_t Angle;
  float Scale;
  int32_t ScrollX, ScrollY;
  uint64_t Digest;
};

}  // namespace RotatingViewerPictureTests

// The whole painted buffer, squares, background and document, at the turns and zooms a user
// sees most, against the pictures the view has always painted: faster painting must not
// change a single pixel.
TEST_F(ZTKImageRotatingViewer, PaintedPicturesStayExactlyTheSame) {
  using namespace RotatingViewerPictureTests;
  TZTKDocument& document = Show(600, 400);
  document.Layers().Add<TTranslucentPatternLayer>();
  const TPictureCase cases[] = {
      {0, 1.0f, 0, 0, 9683911533745670780ull},
      {0, 0.1f, 0, 0, 12188913131568656882ull},
      {0, 8.0f, 0, 0, 10387010233071374685ull},
      {0, 1.0f, 37, -21, 825855301891864136ull},
      {30, 1.0f, 0, 0, 11537977922294873190ull},
      {90, 1.0f, 0, 0, 17648925764147249620ull},
      {30, 0.1f, 0, 0, 11376412890201089189ull},
      {30, 8.0f, 0, 0, 2265762264867570518ull},
      {-90, 1.0f, 13, 7, 1397765548718835287ull},
      {210, 2.5f, -5, 3, 4244093079238035298ull},
  };
  for (const TPictureCase& c : cases) {
    FView->SetAngle(c.Angle);
    FView->SetScale(c.Scale);
    // The cases share one view, so centring first removes the scroll left by the previous case. It
    // follows angle and scale because both change the scroll ranges.
    FView->CenterViewport();
    FView->Scroll(c.ScrollX, c.ScrollY);
    // Marks the buffer stale, so that the digest covers a picture composed afresh for this case.
    FView->SetBufferValid(false);
    Paint();
    EXPECT_EQ(Digest(*FView->Buffer()), c.Digest)
        << "angle " << c.Angle << ", scale " << c.Scale << ", scroll " << c.ScrollX << "," << c.ScrollY;
  }
}
