#pragma once
// Enumerations of the keyboard shortcuts: what a shortcut entry triggers.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <cstdint>

// Identifies a keyboard-shortcut entry.
using TKeyboardShortcutId = int32_t;

enum class TKeyboardShortcutKind : uint8_t { Menu, Tool, Custom };

// A tool or custom shortcut was pressed: its kind and id.
class TKeyboardShortcutPressed : public TNotifyMessageOf<TKeyboardShortcutKind, TKeyboardShortcutId> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
