#pragma once
// The layout of a shortcut-set file (".vks"): the letters "VKS", version 6, a signed 32-bit
// count, then one packed 7-byte record per shortcut (id 32 bits, kind one byte, value 16
// bits), little-endian, no trailer.

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"

#include <cstdint>
#include <optional>

inline constexpr char VKSMagic[3] = {'V', 'K', 'S'};
inline constexpr uint8_t VKSVersion = 6;
inline constexpr int64_t VKSHeaderSize = 8;
inline constexpr int64_t VKSRecordSize = 7;

// The file's kind byte of a kind, and the kind of a byte; none for a byte outside 0 to 2.
uint8_t VKSKindToByte(TKeyboardShortcutKind kind);
std::optional<TKeyboardShortcutKind> VKSByteToKind(uint8_t value);
