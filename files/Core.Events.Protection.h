#pragma once
// Whether the author of a recording protected it. A protected recording plays back, but the
// document it makes cannot be saved, copied or duplicated.

#include <cstdint>

enum class TEventsProtectionKind : uint8_t { None = 0, Full = 1, Password = 2 };

class TEventsProtection {
public:
  bool Enabled() const { return FKind != TEventsProtectionKind::None; }
  TEventsProtectionKind Kind() const { return FKind; }
  // 0 unless the kind is Password.
  uint32_t PasswordHash() const { return FPasswordHash; }
  // Copies kind and hash, as a document copied with its events keeps its protection.
  void CopyFrom(const TEventsProtection& src);

private:
  TEventsProtectionKind FKind = TEventsProtectionKind::None;
  uint32_t FPasswordHash = 0;
};
