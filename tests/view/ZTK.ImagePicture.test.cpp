#include "view/ZTK.ImagePicture.h"

#include "engine/ZTK.Document.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/view/ZTK.PatternLayer.h"
#include "tests/view/ZTK.TestApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace ImagePictureTests {

// Opaque on the left, translucent in the middle (the squares show through) and transparent on
// the right. Each edit shifts the pattern inside its rectangle, as a stroke changes the pixels
// it covers and no others.
class TEditedLayer : public TZTKCustomLayer {
public:
  struct TEdit {
    TRect Area;
    int32_t Shift;
  };
  std::vector<TEdit> Edits;

  TLayerClass LayerClass() const override { return &CreateLayerOf<TEditedLayer>; }
  void Assign(const TZTKPersistent* source) override {
    TZTKCustomLayer::Assign(source);
    if (const auto* edited = dynamic_cast<const TEditedLayer*>(source)) {
      Edits = edited->Edits;
    }
  }
  void Paint(TZTKBuffer* buffer, TZTKBuffer* /*impastoBuffer*/, const TRect& rect) const override {
    PaintDocumentPixels(buffer, rect, [this](int32_t x, int32_t y) {
      int32_t shift = 0;
      for (const TEdit& edit : Edits) {
        if (x >= edit.Area.Left && x < edit.Area.Right && y >= edit.Area.Top && y < edit.Area.Bottom) {
          shift = edit.Shift;
        }
      }
      const uint32_t alpha = x < 200 ? 255u : x < 400 ? uint32_t(x * 5 + y * 3) & 0xFF : 0u;
      return (PatternColor(x + shift, y + 2 * shift) & 0x00FFFFFFu) | alpha << 24;
    });
  }
};

// The brush cursor's outline: an inverted square, or a selection's dashed one, that asks
// for the repaint of its old and new place as an overlay.
class TMovingOutline : public TZTKOverlayOf<TMovingOutline> {
public:
  bool Dashed = false;

  void MoveTo(TZTKCustomImage& view, TPoint at) {
    const TRect old = Place();
    FAt = at;
    const TRect now = Place();
    view.RepaintOverlays({std::min(old.Left, now.Left), std::min(old.Top, now.Top), std::max(old.Right, now.Right),
                          std::max(old.Bottom, now.Bottom)});
  }
  // Inverts, or dashes, the border of its square, within the clip as a well-behaved overlay
  // does: a repaint then leaves the buffer outside its area as it was.
  void Paint(TZTKCustomImage& image, const TRect& clipRect) override {
    TZTKBackBufferHelper helper(*image.Buffer());
    const TRect r = Place();
    const TRect clip = IntersectRect(clipRect, image.Buffer()->BoundsRect());
    for (int32_t y = r.Top + 2; y < r.Bottom - 2; ++y) {
      for (int32_t x = r.Left + 2; x < r.Right - 2; ++x) {
        const bool border = y == r.Top + 2 || y == r.Bottom - 3 || x == r.Left + 2 || x == r.Right - 3;
        if (!border || x < clip.Left || x >= clip.Right || y < clip.Top || y >= clip.Bottom) {
          continue;
        }
        if (!Dashed) {
          helper.SetPixel(x, y, DrawPixel(helper.GetPixel(x, y), 0xFF000000u, TZTKDrawMode::Invert));
        } else if (((x + y) & 3) < 2) {
          helper.SetPixel(x, y, (x & 4) != 0 ? 0xFF000000u : 0xFFFFFFFFu);
        }
      }
    }
  }
  TRect Place() const { return {FAt.X - 24, FAt.Y - 24, FAt.X + 24, FAt.Y + 24}; }

private:
  TPoint FAt{100, 100};
};

// Counts the compositions of the document, to tell a reused picture from a composed one.
class TCountingViewer : public TZTKCustomImageRotatingViewer {
public:
  int32_t Composes = 0;

protected:
  void PaintProjection(const TRect& clipRect) override {
    ++Composes;
    TZTKCustomImageRotatingViewer::PaintProjection(clipRect);
  }
};

struct TShownView {
  std::unique_ptr<TZTKDocument> Document;
  TEditedLayer* Layer = nullptr;
  std::unique_ptr<TCountingViewer> View;
  TMovingOutline* Outline = nullptr;

