#include "core/Velmira.KeyboardShortcuts.FileFormat.h"

uint8_t VKSKindToByte(TKeyboardShortcutKind kind) { return uint8_t(kind); }

std::optional<TKeyboardShortcutKind> VKSByteToKind(uint8_t value) {
  if (value > uint8_t(TKeyboardShortcutKind::Custom))
    return std::nullopt;
  return TKeyboardShortcutKind(value);
}
