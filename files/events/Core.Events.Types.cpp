/*
 * Converts small values to byte arrays and back through two local helpers, one appending fields
 * and one walking a pointer over them. Each Create and its reading counterpart must name the same
 * fields in the same order, since the bytes carry no tags or type. The reader does no bounds
 * checks, so every conversion first compares the size or derives its count from it.
 */
#include "files/events/Core.Events.Types.h"

#include <QtEndian>

#include <bit>
#include <cstring>

namespace {
// Fields are stored little-endian one after the other, as the values lie in memory on the
// systems that wrote the first recordings.
class TFieldWriter {
public:
  // Each call returns the writer so that fields can be chained, even on a temporary; Bytes returns
  // by value, so the result outlives that temporary.
  TFieldWriter& U8(uint8_t v) { FBytes.append(char(v)); return *this; }
  TFieldWriter& U16(uint16_t v) { return Raw(qToLittleEndian(v)); }
  TFieldWriter& U32(uint32_t v) { return Raw(qToLittleEndian(v)); }
  TFieldWriter& I32(int32_t v) { return U32(uint32_t(v)); }
  // Stores the float's bit pattern, so every value comes back bit for bit.
  TFieldWriter& F32(float v) { return U32(std::bit_cast<uint32_t>(v)); }
  TEventsType Bytes() const { return FBytes; }

private:
  TEventsType FBytes;
  template <class T>
  TFieldWriter& Raw(T v) {
    // Copies v as it lies in memory, so callers must already have put it in little-endian order.
    FBytes.append(reinterpret_cast<const char*>(&v), sizeof(T));
    return *this;
  }
};

class TFieldReader {
public:
  // Holds a bare pointer into the array, which must outlive the reader.
  explicit TFieldReader(const TEventsType& bytes, qsizetype offset = 0) : FData(bytes.constData() + offset) {}
  uint8_t U8() { return uint8_t(*FData++); }
  uint16_t U16() { return qFromLittleEndian<uint16_t>(Take(2)); }
  uint32_t U32() { return qFromLittleEndian<uint32_t>(Take(4)); }
  int32_t I32() { return int32_t(U32()); }
  float F32() { return std::bit_cast<float>(U32()); }

private:
  const char* FData;
  const char* Take(int count) {
    const char* at = FData;
    FData += count;
    return at;
  }
};

TPoint ReadPoint(TFieldReader& r) {
  TPoint p;
  p.X = r.I32();
  p.Y = r.I32();
  return p;
}
}  // namespace

TEventsType TEventsColorRGB8::Create(const TColorRGB8& color) {
  // Blue goes first: R=1, G=2, B=3 gives the bytes 3, 2, 1.
  return TFieldWriter().U8(color.B).U8(color.G).U8(color.R).Bytes();
}

TColorRGB8 TEventsColorRGB8::ToColorRGB8(const TEventsType& bytes) {
  if (bytes.size() != 3)
    return {};
  TFieldReader r(bytes);
  TColorRGB8 color;
  color.B = r.U8();
  color.G = r.U8();
  color.R = r.U8();
  return color;
}

TEventsType TEventsPoint::Create(const TPoint& point) { return TFieldWriter().I32(point.X).I32(point.Y).Bytes(); }

TPoint TEventsPoint::ToPoint(const TEventsType& bytes) {
  if (bytes.size() != 8)
    return {};
  TFieldReader r(bytes);
  return ReadPoint(r);
}

TEventsType TEventsGUID::Create(const QUuid& guid) {
  TFieldWriter w;
  w.U32(guid.data1).U16(guid.data2).U16(guid.data3);
  for (uint8_t b : guid.data4)
    w.U8(b);
  return w.Bytes();
}

QUuid TEventsGUID::ToGUID(const TEventsType& bytes) {
  if (bytes.size() != 16)
    return QUuid();
  TFieldReader r(bytes);
  // The fields are read into locals first because C++ leaves the evaluation order of function
  // arguments open, and each read moves the pointer.
  const uint32_t d1 = r.U32();
  const uint16_t d2 = r.U16(), d3 = r.U16();
  uint8_t d4[8];
  for (uint8_t& b : d4)
    b = r.U8();
  return QUuid(d1, d2, d3, d4[0], d4[1], d4[2], d4[3], d4[4], d4[5], d4[6], d4[7]);
}

TEventsType TEventsPointF::Create(const TFloatPoint& point) { return TFieldWriter().F32(point.X).F32(point.Y).Bytes(); }

TFloatPoint TEventsPointF::ToPointF(const TEventsType& bytes) {
  if (bytes.size() != 8)
    return {};
  TFieldReader r(bytes);
  TFloatPoint p;
  p.X = r.F32();
  p.Y = r.F32();
  return p;
}

TEventsType TEventsSize::Create(const TSize& size) { return TFieldWriter().I32(size.cx).I32(size.cy).Bytes(); }

TSize TEventsSize::ToSize(const TEventsType& bytes) {
  if (bytes.size() != 8)
    return {};
  TFieldReader r(bytes);
  TSize s;
  s.cx = r.I32();
  s.cy = r.I32();
  return s;
}

TEventsType TEventsRect::Create(const TRect& rect) {
  return TFieldWriter().I32(rect.Left).I32(rect.Top).I32(rect.Right).I32(rect.Bottom).Bytes();
}

TRect TEventsRect::ToRect(const TEventsType& bytes) {
  // Four 32-bit fields make 16 bytes; any other length gives the default rectangle.
  if (bytes.size() != 16)
    return {};
  TFieldReader r(bytes);
  TRect rect;
  rect.Left = r.I32();
  rect.Top = r.I32();
  rect.Right = r.I32();
  rect.Bottom = r.I32();
  return rect;
}

TEventsType TEventsPointArray::Create(const std::vector<TPoint>& points) {
  TFieldWriter w;
  for (const TPoint& p : points)
    w.I32(p.X).I32(p.Y);
  return w.Bytes();
}

std::vector<TPoint> TEventsPointArray::ToPoints(const TEventsType& bytes) {
  // Division rounds down, so 20 bytes give two points and the last 4 bytes are never read; an
  // empty array gives no points.
  std::vector<TPoint> points(size_t(bytes.size()) / 8);
  TFieldReader r(bytes);
  for (TPoint& p : points)
    p = ReadPoint(r);
  return points;
}
