/*
 * Keeps the protection kind and its hash changing together: both Protect calls act only on an
 * unprotected recording, and leaving Password resets the hash to 0. CopyFrom skips that check and
 * overwrites whatever was set.
 */
#include "files/events/Core.Events.Protection.h"

#include "core/Core.Translation.Hash.h"

bool TEventsProtection::ProtectFull() {
  if (Enabled())
    return false;
  FKind = TEventsProtectionKind::Full;
  FPasswordHash = 0;
  return true;
}

bool TEventsProtection::ProtectWithPassword(uint32_t passwordHash) {
  if (Enabled())
    return false;
  FKind = TEventsProtectionKind::Password;
  FPasswordHash = passwordHash;
  return true;
}

// The kind is tested as well as the hash because Full also stores 0: without it, Unprotect(0)
// would lift Full.
bool TEventsProtection::Unprotect(uint32_t passwordHash) {
  if (FKind != TEventsProtectionKind::Password || passwordHash != FPasswordHash)
    return false;
  FKind = TEventsProtectionKind::None;
  FPasswordHash = 0;
  return true;
}

void TEventsProtection::CopyFrom(const TEventsProtection& source) {
  FKind = source.FKind;
  FPasswordHash = source.FPasswordHash;
}

uint32_t TEventsProtection::GetPasswordHash(const QString& password) {
  if (password.isEmpty())
    return 0;
  return SuperFastHash(password);
}
