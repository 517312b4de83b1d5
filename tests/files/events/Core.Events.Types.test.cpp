/*
 * Checks the helpers that pack colors, points, sizes, rectangles, GUIDs and layer colors into byte
 * arrays for event properties. Create packs a value and the matching To function unpacks it,
 * giving a default when the length is wrong. Point arrays differ: they keep the whole points and
 * drop the rest.
 */
#include "files/events/Core.Events.Types.h"

#include <gtest/gtest.h>

namespace {
// The layer color helpers are templates that work with a type having these four fields.
struct TTestTag {
  bool Valid = false;
  uint8_t R = 0, G = 0, B = 0;
};
}  // namespace

TEST(EventsTypes, ValuesRoundTripInTheirByteLayouts) {
  EXPECT_EQ(TEventsColorRGB8::Create({1, 2, 3}), QByteArray("\x01\x02\x03", 3));
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(QByteArray("\x01\x02\x03", 3)), (TColorRGB8{1, 2, 3}));
  EXPECT_EQ(TEventsPoint::Create({1, -1}), QByteArray("\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 8));
  EXPECT_EQ(TEventsPoint::ToPoint(TEventsPoint::Create({-5, 7})), (TPoint{-5, 7}));
  EXPECT_EQ(TEventsPointF::ToPointF(TEventsPointF::Create({0.5f, -2})), (TFloatPoint{0.5f, -2}));
  EXPECT_EQ(TEventsSize::ToSize(TEventsSize::Create({640, 480})), (TSize{640, 480}));
  EXPECT_EQ(TEventsRect::ToRect(TEventsRect::Create({1, 2, 3, 4})), (TRect{1, 2, 3, 4}));
  const QUuid guid("{01020304-0506-0708-090a-0b0c0d0e0f10}");
  // The first three GUID fields are stored low byte first, so 01020304 becomes 04 03 02 01, while
  // the last eight bytes keep their order.
  EXPECT_EQ(TEventsGUID::Create(guid), QByteArray("\x04\x03\x02\x01\x06\x05\x08\x07\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", 16));
  EXPECT_EQ(TEventsGUID::ToGUID(TEventsGUID::Create(guid)), guid);
  const TTestTag tag{true, 10, 20, 30};
  EXPECT_EQ(TEventsLayerColor::Create(tag), QByteArray("\x01\x0a\x14\x1e", 4));
  const TTestTag back = TEventsLayerColor::ToLayerColor<TTestTag>(TEventsLayerColor::Create(tag));
  EXPECT_TRUE(back.Valid);
  EXPECT_EQ(back.B, 30);
}

TEST(EventsTypes, WrongLengthsGiveDefaults) {
  // Five bytes fit none of the layouts below.
  const QByteArray wrong("\x01\x02\x03\x04\x05", 5);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(wrong), (TColorRGB8{0, 0, 0}));
  EXPECT_EQ(TEventsPoint::ToPoint(wrong), TPoint());
  EXPECT_EQ(TEventsPointF::ToPointF(wrong), TFloatPoint());
  EXPECT_EQ(TEventsSize::ToSize(wrong), TSize());
  EXPECT_EQ(TEventsRect::ToRect(wrong), TRect());
  EXPECT_TRUE(TEventsGUID::ToGUID(wrong).isNull());
  EXPECT_TRUE(TEventsGUID::ToGUID({}).isNull());
  EXPECT_FALSE(TEventsLayerColor::ToLayerColor<TTestTag>(wrong).Valid);
}

TEST(EventsTypes, PointArraysTakeWholePointsOnly) {
  // A point takes 8 bytes, so 12 bytes hold one point and 4 left over, and 7 bytes hold none.
  const QByteArray twelve = TEventsPointArray::Create({{1, 2}}) + QByteArray(4, '\x7f');
  ASSERT_EQ(TEventsPointArray::ToPoints(twelve).size(), 1u);
  EXPECT_EQ(TEventsPointArray::ToPoints(twelve)[0], (TPoint{1, 2}));
  EXPECT_TRUE(TEventsPointArray::ToPoints(QByteArray(7, '\x01')).empty());
  const std::vector<TPoint> points = {{1, 2}, {-3, 4}, {5, -6}};
  EXPECT_EQ(TEventsPointArray::ToPoints(TEventsPointArray::Create(points)), points);
}
