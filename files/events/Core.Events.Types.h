#pragma once
// Small values carried by recorded items as byte arrays (property kind 17): each holds the
// in-memory bytes of one value. Reading back checks the exact length and yields the type's
// default when it does not match.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <QByteArray>
#include <QUuid>

#include <cstdint>
#include <vector>

// Any bytes: pixel data, serialised presets (QByteArray gives create, clear, data and size).
using TEventsType = QByteArray;
using TEventsRawData = QByteArray;

namespace TEventsColorRGB8 {
TEventsType Create(const TColorRGB8& color);  // B, G, R
TColorRGB8 ToColorRGB8(const TEventsType& bytes);
}  // namespace TEventsColorRGB8

// A layer colour tag: Valid, R, G, B. TTag is the document's tag record; its default value is
// the empty tag.
namespace TEventsLayerColor {
template <class TTag>
TEventsType Create(const TTag& tag) {
  const char bytes[4] = {char(tag.Valid ? 1 : 0), char(tag.R), char(tag.G), char(tag.B)};
  return TEventsType(bytes, 4);
}

template <class TTag>
TTag ToLayerColor(const TEventsType& bytes) {
  TTag tag{};
  if (bytes.size() != 4)
    return tag;
  tag.Valid = bytes[0] != 0;
  tag.R = uint8_t(bytes[1]);
  tag.G = uint8_t(bytes[2]);
  tag.B = uint8_t(bytes[3]);
  return tag;
}
}  // namespace TEventsLayerColor

namespace TEventsPoint {
TEventsType Create(const TPoint& point);
TPoint ToPoint(const TEventsType& bytes);
}  // namespace TEventsPoint

// Data1, Data2 and Data3 in little-endian order, then Data4: the in-memory layout of a GUID.
namespace TEventsGUID {
TEventsType Create(const QUuid& guid);
QUuid ToGUID(const TEventsType& bytes);
}  // namespace TEventsGUID

namespace TEventsPointF {
TEventsType Create(const TFloatPoint& point);
TFloatPoint ToPointF(const TEventsType& bytes);
}  // namespace TEventsPointF

namespace TEventsSize {
TEventsType Create(const TSize& size);
TSize ToSize(const TEventsType& bytes);
}  // namespace TEventsSize

namespace TEventsRect {
TEventsType Create(const TRect& rect);
TRect ToRect(const TEventsType& bytes);
}  // namespace TEventsRect

// Eight bytes a point; a trailing part of a point is ignored.
namespace TEventsPointArray {
TEventsType Create(const std::vector<TPoint>& points);
std::vector<TPoint> ToPoints(const TEventsType& bytes);
}  // namespace TEventsPointArray
