#pragma once
// One pen point as a caller delivers it to the engine. Recorded painting events keep a
// stroke's points as 24-byte records: offset 0 the spacing byte, 1..3 unused, then X, Y,
// pressure, direction and speed as little-endian 16.16 values at 4, 8, 12, 16 and 20.

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

enum class TPaintCorePaintSpacing : uint8_t { Default, Ignore };

struct TPaintCorePaintInput {
  static constexpr std::size_t StoredSize = 24;

  TPaintCorePaintSpacing Spacing = TPaintCorePaintSpacing::Default;
  TPaintCoreFixed XPosition = 0;
  TPaintCoreFixed YPosition = 0;
  TPaintCoreFixed Pressure = 0;
  TPaintCoreFixed Direction = 0;
  TPaintCoreFixed Speed = 0;

  void Clear() { *this = {}; }
  // Whole-pixel position; the floats become fixed values rounded to nearest, halves to even.
  static TPaintCorePaintInput Create(TPaintCorePaintSpacing spacing, int32_t x, int32_t y, float pressure,
                                     float direction, float speed);
  static TPaintCorePaintInput Create(TPaintCorePaintSpacing spacing, TPaintCoreFixed x, TPaintCoreFixed y,
                                     TPaintCoreFixed pressure, TPaintCoreFixed direction, TPaintCoreFixed speed) {
    return {spacing, x, y, pressure, direction, speed};
  }
  void SetDirection(float value);

  std::array<uint8_t, StoredSize> ToBytes() const;
  // One stored record; raises EVelmiraError for an unknown spacing value.
  static TPaintCorePaintInput FromBytes(std::span<const uint8_t, StoredSize> bytes);
  // A stored array of records; raises EVelmiraError when its length is not a whole number of
  // records or a record is damaged.
  static std::vector<TPaintCorePaintInput> ReadArray(std::span<const uint8_t> bytes);
  static std::vector<uint8_t> WriteArray(std::span<const TPaintCorePaintInput> points);

  friend bool operator==(const TPaintCorePaintInput&, const TPaintCorePaintInput&) = default;
};

// A float as a 16.16 value, rounded to nearest with halves to even. Inline: every dab makes
// several.
inline TPaintCoreFixed FloatToFixed(float value) { return RoundToInt32(double(value) * 65536.0); }
