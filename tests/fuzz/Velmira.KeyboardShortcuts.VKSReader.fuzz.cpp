// Shortcut-set files from outside: whatever the bytes, the reader answers without a crash and
// keeps no more records than the data holds.

#include "core/Core.MemoryStream.h"
#include "core/Velmira.KeyboardShortcuts.FileFormat.h"
#include "core/Velmira.KeyboardShortcuts.VKSReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream stream;
  stream.WriteBuffer(data, int64_t(size));
  stream.SetPosition(0);
  TKeyboardShortcutsVKSReader reader(&stream);
  reader.ReadFile();
  if (int64_t(reader.Count()) * VKSRecordSize > int64_t(size))
    std::abort();
  return 0;
}
