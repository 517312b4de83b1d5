// The cursor service, the cursor images and the store of named cursors.

#include "ui/controls/OVT.FMX.Cursor.h"
#include "ui/controls/OVT.FMX.CursorArt.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/Velmira.CustomCursor.h"

#include "core/base/Core.Exception.h"
#include "core/Core.InvalidOperation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QWidget>

namespace {

// Builds blank art of 32 lines with 32 characters and a newline each, so the pixel at column x of
// line y is at index y * 33 + x.
QByteArray Art(char fill = '.') {
  QByteArray line(CursorArtSize, fill);
  QByteArray art;
  for (int i = 0; i < CursorArtSize; ++i) {
    art += line + '\n';
  }
  return art;
}

// Registers a fresh service for each test, which lets the tests count on cursor numbers starting
// at 1, and removes it afterwards so that none carries over.
class CursorService : public testing::Test {
protected:
  void SetUp() override { TOVTCursorService::Register(); }
  void TearDown() override { TOVTCursorService::Unregister(); }
};

} // namespace

TEST(CursorArt, ReadsThreeKindsOfPixel) {
  QByteArray art = Art();
  // 'X' is black, 'o' is white and '.' is transparent.
  art[0] = 'X';
  art[1] = 'o';
  const QImage image = ReadCursorArt(art);
  EXPECT_EQ(image.size(), QSize(32, 32));
  EXPECT_EQ(image.pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(image.pixel(1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(qAlpha(image.pixel(2, 0)), 0);
  // The newline after the last line may be missing, and Windows line ends are accepted. The copy
  // is needed because replace changes the array in place.
  EXPECT_NO_THROW(ReadCursorArt(art.chopped(1)));
  EXPECT_NO_THROW(ReadCursorArt(QByteArray(art).replace("\n", "\r\n")));
}

TEST(CursorArt, RefusesDamage) {
  QByteArray unknown = Art();
  // Index 40 is column 7 of the second line: the sizes all fit, and the character alone is wrong.
  unknown[40] = '#';
  QByteArray longLine = Art();
  longLine.insert(5, '.');
  // In turn: no data, art cut off in the fourth line, a wrong character, a line of 33, a tail
  // after the last line, and the right length without line breaks. Each must throw, not yield a
  // partial image.
  const QByteArray cases[] = {{}, Art().left(100), unknown, longLine, Art() + "x", Art().replace('\n', ' ')};
  for (const QByteArray& data : cases) {
    EXPECT_THROW(ReadCursorArt(data), EVelmiraError) << data.size();
  }
}

TEST(StandardCursors, MapToQtShapes) {
  const std::pair<TCursor, Qt::CursorShape> cases[] = {
      {crDefault, Qt::ArrowCursor},       {crArrow, Qt::ArrowCursor},         {crCross, Qt::CrossCursor},
      {crIBeam, Qt::IBeamCursor},         {crSizeNS, Qt::SizeVerCursor},      {crSizeWE, Qt::SizeHorCursor},
      {crHourGlass, Qt::WaitCursor},      {crNo, Qt::ForbiddenCursor},        {crHandPoint, Qt::PointingHandCursor},
      {crSizeAll, Qt::SizeAllCursor},     {crHSplit, Qt::SplitHCursor},       {crNone, Qt::BlankCursor},
  };
  for (const auto& [cursor, shape] : cases) {
    EXPECT_EQ(StandardCursorShape(cursor), shape) << cursor;
  }
  // A number without a Qt shape gives no value, not the arrow, and leaves the choice of a fallback
  // to the caller.
  EXPECT_EQ(StandardCursorShape(-5), std::nullopt);
  EXPECT_EQ(StandardCursorShape(-23), std::nullopt);
}

TEST(CursorServiceAbsent, AddsNothing) {
  // Unregistering is allowed when there is no service. Without one an add returns 0, not the crNo
  // of a failed load, and a lookup falls back to the arrow.
  TOVTCursorService::Unregister();
  EXPECT_EQ(TOVTCursorService::AddIconAsCursorFromResource(QStringLiteral("RESCURSOR1"), QPoint(1, 1)), 0);
  EXPECT_EQ(TOVTCursorService::Cursor(1).shape(), Qt::ArrowCursor);
}

TEST_F(CursorService, NumbersItsCursorsFromOne) {
  EXPECT_EQ(TOVTCursorService::AddIconAsCursorFromResource(QStringLiteral("RESCURSOR14"), QPoint(8, 22)), 1);
  // A missing resource or file returns crNo and uses up no number, so the count stays at 1.
  EXPECT_EQ(TOVTCursorService::AddIconAsCursorFromResource(QStringLiteral("RESCURSOR99"), QPoint(0, 0)), crNo);
  EXPECT_EQ(TOVTCursorService::AddCursorFromFile(QStringLiteral("/nonexistent.cur")), crNo);
  EXPECT_EQ(TOVTCursorService::Instance()->Count(), 1);
  EXPECT_EQ(TOVTCursorService::Cursor(1).hotSpot(), QPoint(8, 22));
  EXPECT_EQ(TOVTCursorService::Cursor(1).shape(), Qt::BitmapCursor);

  QWidget window;
  QWidget widget(&window);
  TOVTCursorService::SetCursor(&widget, 1);
  EXPECT_EQ(widget.cursor().hotSpot(), QPoint(8, 22));
  TOVTCursorService::SetCursor(&widget, crArrow);
  EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
  TOVTCursorService::SetCursor(&widget, 2); // above the count: a standard number, which it is not
  EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
  // crDefault removes the widget's own cursor, and Qt then shows the parent's. That differs from
  // crArrow, which sets an arrow on the widget itself.
  TOVTCursorService::SetCursor(&widget, crDefault);
  EXPECT_FALSE(widget.testAttribute(Qt::WA_SetCursor));
}

TEST_F(CursorService, TheStoreLoadsTheSixtyFiveNamedCursors) {
  TCustomCursorStore store;
  // Before Initialize every lookup here falls back to crNo, a standard cursor, so early callers
  // still get something usable.
  EXPECT_EQ(store.Get(TCustomCursor::No), crNo);
  store.Initialize();
  EXPECT_EQ(store.Get(TCustomCursor::No), 1);
  EXPECT_EQ(store.Get(TCustomCursor::DropperTool), 14);
  EXPECT_EQ(store.Get(TCustomCursor::HandScrub), 64);
  EXPECT_EQ(store.Get(TCustomCursor::ToolPixel), 65);
  EXPECT_EQ(TOVTCursorService::Instance()->Count(), 65);
  // The resource number is not the cursor number: the last name has cursor 65 but image 6. Names
  // must go through CustomCursorResourceName and not be built from the enum's position.
  EXPECT_EQ(CustomCursorResourceName(TCustomCursor::ToolPixel), QStringLiteral("RESCURSOR6"));
  EXPECT_EQ(CustomCursorResourceName(TCustomCursor::HandScrub), QStringLiteral("RESCURSOR64"));
  const std::pair<TCustomCursor, QPoint> spots[] = {
      {TCustomCursor::No, {12, 14}},          {TCustomCursor::DropperTool, {8, 22}},
      {TCustomCursor::MagicWandToolAdd, {24, 20}}, {TCustomCursor::StampToolSource, {20, 21}},
      {TCustomCursor::HandScrub, {15, 7}},    {TCustomCursor::ToolPixel, {0, 0}},
      {TCustomCursor::TransformToolRotateLeftBottom, {10, 5}},
  };
  for (const auto& [name, spot] : spots) {
    EXPECT_EQ(CustomCursorHotspot(name), spot) << static_cast<int>(name);
  }
  for (int i = 0; i < CustomCursorCount; ++i) {
    const auto name = static_cast<TCustomCursor>(i);
    // Cursor numbers follow the enum's order, starting at 1. This holds because the store is the
    // first to add cursors to the fresh service; cursors added earlier would shift them.
    EXPECT_EQ(store.Get(name), i + 1);
    EXPECT_EQ(TOVTCursorService::Cursor(store.Get(name)).hotSpot(), CustomCursorHotspot(name)) << i;
  }
  // A second Initialize would add the whole set again under new numbers. It throws before adding,
  // so the count is still 65.
  EXPECT_THROW(store.Initialize(), EInvalidOperation);
  EXPECT_EQ(TOVTCursorService::Instance()->Count(), 65);
}

// Each named cursor is made when first asked for, and is the cursor that making it at once
// from its image and hot spot gives.
TEST_F(CursorService, TheStoreMakesEachCursorWhenFirstAskedForAsItWouldAtOnce) {
  TCustomCursorStore store;
  store.Initialize();
  TOVTCursorService& service = *TOVTCursorService::Instance();
  // Runs over the whole set before any cursor is requested, which shows that neither Initialize
  // nor Get makes one.
  for (int i = 0; i < CustomCursorCount; ++i) {
    EXPECT_FALSE(service.Made(store.Get(static_cast<TCustomCursor>(i)))) << i;
  }
  for (int i = 0; i < CustomCursorCount; ++i) {
    const auto name = static_cast<TCustomCursor>(i);
    QFile file(QString::fromLatin1(TOVTCursorService::ResourceRoot) + CustomCursorResourceName(name));
    // Asserted because the art read below would otherwise be empty, and ReadCursorArt would throw
    // on it.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << i;
    const QImage art = ReadCursorArt(file.readAll());
    const QPoint spot = CustomCursorHotspot(name);
    // The reference is built from the same resource and hot spot without the service, so the
    // comparison covers how the service reads and places the image.
    const QCursor eager(QPixmap::fromImage(art), spot.x(), spot.y());

    const QCursor asked = TOVTCursorService::Cursor(store.Get(name));
    EXPECT_TRUE(service.Made(store.Get(name))) << i;
    EXPECT_EQ(asked.shape(), Qt::BitmapCursor) << i;
    EXPECT_EQ(asked.hotSpot(), eager.hotSpot()) << i;
    EXPECT_EQ(asked.pixmap().toImage(), eager.pixmap().toImage()) << i;
    // Copies of one pixmap share its cache key, while a newly built pixmap gets its own. Equal
    // keys prove that the second request returns the cursor already made.
    EXPECT_EQ(TOVTCursorService::Cursor(store.Get(name)).pixmap().cacheKey(), asked.pixmap().cacheKey()) << i;
  }
  EXPECT_EQ(service.Count(), CustomCursorCount);
  // Numbers just outside 1 to the count answer false and must not index the list.
  EXPECT_FALSE(service.Made(0));
  EXPECT_FALSE(service.Made(CustomCursorCount + 1));
}

TEST_F(CursorService, StartUpLetsLabelsScrubWithTheHandScrubCursor) {
  // Scrubbing is a global setting shared by all labels, so it is saved here and put back at the
  // end. It is switched off first, so that the later true can come from InitializeInterfaceCursors
  // alone.
  const bool enabled = ScrubEnabled();
  SetScrubEnabled(false);
  TCustomCursorStore store;
  InitializeInterfaceCursors(store);
  EXPECT_TRUE(ScrubEnabled());
  // (15, 7) is the hot spot of HandScrub, which identifies the cursor without comparing images.
  EXPECT_EQ(ScrubCursor().hotSpot(), QPoint(15, 7));
  SetScrubEnabled(enabled);
  // The scrub cursor is global too. It is set to a plain Qt shape, so later tests do not depend on
  // a cursor from this test's service.
  SetScrubCursor(QCursor(Qt::SizeHorCursor));
}
