#include "files/Core.Events.Protection.h"

void TEventsProtection::CopyFrom(const TEventsProtection& src) {
  FKind = src.FKind;
  FPasswordHash = src.FPasswordHash;
}
