/*
 * Converts the settings to and from their stored bytes and forces them into range. Each step
 * expands the field list with its own macro, which hands every row to Put, Get or Fix. FromBytes
 * lays a record over the bytes of Default, so reading depends on writing.
 */
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <algorithm>
#include <type_traits>

namespace {

// Split in two because underlying_type_t has no result for plain integers; only the enum case may
// name it.
template <class T, bool = std::is_enum_v<T>>
struct TStorageOf {
  using Type = T;
};
template <class T>
struct TStorageOf<T, true> {
  using Type = std::underlying_type_t<T>;
};
template <class T>
using TStorage = typename TStorageOf<T>::Type;

template <class T>
void Put(uint8_t* bytes, std::size_t offset, T value) {
  // Shifting an unsigned value gives the same bytes on any machine: 999 is 0x03E7 and is written
  // as E7, 03.
  auto raw = static_cast<std::make_unsigned_t<TStorage<T>>>(static_cast<TStorage<T>>(value));
  for (std::size_t i = 0; i < sizeof(raw); ++i) bytes[offset + i] = static_cast<uint8_t>(raw >> (8 * i));
}

template <class T>
T Get(const uint8_t* bytes, std::size_t offset) {
  std::make_unsigned_t<TStorage<T>> raw = 0;
  // Undoes Put, low byte first: 0xE7 | 0x03 << 8 gives 999 again. Nothing is range-checked here.
  for (std::size_t i = 0; i < sizeof(raw); ++i) raw |= static_cast<decltype(raw)>(bytes[offset + i]) << (8 * i);
  return static_cast<T>(static_cast<TStorage<T>>(raw));
}

// Clamps numbers (and booleans, any non-zero byte meaning true) into lo..hi; an enumeration
// value past its list takes def.
template <class T>
bool Fix(T& field, T def, int64_t lo, int64_t hi) {
  // An int64_t holds the values and bounds of the 8, 16 and 32-bit fields alike, so no comparison
  // wraps. Size_Size 1200 becomes 999, and 0 becomes 1.
  const auto raw = static_cast<int64_t>(static_cast<TStorage<T>>(field));
  if (raw >= lo && raw <= hi) return false;
  if constexpr (std::is_enum_v<T>) field = def;
  else field = static_cast<T>(std::clamp(raw, lo, hi));
  return true;
}

}  // namespace

// Offsets and sizes must tile the 98 bytes exactly.
#define PAINTCORE_FIELD_END(name, offset, type, def, lo, hi) \
  static_assert(offset + sizeof(type) <= TPaintCoreBrushSettings::StoredSize);
// Stops the build if a row would end past the last stored byte.
PAINTCORE_BRUSH_SETTINGS_FIELDS(PAINTCORE_FIELD_END)
#undef PAINTCORE_FIELD_END
static_assert(97 + sizeof(TPaintCoreBoolean) == TPaintCoreBrushSettings::StoredSize);

TPaintCoreBrushSettings TPaintCoreBrushSettings::Default() {
  TPaintCoreBrushSettings settings;
#define PAINTCORE_SET_DEFAULT(name, offset, type, def, lo, hi) settings.name = static_cast<type>(def);
  PAINTCORE_BRUSH_SETTINGS_FIELDS(PAINTCORE_SET_DEFAULT)
#undef PAINTCORE_SET_DEFAULT
  return settings;
}

void TPaintCoreBrushSettings::WriteTo(std::span<uint8_t, StoredSize> bytes) const {
#define PAINTCORE_PUT(name, offset, type, def, lo, hi) Put<type>(bytes.data(), offset, name);
  PAINTCORE_BRUSH_SETTINGS_FIELDS(PAINTCORE_PUT)
#undef PAINTCORE_PUT
}

TPaintCoreBrushSettings::TBytes TPaintCoreBrushSettings::ToBytes() const {
  TBytes bytes{};
  WriteTo(bytes);
  return bytes;
}

TPaintCoreBrushSettings TPaintCoreBrushSettings::FromBytes(std::span<const uint8_t> bytes) {
  // A 78-byte record keeps its own values through Airbrush_Pressure at 77, while Water_Flow at 86
  // stays 50.
  TBytes full = Default().ToBytes();
  std::copy_n(bytes.begin(), std::min(bytes.size(), StoredSize), full.begin());
  TPaintCoreBrushSettings settings;
#define PAINTCORE_GET(name, offset, type, def, lo, hi) settings.name = Get<type>(full.data(), offset);
  PAINTCORE_BRUSH_SETTINGS_FIELDS(PAINTCORE_GET)
#undef PAINTCORE_GET
  return settings;
}

bool TPaintCoreBrushSettings::Sanitize(std::vector<const char*>* changed) {
  bool any = false;
// Runs for each row without an early exit. The names are string literals, so their pointers stay
// valid, and they are appended to what the vector already holds.
#define PAINTCORE_FIX(name, offset, type, def, lo, hi)                         \
  if (Fix<type>(name, static_cast<type>(def), int64_t(lo), int64_t(hi))) {     \
    any = true;                                                                \
    if (changed != nullptr) changed->push_back(#name);                         \
  }
  PAINTCORE_BRUSH_SETTINGS_FIELDS(PAINTCORE_FIX)
#undef PAINTCORE_FIX
  return any;
}
