// The kit's palette, lines, pixel helpers, clock, deferred deletion and images.

#include "core/base/Core.Exception.h"
#include "ui/docking/kit/FireGraphics.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

#include <climits>

namespace {

using TRole = TFirePalette::TColorRole;

// The colours are written without alpha; the test adds 0xFF, so each default must be opaque.
struct TDefaultCase {
  TRole Role;
  uint32_t Group0, Group1, Group2;
};

TEST(FirePalette, DefaultsByRoleAndGroup) {
  const TDefaultCase cases[] = {
      {TRole::WindowText, 0x000000, 0x787878, 0x000000}, {TRole::Button, 0xF0F0F0, 0xF0F0F0, 0xF0F0F0},
      {TRole::Light, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},      {TRole::Midlight, 0xE3E3E3, 0xF7F7F7, 0xE3E3E3},
      {TRole::Dark, 0xA0A0A0, 0xA0A0A0, 0xE3E3E3},       {TRole::Mid, 0xA0A0A0, 0xA0A0A0, 0xA0A0A0},
      {TRole::Text, 0x000000, 0x787878, 0x000000},       {TRole::BrightText, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
      {TRole::ButtonText, 0x000000, 0x787878, 0x000000}, {TRole::Base, 0xFFFFFF, 0xF0F0F0, 0xFFFFFF},
      {TRole::Window, 0x0F0F0F, 0xF0F0F0, 0xF0F0F0},     {TRole::Shadow, 0x696969, 0x000000, 0x696969},
      {TRole::Highlight, 0x3399FF, 0x3399FF, 0xF0F0F0},  {TRole::HighlightedText, 0xFFFFFF, 0xFFFFFF, 0x000000},
      {TRole::AlternateBase, 0xF6F6F6, 0xF6F6F6, 0xF6F6F6}, {TRole::ToolTipBase, 0xFFFFDC, 0xFFFFDC, 0xFFFFDC},
      {TRole::ToolTipText, 0x000000, 0x000000, 0x000000},
  };
  const TFirePalette palette = TFirePalette::Create();
  EXPECT_EQ(palette.GetCurrentColorGroup(), 0);
  for (const TDefaultCase& c : cases) {
    EXPECT_EQ(palette.GetColor(0, c.Role), 0xFF000000u | c.Group0) << int(c.Role);
    EXPECT_EQ(palette.GetColor(1, c.Role), 0xFF000000u | c.Group1) << int(c.Role);
    EXPECT_EQ(palette.GetColor(2, c.Role), 0xFF000000u | c.Group2) << int(c.Role);
  }
  // The getters without a group read the current group, which is 0 here. For Highlight that
  // matters, as group 2 holds 0xF0F0F0 instead.
  EXPECT_EQ(palette.GetWindow(), 0xFF0F0F0Fu);
  EXPECT_EQ(palette.GetHighlight(), 0xFF3399FFu);
}

TEST(FirePalette, SetColorReachesAllGroupsAndEqualsComparesTheGroupToo) {
  TFirePalette palette = TFirePalette::Create();
  // Without a group the colour goes to every group, and its alpha of 0x80 is kept as given.
  palette.SetColor(TRole::Dark, 0x80112233u);
  for (int group = 0; group < TFirePalette::GroupCount; ++group) {
    EXPECT_EQ(palette.GetColor(group, TRole::Dark), 0x80112233u);
  }
  // With a group only that one changes. The value 1 is stored as it is, with alpha 0, so opacity
  // is not forced.
  palette.SetColor(2, TRole::Dark, 1);
  EXPECT_EQ(palette.GetDark(), 0x80112233u);
  TFirePalette other = palette;
  EXPECT_TRUE(palette.Equals(other));
  // The colours are still identical at this point; the differing current group alone makes the
  // palettes unequal.
  other.SetCurrentColorGroup(1);
  EXPECT_FALSE(palette.Equals(other));
  EXPECT_EQ(other.GetDark(), 0x80112233u);
  other.SetCurrentColorGroup(2);
  EXPECT_EQ(other.GetDark(), 1u);
}

// Name becomes part of the test's name, so it must be unique and hold only characters that
// GoogleTest accepts there. Point is the value expected in the output argument afterwards, also
// when the lines do not meet.
struct TLineCase {
  const char* Name;
  TFireLine A, B;
  TFireLineIntersectType Expected;
  QPoint Point;
};

class FireLineIntersect : public testing::TestWithParam<TLineCase> {};

TEST_P(FireLineIntersect, ClassifiesAndPlacesTheMeeting) {
  const TLineCase& c = GetParam();
  // A marker value that no crossing in the table produces. Cases without an intersection expect it
  // back, which shows that Intersect leaves the argument alone then.
  QPoint point(-7, -7);
  EXPECT_EQ(c.A.Intersect(c.B, point), c.Expected);
  EXPECT_EQ(point, c.Point);
}

// Bounded means that the meeting point lies on both segments, unbounded that only their extensions
// reach it. In BeyondTheFirst the lines y = x and y = 10 - x meet at (5, 5), but the first segment
// stops at (2, 2). A segment of zero length has no direction and counts as not meeting.
INSTANTIATE_TEST_SUITE_P(
    Cases, FireLineIntersect,
    testing::Values(
        TLineCase{"Crossing", TFireLine::Create(0, 0, 10, 10), TFireLine::Create(0, 10, 10, 0),
                  TFireLineIntersectType::BoundedIntersection, QPoint(5, 5)},
        TLineCase{"BeyondTheFirst", TFireLine::Create(0, 0, 2, 2), TFireLine::Create(0, 10, 10, 0),
                  TFireLineIntersectType::UnboundedIntersection, QPoint(5, 5)},
        TLineCase{"BeyondTheSecond", TFireLine::Create(0, 0, 10, 10), TFireLine::Create(0, 10, 2, 8),
                  TFireLineIntersectType::UnboundedIntersection, QPoint(5, 5)},
        TLineCase{"Parallel", TFireLine::Create(0, 0, 10, 0), TFireLine::Create(0, 5, 10, 5),
                  TFireLineIntersectType::NoIntersection, QPoint(-7, -7)},
        TLineCase{"Degenerate", TFireLine::Create(3, 3, 3, 3), TFireLine::Create(0, 5, 10, 5),
                  TFireLineIntersectType::NoIntersection, QPoint(-7, -7)},
        // Products of these coordinates overflow 32 bits.
        TLineCase{"FarApart", TFireLine::Create(-2000000000, 0, 2000000000, 0),
                  TFireLine::Create(0, -2000000000, 0, 2000000000), TFireLineIntersectType::BoundedIntersection,
                  QPoint(0, 0)}),
    [](const testing::TestParamInfo<TLineCase>& info) { return info.param.Name; });

TEST(FireLine, TranslateMovesBothPoints) {
  TFireLine line = TFireLine::Create(1, 2, 3, 4);
  line.Translate(10, -2);
  EXPECT_EQ(line.P1, QPoint(11, 0));
  EXPECT_EQ(line.P2, QPoint(13, 2));
}

TEST(FireGraphicsHelpers, SnappingAtScaleOneAndAHalf) {
  QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(1.5);
  QPainter painter(&image);
  // Pixel rectangle (1, 1, 4, 4) in canvas units.
  const QRectF snapped = SnapToPixel(painter, QRectF(1 / 1.5, 1 / 1.5, 3 / 1.5, 3 / 1.5));
  // Snapped values come back in canvas units, so multiplying by 1.5 must give whole device pixels.
  EXPECT_NEAR(snapped.left() * 1.5, 1, 1e-9);
  EXPECT_NEAR(snapped.width() * 1.5, 3, 1e-9);
  // Half-way rounds up, not to even.
  EXPECT_NEAR(SnapToPixel(painter, QPointF(0.5 / 1.5, 2.5 / 1.5)).x() * 1.5, 1, 1e-9);
  EXPECT_NEAR(SnapToPixel(painter, QPointF(0.5 / 1.5, 2.5 / 1.5)).y() * 1.5, 3, 1e-9);
  painter.translate(0.2, 0);
  // Snapping takes the painter's translation into account: (1 + 0.2) x 1.5 = 1.8 goes to device
  // pixel 2. The result is still in untranslated units, hence the 0.2 added before scaling.
  EXPECT_NEAR((SnapToPixel(painter, QPointF(1, 0)).x() + 0.2) * 1.5, 2, 1e-9);
  painter.rotate(10);
  // Under a rotation the axes no longer follow the pixel grid, so the point is returned unchanged.
  EXPECT_EQ(SnapToPixel(painter, QPointF(1.1, 0.3)), QPointF(1.1, 0.3));
}

TEST(FireGraphicsHelpers, RectangleHelpers) {
  // Horizontally (11 - 4) / 2 = 3.5 is cut to 3, which gives 13; the bottom edge is 10 + 10 - 2 =
  // 18.
  EXPECT_EQ(AlignSizeInRect(Qt::AlignHCenter | Qt::AlignBottom, QSize(4, 2), QRect(10, 10, 11, 10)), QRect(13, 18, 4, 2));
  EXPECT_EQ(AlignSizeInRect(Qt::AlignRight | Qt::AlignVCenter, QSize(4, 2), QRect(0, 0, 10, 9)), QRect(6, 3, 4, 2));
  // The flag false mirrors and true keeps the rectangle. The gap of 10 on the left becomes one on
  // the right: 100 - 10 - 20 = 70.
  EXPECT_EQ(MirrorRect(false, QRect(0, 0, 100, 10), QRect(10, 0, 20, 10)), QRect(70, 0, 20, 10));
  EXPECT_EQ(MirrorRect(true, QRect(0, 0, 100, 10), QRect(10, 0, 20, 10)), QRect(10, 0, 20, 10));
  EXPECT_EQ(ScaleInteger(3, 1.5), 4);   // 4.5 to even
  EXPECT_EQ(ScaleRectF(QRectF(1, 1, 3, 3), 1.5), QRect(QPoint(2, 2), QPoint(5, 5)));
  EXPECT_EQ(UnscaleRect(QRect(3, 3, 3, 3), 1.5), QRectF(2, 2, 2, 2));
  // The four numbers are added to the left, top, right and bottom edges, so negative values pull
  // the last two inwards: right 9 - 3 = 6 and bottom 9 - 4 = 5.
  EXPECT_EQ(AdjustRect(QRect(0, 0, 10, 10), 1, 2, -3, -4), QRect(QPoint(1, 2), QPoint(6, 5)));
}

TEST(FireGraphicsHelpers, ElapsedMillisecondsUsesTheInjectedClock) {
  // Just before midnight, so that 120 ms later is 00:00:00.070 on the next day. A difference taken
  // from the time of day alone would fail.
  const QDateTime start(QDate(2024, 1, 1), QTime(23, 59, 59, 950));
  SetFireClock([&] { return start.addMSecs(120); });
  EXPECT_EQ(ElapsedMilliseconds(start, FireNow()), 120);
  // The result is a distance, so the order of the two times does not matter.
  EXPECT_EQ(ElapsedMilliseconds(FireNow(), start), 120);
  // The clock outlives the test while the lambda refers to a local variable, so it must be
  // replaced before the test returns. An empty function brings back a running clock, as the next
  // check shows.
  SetFireClock({});
  EXPECT_GT(ElapsedMilliseconds(start, FireNow()), 0);
}

TEST(FireGraphicsHelpers, DeleteLaterTwiceFreesOnceOnTheNextPass) {
  int destroyed = 0;
  auto* object = new QObject;
  QObject::connect(object, &QObject::destroyed, [&] { ++destroyed; });
  QPointer<QObject> watch(object);
  DeleteLater(object);
  DeleteLater(object);
  DeleteLater(nullptr);
  // Deletion is only queued; the object is still alive after both calls.
  EXPECT_FALSE(watch.isNull());
  // No event loop runs here, so the deferred deletions are delivered explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  EXPECT_EQ(destroyed, 1);
}

TEST(FireGraphicsHelpers, MeasureTextWithoutAPainterIsEmpty) {
  // A null painter is answered with a zero size, which differs from a default QSize of (-1, -1).
  EXPECT_EQ(MeasureTextSize(nullptr, QRect(0, 0, 100, 100), QStringLiteral("Ag"), false, nullptr), QSize(0, 0));
}

class FireResourceBitmap : public testing::TestWithParam<const char*> {};

TEST_P(FireResourceBitmap, EveryNamedImageLoads) {
  const QImage image = LoadResourceBitmap(QString::fromLatin1(GetParam()));
  EXPECT_FALSE(image.isNull());
}

// The prefix registers these as Names/FireResourceBitmap, so the plain tests below can use the
// same suite name without sharing this fixture class.
INSTANTIATE_TEST_SUITE_P(Names, FireResourceBitmap,
                         testing::Values("acrylic_noise_png", "selected_background_png", "selected_background_over_png",
                                         "glass_background_rounded_png", "titlebar_close-18x18_png",
                                         "titlebar_pin-18x18_png", "titlebar_pinned-18x18_png",
                                         "indicator_arrowdown-18x18_png"));

TEST(FireResourceBitmap, AMissingNameIsAnError) {
  // Caught by hand instead of with EXPECT_THROW because the message, which must contain the
  // requested name, is compared too.
  try {
    LoadResourceBitmap(QStringLiteral("no_such_png"));
    FAIL() << "no error";
  } catch (const EVelmiraError& error) {
    EXPECT_EQ(error.Message(), QStringLiteral("Resource no_such_png not found"));
  }
}

// Each image is decoded once; a caller that paints on its copy leaves the next load alone.
TEST(FireResourceBitmap, LoadsShareOneDecodedImageThatCallersCannotChange) {
  QImage first = LoadResourceBitmap(QStringLiteral("titlebar_pin-18x18_png"));
  const QImage second = LoadResourceBitmap(QStringLiteral("titlebar_pin-18x18_png"));
  // Equal addresses prove that the pixels are shared. constBits is needed for this, since bits()
  // on a non-const image would detach it first.
  EXPECT_EQ(first.constBits(), second.constBits());
  EXPECT_EQ(first.format(), QImage::Format_ARGB32_Premultiplied);
  // Filling detaches this copy, so only its own pixels turn red; the third load must still equal
  // the second.
  first.fill(Qt::red);
  const QImage third = LoadResourceBitmap(QStringLiteral("titlebar_pin-18x18_png"));
  EXPECT_EQ(third, second);
  EXPECT_NE(third.pixel(0, 0), first.pixel(0, 0));
  // Asked twice, so that a failed load is not remembered and then handed out as an empty image.
  EXPECT_THROW(LoadResourceBitmap(QStringLiteral("no_such_png")), EVelmiraError);
  EXPECT_THROW(LoadResourceBitmap(QStringLiteral("no_such_png")), EVelmiraError);
}

TEST(FireResourceBitmap, TheTitleBarGlyphsAreBlackOn18By18) {
  const QImage close = LoadResourceBitmap(QStringLiteral("titlebar_close-18x18_png"));
  EXPECT_EQ(close.size(), QSize(18, 18));
  EXPECT_EQ(close.pixel(4, 4), 0xFF000000u);
  // Only the alpha is compared, as the corner just has to be transparent.
  EXPECT_EQ(qAlpha(close.pixel(0, 0)), 0);
}

} // namespace
