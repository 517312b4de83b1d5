#pragma once
// Reads a shortcut-set file. It trusts nothing of the file: the count only bounds how many
// records are read, never what is reserved, and reading stops at the end of the data.

#include "core/Core.Stream.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"

#include <vector>

class TKeyboardShortcutsVKSReader {
public:
  // stream may be null; it is not owned.
  explicit TKeyboardShortcutsVKSReader(TStream* stream);

  // True when the header is a version-6 set and at least one record was read. A record whose
  // kind byte is not 0 to 2 is skipped; a record cut short by the end of the data is not read.
  bool ReadFile();
  int32_t Count() const { return int32_t(FItems.size()); }
  const std::vector<TKeyboardShortcut>& Items() const { return FItems; }

private:
  TStream* FStream;
  std::vector<TKeyboardShortcut> FItems;
};