  TShownView(int32_t angle, float scale) {
    Document = std::make_unique<TZTKDocument>(nullptr, 600, 400, 72, TZTKColorMode::RGB8);
    Layer = Document->Layers().Add<TEditedLayer>();
    View = std::make_unique<TCountingViewer>();
    View->resize(400, 300);
    QResizeEvent resized(View->size(), QSize());
    QCoreApplication::sendEvent(View.get(), &resized);
    View->SetDocument(Document.get());
    View->SetAngle(angle);
    View->SetScale(scale);
    View->CenterViewport();
    Outline = &View->Overlays().Add<TMovingOutline>();
  }
  ~TShownView() { View->SetDocument(nullptr); }

  void Paint() {
    QImage screen(View->size(), QImage::Format_ARGB32_Premultiplied);
    View->render(&screen);
  }
  // The whole viewport composed afresh, as the reference picture.
  std::vector<uint32_t> Full() {
    View->SetBufferValid(false);
    Paint();
    return Pixels();
  }
  std::vector<uint32_t> Pixels() const {
    const TZTKBackBuffer& buffer = *View->Buffer();
    std::vector<uint32_t> pixels(std::size_t(buffer.Width()) * std::size_t(buffer.Height()));
    for (int32_t y = 0; y < buffer.Height(); ++y) {
      std::memcpy(&pixels[std::size_t(y) * std::size_t(buffer.Width())], buffer.GetPixelPtr(0, y),
                  std::size_t(buffer.Width()) * 4);
    }
    return pixels;
  }
};

struct TOverlayCase {
  int32_t Angle;
  float Scale;
  bool Dashed;
};

const TOverlayCase OverlayCases[] = {
    {0, 1.0f, false}, {30, 1.0f, false}, {90, 1.0f, true}, {0, 0.37f, true}, {30, 2.5f, false}, {-150, 0.6f, true},
};

}  // namespace ImagePictureTests

namespace {

class ZTKImagePicture : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    TestApplication();
  }
};

}  // namespace

// The cursor moves several times in a row: after the first move the document is no longer
// composed, and every frame is the picture a full repaint of the same state paints.
TEST_F(ZTKImagePicture, OverlayMovesLeaveTheDocumentAsAFullRepaintWould) {
  using namespace ImagePictureTests;
  for (const TOverlayCase& c : OverlayCases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.Angle << ", scale " << c.Scale << ", dashed " << c.Dashed);
    TShownView shown(c.Angle, c.Scale), reference(c.Angle, c.Scale);
    shown.Outline->Dashed = reference.Outline->Dashed = c.Dashed;
    shown.Full();
    const TPoint path[] = {{120, 90}, {131, 95}, {180, 140}, {183, 141}, {300, 220}, {30, 30}, {340, 250}};
    int32_t composesAfterFirstMove = 0;
    for (std::size_t i = 0; i < std::size(path); ++i) {
      shown.Outline->MoveTo(*shown.View, path[i]);
      shown.Paint();
      if (i == 0) {
        composesAfterFirstMove = shown.View->Composes;
      }
      reference.Outline->MoveTo(*reference.View, path[i]);
      ASSERT_EQ(shown.Pixels(), reference.Full()) << "move " << i;
    }
    EXPECT_EQ(shown.View->Composes, composesAfterFirstMove);
  }
}

