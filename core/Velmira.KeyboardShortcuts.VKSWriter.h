#pragma once
// Writes a shortcut-set file: exactly 8 + 7 x count bytes, records in the order given.

#include "core/Core.Stream.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"

#include <vector>

class TKeyboardShortcutsVKSWriter {
public:
  // stream may be null; it is not owned.
  explicit TKeyboardShortcutsVKSWriter(TStream* stream);

  // False, writing nothing, without a stream or without records; a failed write raises
  // EStreamWriteError.
  bool WriteFile(const std::vector<TKeyboardShortcut>& shortcuts);

private:
  TStream* FStream;
};
