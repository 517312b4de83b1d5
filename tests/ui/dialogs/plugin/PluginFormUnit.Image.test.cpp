/*
 * Checks the image control of a plug-in form: drawing, flood fill, direct row access, sizes, mouse
 * events and file loading. Drawing goes into a bitmap behind the block, while the view shows its
 * own picture, which is brought up to date when the event loop turns; tests that look at the view
 * therefore process events first. The control and the bitmap have separate sizes, and a locked
 * bitmap refuses changes until it is unlocked. The last test runs the fill routine alone against a
 * simple reference fill.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Image.h"

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace PluginImageTests {

int ImageSizeChanges = 0;
void OnImageSizeChanged() { ++ImageSizeChanges; }
std::vector<int32_t> ImageButtons;
// Keeps only the button; the two coordinates are dropped, so no test here checks positions.
void OnImageMouse(int32_t, int32_t, int32_t button) { ImageButtons.push_back(button); }

constexpr TDMColor InkBlack{0, 0, 0};
constexpr TDMColor InkWhite{255, 255, 255};
constexpr TDMColor InkRed{255, 0, 0};

bool SameInk(TDMColor a, TDMColor b) { return a.R == b.R && a.G == b.G && a.B == b.B; }

class PluginImage : public ::testing::Test {
protected:
  PluginImage() {
    ImageSizeChanges = 0;
    ImageButtons.clear();
    FBlock.Initialize(nullptr);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Plug-in"), -1);
    // The image is the first control on the form, which is why View looks for PluginControl0.
    EXPECT_EQ(Image().New(&FImage, FForm), -1);
  }
  ~PluginImage() override { FBlock.Clear(); }

  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrImageBlock& Image() { return *Block().ImageBlock; }
  static TPluginImageView* View() {
    return TPluginFormWindow::Current()->Layout()->findChild<TPluginImageView*>(QStringLiteral("PluginControl0"));
  }
  // A white bitmap of the given size.
  void WhiteBitmap(int32_t width, int32_t height) {
    ASSERT_EQ(Image().SetBitmapWidth(FImage, width), -1);
    ASSERT_EQ(Image().SetBitmapHeight(FImage, height), -1);
    // The right and bottom edges are exclusive, so passing width and height covers the bitmap
    // exactly.
    ASSERT_EQ(Image().DrawRect(FImage, 0, 0, width, height, InkWhite), -1);
  }
  // The pixels of row y from x0 to x1 (exclusive) that are not white.
  std::vector<int> Marked(int32_t y, int32_t x0, int32_t x1) {
    // The range must lie inside an unlocked bitmap: a failed GetPixel returns black, which would
    // be counted as a mark.
    std::vector<int> marked;
    for (int32_t x = x0; x < x1; ++x)
      if (!SameInk(Image().GetPixel(FImage, x, y), InkWhite))
        marked.push_back(x);
    return marked;
  }
  // Counts over the whole log of the test, so an expected number includes the failures of earlier
  // steps.
  int ErrorLines(const QString& part) const {
    int count = 0;
    for (const TLoggedLine& line : FLog.Lines())
      count += line.Severity == TZTKLoggerSeverity::Error && line.Msg.contains(part);
    return count;
  }

  TLoggerCapture FLog;
  TPluginDlgMgrBlockFactory FBlock{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                   {std::make_shared<TPluginFormFactory>()}};
  void* FForm = nullptr;
  void* FImage = nullptr;
};

}  // namespace PluginImageTests

using namespace PluginImageTests;

TEST_F(PluginImage, TheFirstDrawingGivesTheBitmapTheControlsSize) {
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(Image().GetWidth(FImage), 105);
  EXPECT_EQ(Image().GetBitmapWidth(FImage), 0);
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 0, 0), InkBlack));  // empty: black, no failure
  EXPECT_EQ(Image().DrawLine(FImage, 2, 5, 8, 5, InkRed), -1);
  EXPECT_EQ(Image().GetBitmapWidth(FImage), 105);
  EXPECT_EQ(Image().GetBitmapHeight(FImage), 105);
  // Counted in bytes, not bits: a row of 6 pixels is 24 bytes long in the test of locked rows.
  EXPECT_EQ(Image().GetBitmapBpp(FImage), 4);
  // The bitmap exists already, but the view gets its picture only once events are processed.
  EXPECT_TRUE(View()->Picture().isNull());
  QCoreApplication::processEvents();
  EXPECT_EQ(View()->Picture().size(), QSize(105, 105));
}

TEST_F(PluginImage, LinesAreAlignedAndRectanglesFilled) {
  WhiteBitmap(20, 20);
  // (2, 5)-(8, 5) at width 1 is moved to (2.5, 5.5)-(7.5, 5.5) and aligned to (3, 6)-(8, 6).
  EXPECT_EQ(Image().DrawLine(FImage, 2, 5, 8, 5, InkRed), -1);
  EXPECT_TRUE(Marked(5, 0, 20).empty());
  // The end point is exclusive too: the aligned line from 3 to 8 on row 6 colours pixels 3 to 7,
  // and row 5 stays white.
  EXPECT_EQ(Marked(6, 0, 20), (std::vector<int>{3, 4, 5, 6, 7}));
  WhiteBitmap(20, 20);
  EXPECT_EQ(Image().DrawRect(FImage, 2, 2, 12, 12, InkRed), -1);
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 7, 7), InkRed));
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 2, 2), InkRed));
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 11, 11), InkRed));
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 12, 12), InkWhite));
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 1, 7), InkWhite));
  // Corners far outside are cut to the bitmap.
  EXPECT_EQ(Image().DrawRect(FImage, -2147483647 - 1, 15, 2147483647, 16, InkBlack), -1);
  // The width asked for is 4294967295, which does not fit into int32_t, so the edges have to be
  // cut before they are subtracted. What remains is row 15 with all its 20 pixels.
  EXPECT_EQ(Marked(15, 0, 20).size(), 20u);
  EXPECT_EQ(Image().DrawRoundRect(FImage, 0, 0, 20, 20, 6, 6, InkBlack), -1);
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 10, 10), InkBlack));
  // Only "not black" is asked for, so a corner blended by smoothing passes as well as a white one.
  EXPECT_FALSE(SameInk(Image().GetPixel(FImage, 0, 0), InkBlack));
  const TDMPoint corner[3] = {{0, 19}, {19, 19}, {19, 0}};
  EXPECT_EQ(Image().DrawLinesEx(FImage, corner, 3, 2, InkWhite), -1);
  // A negative line width is refused with 0.
  EXPECT_EQ(Image().DrawLineEx(FImage, 0, 0, 5, 5, -1, InkWhite), 0);
}

TEST_F(PluginImage, FloodFillIsExactlyFourConnected) {
  WhiteBitmap(12, 12);
  // A closed outline from (2, 2) to (9, 9), and a gap-free diagonal wall inside it.
  for (int32_t i = 2; i <= 9; ++i)
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{i, 2}, {i, 9}, {2, i}, {9, i}})
      ASSERT_EQ(Image().SetPixel(FImage, x, y, InkBlack), -1);
  for (int32_t i = 3; i <= 8; ++i)
    ASSERT_EQ(Image().SetPixel(FImage, i, 11 - i, InkBlack), -1);
  // The wall runs from (3, 8) to (8, 3), where x + y is 11, and its pixels touch only at their
  // corners. The seed (4, 4) has the sum 8 and lies above it. A fill that also stepped diagonally
  // would slip between the wall pixels and reach (8, 8).
  EXPECT_EQ(Image().FloodFill(FImage, 4, 4, InkRed), -1);
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 3, 3), InkRed));
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 7, 3), InkRed));  // above the wall
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 8, 8), InkWhite));  // below it: joined only diagonally
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 0, 0), InkWhite));
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 2, 2), InkBlack));
  // The same colour, or a seed outside, changes nothing and is no failure.
  EXPECT_EQ(Image().FloodFill(FImage, 3, 3, InkRed), -1);
  EXPECT_EQ(Image().FloodFill(FImage, -1, 0, InkRed), -1);
  EXPECT_EQ(Image().FloodFill(FImage, 12, 0, InkRed), -1);
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 0, 0), InkWhite));
  // From outside the outline the fill runs round it to the opposite corner, while the white area
  // enclosed by outline and wall stays as it was.
  EXPECT_EQ(Image().FloodFill(FImage, 0, 0, InkRed), -1);
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 11, 11), InkRed));
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 8, 8), InkWhite));
}

TEST_F(PluginImage, PixelsOutsideTheBitmapFailAndTouchNothing) {
  WhiteBitmap(8, 4);
  EXPECT_EQ(Image().SetPixel(FImage, 3, 2, TDMColor{1, 2, 3}), -1);
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 3, 2), TDMColor{1, 2, 3}));
  // One step past the left, right and bottom edges, and the smallest int32_t, with which a
  // careless row offset would overflow.
  for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{-1, 0}, {8, 0}, {0, 4}, {0, -2147483647 - 1}}) {
    EXPECT_EQ(Image().SetPixel(FImage, x, y, InkRed), 0) << x << "," << y;
    // Black here is the failure value; the bitmap was filled with white, so it cannot come from a
    // neighbouring pixel.
    EXPECT_TRUE(SameInk(Image().GetPixel(FImage, x, y), InkBlack));
  }
  EXPECT_EQ(ErrorLines(QStringLiteral("{TPluginDlgMgrImageBlockFactory} SetPixel: ")), 4);
  EXPECT_EQ(ErrorLines(QStringLiteral("{TPluginDlgMgrImageBlockFactory} GetPixel: ")), 4);
  // Refused sizes leave the old ones in place, as the bitmap width of 8 and the control width of
  // 105 show at the end.
  EXPECT_EQ(Image().SetBitmapWidth(FImage, -1), 0);
  EXPECT_EQ(Image().SetBitmapWidth(FImage, PluginImageMaxSide + 1), 0);
  EXPECT_EQ(Image().SetWidth(FImage, -5), 0);
  EXPECT_EQ(Image().CreateBitmap(FImage, 10, -1, 32), 0);
  EXPECT_EQ(Image().GetBitmapWidth(FImage), 8);
  EXPECT_EQ(Image().GetWidth(FImage), 105);
}

TEST_F(PluginImage, LockedRowsStayPutAndEveryChangeWaits) {
  WhiteBitmap(6, 3);
  EXPECT_EQ(Image().BitmapScanline(FImage, 0), nullptr);
  // Gives the view its picture before the lock, so there is memory to compare the locked row with.
  QCoreApplication::processEvents();
  const uchar* shown = View()->Picture().constBits();
  ASSERT_EQ(Image().SetBitmapLocked(FImage, -1), -1);
  auto* row = static_cast<uint32_t*>(Image().BitmapScanline(FImage, 1));
  ASSERT_NE(row, nullptr);
  // The plug-in must not get the memory of the picture on display, or its writes would show up
  // there while the bitmap is still locked.
  EXPECT_NE(static_cast<const void*>(row), static_cast<const void*>(shown + View()->Picture().bytesPerLine()));
  EXPECT_EQ(static_cast<uchar*>(Image().BitmapScanline(FImage, 2)) - reinterpret_cast<uchar*>(row), 24);
  EXPECT_EQ(Image().BitmapScanline(FImage, 3), nullptr);
  EXPECT_EQ(Image().BitmapScanline(FImage, -1), nullptr);
  // Only rows 3 and -1 are logged; the earlier request on the unlocked bitmap returned null
  // without an error line.
  EXPECT_EQ(ErrorLines(QStringLiteral("BitmapScanline: ")), 2);
  // The pixel is white, but while the bitmap is locked a read gives black.
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 0, 0), InkBlack));
  // The calls run from left to right while the list is built, before the loop checks their
  // results.
  for (TPluginBool result : {Image().SetPixel(FImage, 0, 0, InkRed), Image().DrawLine(FImage, 0, 0, 5, 0, InkRed),
                             Image().FloodFill(FImage, 0, 0, InkRed), Image().Clear(FImage),
                             Image().SetBitmapWidth(FImage, 10), Image().DrawRect(FImage, 0, 0, 2, 2, InkRed)})
    EXPECT_EQ(result, 0);
  row[2] = 0xFF00FF00u;
  QCoreApplication::processEvents();
  // Turning the event loop must not move the rows, because the plug-in may still hold the pointer.
  EXPECT_EQ(static_cast<uint32_t*>(Image().BitmapScanline(FImage, 1)), row);
  ASSERT_EQ(Image().SetBitmapLocked(FImage, 0), -1);
  EXPECT_EQ(Image().BitmapScanline(FImage, 1), nullptr);
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 2, 1), TDMColor{0, 255, 0}));
  // Still white, so the refused changes were dropped and not saved up for the unlock.
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 0, 0), InkWhite));
  QCoreApplication::processEvents();
  EXPECT_EQ(View()->Picture().pixel(2, 1), 0xFF00FF00u);
}

TEST_F(PluginImage, ManyDrawingsMakeOneCopyPerTurn) {
  WhiteBitmap(64, 64);
  QCoreApplication::processEvents();
  const int before = View()->Copies();
  // Fills row 0 with its 64 pixels and then the first 36 of row 1. The view copies nothing until
  // the events are processed, then once for all 100, and not again on a turn without changes.
  for (int32_t i = 0; i < 100; ++i)
    ASSERT_EQ(Image().SetPixel(FImage, i % 64, i / 64, InkRed), -1);
  EXPECT_EQ(View()->Copies(), before);
  QCoreApplication::processEvents();
  EXPECT_EQ(View()->Copies(), before + 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(View()->Copies(), before + 1);
}

TEST_F(PluginImage, SizesCallBackAndWrapCodes) {
  ASSERT_EQ(Image().SetSizeChangedHandler(FImage, &OnImageSizeChanged), -1);
  WhiteBitmap(30, 20);
  // Setting the width and setting the height report one change each.
  EXPECT_EQ(ImageSizeChanges, 2);
  // Resizes the control in one reported step and leaves the bitmap at 30 by 20; the pixel content
  // is not recreated here.
  EXPECT_EQ(Image().CreateBitmap(FImage, 100, 50, 24), -1);
  EXPECT_EQ(ImageSizeChanges, 3);
  EXPECT_EQ(View()->size(), QSize(100, 50));
  EXPECT_EQ(Image().GetBitmapWidth(FImage), 30);
  EXPECT_EQ(Image().GetBitmapHeight(FImage), 20);
  EXPECT_EQ(Image().FreeBitmap(FImage), -1);
  EXPECT_EQ(Image().GetWidth(FImage), 0);
  EXPECT_EQ(ImageSizeChanges, 4);

  EXPECT_EQ(Image().GetStretch(FImage), 0);
  EXPECT_EQ(Image().SetStretch(FImage, 1), -1);
  // Any 1 that goes in comes out as -1, the value the blocks use for true.
  EXPECT_EQ(Image().GetStretch(FImage), -1);
  EXPECT_EQ(Image().SetStretch(FImage, 0), -1);
  EXPECT_EQ(View()->Wrap(), TPluginImageWrap::Fit);
  EXPECT_EQ(Image().SetCenterBitmap(FImage, 0), -1);
  EXPECT_EQ(View()->Wrap(), TPluginImageWrap::Center);
  // Turning stretch on and off again comes back to Center and not to Fit, so the centre setting
  // has to be kept apart from the stretch setting.
  EXPECT_EQ(Image().SetStretch(FImage, 1), -1);
  EXPECT_EQ(Image().SetStretch(FImage, 0), -1);
  EXPECT_EQ(View()->Wrap(), TPluginImageWrap::Center);
  EXPECT_EQ(Image().Clear(FImage), -1);
  EXPECT_EQ(DlgMgrColorToARGB(Image().GetPixel(FImage, 0, 0)), ThemeColor(4) | 0xFF000000u);
}

TEST_F(PluginImage, TheLastPressedButtonRidesOnTheMoves) {
  ASSERT_EQ(Image().SetMouseDownHandler(FImage, &OnImageMouse), -1);
  ASSERT_EQ(Image().SetMouseMoveHandler(FImage, &OnImageMouse), -1);
  TPluginImageView* view = View();
  const QPointF at(10.7, 3.2);
  QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view, &press);
  // A move event carries no button of its own, so the 1 passed to the handler must be remembered
  // from the right-button press before it.
  QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view, &move);
  QCoreApplication::sendEvent(view, &move);
  EXPECT_EQ(ImageButtons, (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(PluginImage, LoadingReadsPicturesAndRefusesDamage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage picture(7, 5, QImage::Format_ARGB32);
  picture.fill(0xFF336699u);
  const QString good = dir.filePath(QStringLiteral("good.png"));
  ASSERT_TRUE(picture.save(good));
  ASSERT_EQ(Image().SetSizeChangedHandler(FImage, &OnImageSizeChanged), -1);
  // The pointer from utf16() belongs to the string, so the path is kept in a named variable during
  // the call.
  EXPECT_EQ(Image().LoadFromFile(FImage, reinterpret_cast<const char16_t*>(good.utf16())), -1);
  EXPECT_EQ(Image().GetBitmapWidth(FImage), 7);
  EXPECT_EQ(Image().GetBitmapHeight(FImage), 5);
  EXPECT_TRUE(SameInk(Image().GetPixel(FImage, 6, 4), TDMColor{0x33, 0x66, 0x99}));
  // Width and height both changed, but a load reports them as one change.
  EXPECT_EQ(ImageSizeChanges, 1);
  QFile file(good);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const QString cut = dir.filePath(QStringLiteral("cut.png"));
  QFile truncated(cut);
  ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
  truncated.write(bytes.left(bytes.size() / 2));
  // Closing writes out the buffered bytes; without it the load could meet an empty file instead of
  // half a picture.
  truncated.close();
  EXPECT_EQ(Image().LoadFromFile(FImage, reinterpret_cast<const char16_t*>(cut.utf16())), 0);
  EXPECT_EQ(Image().LoadFromFile(FImage, u"/no/such/picture.png"), 0);
  EXPECT_EQ(Image().LoadFromFile(FImage, nullptr), 0);
  EXPECT_EQ(ErrorLines(QStringLiteral("LoadFromFile: ")), 3);
  // Failed loads keep the previous picture and report no change of size.
  EXPECT_EQ(Image().GetBitmapWidth(FImage), 7);
  EXPECT_EQ(ImageSizeChanges, 1);
  EXPECT_EQ(Image().LoadFromRes(FImage, 0x12345678u, 1), 0);
  EXPECT_EQ(ErrorLines(QStringLiteral("LoadFromRes: ")), 1);
}

// The span fill against a plain pixel-by-pixel fill on random mazes.
TEST(PluginImageFloodFill, MatchesAPlainFourConnectedFill) {
  // A fixed start value repeats the same mazes, so a failing round can be run again.
  uint32_t random = 12345;
  const auto next = [&random] { return random = random * 1103515245u + 12345u; };
  for (int round = 0; round < 40; ++round) {
    // Sizes run from 1 to 37 and from 1 to 29, so mazes of a single row or column can occur.
    const int width = 1 + int(next() % 37), height = 1 + int(next() % 29);
    QImage maze(width, height, QImage::Format_ARGB32);
    // About a third of the pixels become black. The shift uses the upper bits because the lowest
    // bits of such a generator repeat after a few steps.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        maze.setPixel(x, y, (next() >> 16) % 3 == 0 ? 0xFF000000u : 0xFFFFFFFFu);
    const QPoint seed(int(next() % uint32_t(width)), int(next() % uint32_t(height)));
    QImage expected = maze.copy();
    // The seed may also land on a black pixel; then the connected black area is what gets filled.
    const QRgb target = expected.pixel(seed);
    std::vector<QPoint> todo{seed};
    while (!todo.empty()) {
      const QPoint at = todo.back();
      todo.pop_back();
      // The maze holds only black and white, so a pixel already painted red no longer matches the
      // target. That ends the loop although points are pushed more than once.
      if (!expected.rect().contains(at) || expected.pixel(at) != target)
        continue;
      expected.setPixel(at, 0xFFFF0000u);
      for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        todo.push_back(at + step);
    }
    PluginFloodFill(maze, seed, 0xFFFF0000u);
    // Comparing the whole images catches pixels filled by mistake as well as pixels missed.
    ASSERT_EQ(maze, expected) << "round " << round;
  }
}