// A change of the document after overlay moves shows at once, through each road a change
// takes to the view; the overlay moves after it keep the new pixels.
TEST_F(ZTKImagePicture, ADocumentChangeIsComposedAgain) {
  using namespace ImagePictureTests;
  for (const TOverlayCase& c : OverlayCases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.Angle << ", scale " << c.Scale);
    TShownView shown(c.Angle, c.Scale), reference(c.Angle, c.Scale);
    shown.Full();
    shown.Outline->MoveTo(*shown.View, {150, 120});
    shown.Paint();
    reference.Outline->MoveTo(*reference.View, {150, 120});
    const TRect edits[] = {{100, 50, 260, 210}, {0, 0, 600, 400}, {150, 100, 190, 160}};
    for (int32_t road = 0; road < 3; ++road) {
      const TRect edit = edits[road];
      for (TShownView* view : {&shown, &reference}) {
        view->Layer->Edits.push_back({edit, 3 * (road + 1)});
        if (road == 0) {
          // The painting tools' road: the projection forgets the area, then it is repainted.
          view->View->Invalidate(edit);
          view->View->Repaint(edit, TZTKImageCoordinates::Image);
        } else if (road == 1) {
          view->View->Rebuild(edit, {TZTKImageRebuildOption::Repaint});
        } else {
          // Forgotten but not yet repainted: an overlay repaint over part of it composes that
          // part, and the rest stays due for the repaint that follows.
          view->View->Invalidate(edit);
        }
      }
      if (road == 2) {
        shown.Outline->MoveTo(*shown.View, {140, 110});
        shown.Paint();
        reference.Outline->MoveTo(*reference.View, {140, 110});
        for (TShownView* view : {&shown, &reference}) {
          view->View->Repaint(edit, TZTKImageCoordinates::Image);
        }
      }
      shown.Paint();
      ASSERT_EQ(shown.Pixels(), reference.Full()) << "road " << road;
      for (const TPoint at : {TPoint{160, 125}, TPoint{40, 250}}) {
        shown.Outline->MoveTo(*shown.View, at);
        shown.Paint();
        reference.Outline->MoveTo(*reference.View, at);
        ASSERT_EQ(shown.Pixels(), reference.Full()) << "road " << road << ", move to " << at.X << "," << at.Y;
      }
    }
  }
}

// Whatever the picture was composed for changing makes the next overlay repaint compose the
// document again: the view's zoom, turn and scroll, its background and squares, its size.
TEST_F(ZTKImagePicture, AChangeOfTheViewComposesAgain) {
  using namespace ImagePictureTests;
  using TChange = void (*)(TCountingViewer&);
  const TChange changes[] = {
      [](TCountingViewer& v) { v.SetScale(v.Scale() * 1.5f); },
      [](TCountingViewer& v) { v.SetAngle(v.Angle() + 15); },
      [](TCountingViewer& v) { v.Scroll(7, -3); },
      [](TCountingViewer& v) { v.SetBackgroundColor(0xFF102030u); },
      [](TCountingViewer& v) { v.SquaresFColor = {10, 20, 30, 255}; },
      [](TCountingViewer& v) { v.SetSquaresSize(TZTKImageSquaresSize::Large); },
      [](TCountingViewer& v) {
        v.resize(380, 310);
        QResizeEvent resized(v.size(), QSize(400, 300));
        QCoreApplication::sendEvent(&v, &resized);
      },
  };
  int32_t index = 0;
  for (const TChange change : changes) {
    SCOPED_TRACE(testing::Message() << "change " << index++);
    TShownView shown(30, 1.0f), reference(30, 1.0f);
    shown.Full();
    shown.Outline->MoveTo(*shown.View, {150, 120});
    shown.Paint();
    change(*shown.View);
    change(*reference.View);
    const int32_t composes = shown.View->Composes;
    shown.Outline->MoveTo(*shown.View, {170, 130});
    shown.Paint();
    EXPECT_GT(shown.View->Composes, composes);
    reference.Outline->MoveTo(*reference.View, {150, 120});
    reference.Outline->MoveTo(*reference.View, {170, 130});
    ASSERT_EQ(shown.Pixels(), reference.Full());
  }
}

// A repaint that may carry a document change never reuses the picture.
TEST_F(ZTKImagePicture, OrdinaryRepaintsComposeTheirArea) {
  using namespace ImagePictureTests;
  TShownView shown(0, 1.0f);
  shown.Full();
  shown.Outline->MoveTo(*shown.View, {150, 120});
  shown.Paint();
  const int32_t composes = shown.View->Composes;
  shown.View->Repaint({10, 10, 60, 60}, TZTKImageCoordinates::Viewport);
  shown.Paint();
  EXPECT_EQ(shown.View->Composes, composes + 1);
  shown.Outline->MoveTo(*shown.View, {160, 120});
  shown.Paint();
  EXPECT_EQ(shown.View->Composes, composes + 1);
}
