#pragma once
// Whether a recording's author protected it. A protected recording plays back, but the
// document it makes cannot be saved, copied, cloned or have its events saved.
// The password hash is a 32-bit checksum kept for the file format: it protects nothing
// against a determined reader.

#include <QString>

#include <cstdint>

enum class TEventsProtectionKind : uint8_t { None, Full, Password };

class TEventsProtection {
public:
  bool Enabled() const { return FKind != TEventsProtectionKind::None; }
  bool CanUnprotect() const { return FKind == TEventsProtectionKind::Password; }
  TEventsProtectionKind Kind() const { return FKind; }
  uint32_t PasswordHash() const { return FPasswordHash; }

  // Each protects an unprotected recording and answers True; a protected one stays as it is.
  bool ProtectFull();
  bool ProtectWithPassword(uint32_t passwordHash);
  // Lifts a password protection with the right hash; Full protection is never lifted.
  bool Unprotect(uint32_t passwordHash);
  void CopyFrom(const TEventsProtection& source);

  // 0 for the empty text, else SuperFastHash over the text's UTF-16 code units.
  static uint32_t GetPasswordHash(const QString& password);

private:
  TEventsProtectionKind FKind = TEventsProtectionKind::None;
  uint32_t FPasswordHash = 0;  // 0 unless the kind is Password
};
