/*
 * Checks how an image box gets its back buffer from the memory manager's pool, keeps it at the
 * size of the viewport and copies it to the screen. A flag says whether the buffer's content is
 * valid: a change of size clears it, code that fills the buffer sets it, and a paint shows the
 * buffer only while it is set.
 */
#include "view/ZTK.ImageBox.h"

#include "engine/tiles/ZTK.MemoryManager.h"
#include "view/ZTK.BackBufferHelper.h"
#include "tests/view/ZTK.TestApplication.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

class ZTKImageBox : public testing::Test {
protected:
  void SetUp() override { TestApplication(); }
  // As a member it is built before the boxes in a test body and destroyed after them, so a box can
  // still give its buffer back.
  TZTKMemoryManager FMemoryManager;
};

// A box whose buffer the test fills before a paint.
class TFilledBox : public TZTKImageBox {
public:
  uint32_t Color = 0xFF336699u;
  bool Opaque = false;

protected:
  bool BufferOpaque() const override { return Opaque; }
  void paintEvent(QPaintEvent* event) override {
    // The resize comes first because it can clear the valid flag; the fill then runs when needed,
    // and the base class finds a valid buffer to show.
    ResizeBuffer(true);
    if (!BufferValid()) {
      TZTKBackBufferHelper(*Buffer()).Clear(Color);
      SetBufferValid(true);
    }
    TZTKImageBox::paintEvent(event);
  }
};

}  // namespace

TEST_F(ZTKImageBox, TakesItsBufferFromThePoolAndGivesItBack) {
  TZTKBackBuffer* pooled = nullptr;
  {
    TZTKImageBox box;
    ASSERT_NE(box.Buffer(), nullptr);
    pooled = box.Buffer();
    EXPECT_EQ(FMemoryManager.BackBuffers().Count(), 0);
  }
  EXPECT_EQ(FMemoryManager.BackBuffers().Count(), 1);
  TZTKImageBox next;
  EXPECT_EQ(next.Buffer(), pooled);
  EXPECT_EQ(FMemoryManager.BackBuffers().Count(), 0);
}

// Without the fixture no memory manager exists, and each call below has to cope with a box that
// has no buffer.
TEST(ZTKImageBoxWithoutEngine, HasNoBufferWithoutAMemoryManager) {
  TestApplication();
  ASSERT_EQ(MemoryManager(), nullptr);
  TZTKImageBox box;
  EXPECT_EQ(box.Buffer(), nullptr);
  box.resize(10, 10);
  box.ResizeBuffer(true);
  box.LockBuffer();
  box.UnlockBuffer();
  EXPECT_EQ(box.Buffer(), nullptr);
}

TEST_F(ZTKImageBox, TheBufferFollowsTheViewportAndAResizeInvalidatesIt) {
  TZTKImageBox box;
  box.resize(30, 20);
  box.ResizeBuffer(true);
  EXPECT_EQ(box.Buffer()->Width(), 30);
  EXPECT_EQ(box.Buffer()->Height(), 20);
  EXPECT_EQ(box.Buffer()->ColorFormat(), TZTKColorFormat::RGBA8);
  EXPECT_EQ(box.GetViewportRect(), (TRect{0, 0, 30, 20}));
  box.SetBufferValid(true);
  box.ResizeBuffer(true);
  EXPECT_TRUE(box.BufferValid());
  // One pixel of extra width is enough, whereas the second ResizeBuffer above, at an unchanged
  // size, left the flag set.
  box.resize(31, 20);
  box.ResizeBuffer(true);
  EXPECT_FALSE(box.BufferValid());
  EXPECT_EQ(box.Buffer()->Width(), 31);
}

TEST_F(ZTKImageBox, OptionsAreStoredAsGiven) {
  TZTKImageBox box;
  EXPECT_TRUE(box.Options().IsEmpty());
  box.SetOptions({TZTKImageBoxOption::AutoFocus, TZTKImageBoxOption::AverageProjection});
  EXPECT_TRUE(box.Options().Contains(TZTKImageBoxOption::AverageProjection));
  // Pins the bit numbers too: 1 + 1024 = 1025.
  EXPECT_EQ(box.Options().Bits(), (1u << 0) | (1u << 10));
}

TEST_F(ZTKImageBox, APaintCopiesTheValidBufferToTheScreen) {
  TFilledBox box;
  box.resize(24, 16);
  QImage shot(24, 16, QImage::Format_ARGB32);
  shot.fill(Qt::black);
  box.render(&shot);
  EXPECT_EQ(shot.pixel(0, 0), 0xFF336699u);
  EXPECT_EQ(shot.pixel(23, 15), 0xFF336699u);
}

// A buffer said to be opaque reaches the screen byte for byte; any other is shown as Qt
// shows a straight-alpha image, premultiplied.
TEST_F(ZTKImageBox, OpaqueAndTranslucentBuffersReachTheScreenAsTheyShow) {
  struct TCase {
    uint32_t color;
    bool opaque;
    uint32_t shown;
  };
  const TCase cases[] = {{0xFF336699u, true, 0xFF336699u}, {0xFF336699u, false, 0xFF336699u},
                         {0x80FF4020u, false, qPremultiply(0x80FF4020u)}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.color << " " << c.opaque);
    TFilledBox box;
    box.Color = c.color;
    box.Opaque = c.opaque;
    box.resize(24, 16);
    QImage shot(24, 16, QImage::Format_ARGB32_Premultiplied);
    shot.fill(0u);
    box.render(&shot);
    for (const auto& [x, y] : {std::pair{0, 0}, {23, 15}, {11, 7}}) {
      // Raw words are compared, as QImage::pixel would convert a premultiplied colour back.
      EXPECT_EQ(reinterpret_cast<const uint32_t*>(shot.constScanLine(y))[x], c.shown);
    }
  }
}

TEST_F(ZTKImageBox, AnInvalidBufferIsNotShown) {
  TZTKImageBox box;
  box.resize(8, 8);
  QImage shot(8, 8, QImage::Format_ARGB32);
  shot.fill(0xFF010203u);
  // Empty render flags leave out the window background that QWidget::render draws by default, so
  // the image keeps its fill unless the box itself paints.
  box.render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
  EXPECT_FALSE(box.BufferValid());
  EXPECT_EQ(shot.pixel(4, 4), 0xFF010203u);
}
