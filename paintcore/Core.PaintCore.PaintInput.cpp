/*
 * Builds pen points and converts them to and from the 24-byte records of recorded strokes. Writing
 * and reading use the same offsets and byte order through PutInt32 and GetInt32, so a point comes
 * back with equal fields.
 */
#include "paintcore/Core.PaintCore.PaintInput.h"

#include "core/base/Core.Exception.h"
#include "engine/base/ZTK.Rounding.h"

namespace {

// Lowest byte first on every host: 1.5 is 0x00018000 and is stored as 00 80 01 00. The unsigned
// copy keeps the shifts free of sign extension.
void PutInt32(uint8_t* bytes, int32_t value) {
  const auto raw = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(raw >> (8 * i));
}

int32_t GetInt32(const uint8_t* bytes) {
  uint32_t raw = 0;
  for (int i = 0; i < 4; ++i) raw |= uint32_t(bytes[i]) << (8 * i);
  return static_cast<int32_t>(raw);
}

}  // namespace

TPaintCorePaintInput TPaintCorePaintInput::Create(TPaintCorePaintSpacing spacing, int32_t x, int32_t y, float pressure,
                                                  float direction, float speed) {
  // Shifting as unsigned keeps negative positions well defined: -2 becomes 0xFFFE0000, which is
  // -2.0. Whole pixels from -32768 to 32767 fit in the upper 16 bits.
  return {spacing,
          static_cast<TPaintCoreFixed>(uint32_t(x) << 16),
          static_cast<TPaintCoreFixed>(uint32_t(y) << 16),
          FloatToFixed(pressure),
          FloatToFixed(direction),
          FloatToFixed(speed)};
}

void TPaintCorePaintInput::SetDirection(float value) { Direction = FloatToFixed(value); }

std::array<uint8_t, TPaintCorePaintInput::StoredSize> TPaintCorePaintInput::ToBytes() const {
  // Zeroing the array fixes the unused bytes 1 to 3, so equal points give identical records.
  std::array<uint8_t, StoredSize> bytes{};
  bytes[0] = static_cast<uint8_t>(Spacing);
  PutInt32(&bytes[4], XPosition);
  PutInt32(&bytes[8], YPosition);
  PutInt32(&bytes[12], Pressure);
  PutInt32(&bytes[16], Direction);
  PutInt32(&bytes[20], Speed);
  return bytes;
}

TPaintCorePaintInput TPaintCorePaintInput::FromBytes(std::span<const uint8_t, StoredSize> bytes) {
  // Checked before the cast, so no value outside the enumeration gets into a point. Bytes 1 to 3
  // are not looked at.
  if (bytes[0] > static_cast<uint8_t>(TPaintCorePaintSpacing::Ignore))
    throw EVelmiraError(QStringLiteral("Invalid paint input spacing %1").arg(bytes[0]));
  return {static_cast<TPaintCorePaintSpacing>(bytes[0]), GetInt32(&bytes[4]),  GetInt32(&bytes[8]),
          GetInt32(&bytes[12]),                          GetInt32(&bytes[16]), GetInt32(&bytes[20])};
}

std::vector<TPaintCorePaintInput> TPaintCorePaintInput::ReadArray(std::span<const uint8_t> bytes) {
  // 48 bytes give two points, 50 raise the error, and empty input gives an empty list.
  if (bytes.size() % StoredSize != 0)
    throw EVelmiraError(QStringLiteral("Paint input data of %1 bytes is not a whole number of points").arg(bytes.size()));
  std::vector<TPaintCorePaintInput> points;
  points.reserve(bytes.size() / StoredSize);
  for (std::size_t offset = 0; offset < bytes.size(); offset += StoredSize)
    points.push_back(FromBytes(bytes.subspan(offset).first<StoredSize>()));
  return points;
}

std::vector<uint8_t> TPaintCorePaintInput::WriteArray(std::span<const TPaintCorePaintInput> points) {
  std::vector<uint8_t> bytes;
  bytes.reserve(points.size() * StoredSize);
  for (const TPaintCorePaintInput& point : points) {
    const auto record = point.ToBytes();
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}
