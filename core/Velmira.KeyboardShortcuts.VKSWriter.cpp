#include "core/Velmira.KeyboardShortcuts.VKSWriter.h"

#include "core/Velmira.KeyboardShortcuts.FileFormat.h"

#include <cstring>

namespace {

void PutLittleEndian32(uint8_t* p, uint32_t value) {
  p[0] = uint8_t(value);
  p[1] = uint8_t(value >> 8);
  p[2] = uint8_t(value >> 16);
  p[3] = uint8_t(value >> 24);
}

} // namespace

TKeyboardShortcutsVKSWriter::TKeyboardShortcutsVKSWriter(TStream* stream) : FStream(stream) {}

bool TKeyboardShortcutsVKSWriter::WriteFile(const std::vector<TKeyboardShortcut>& shortcuts) {
  if (!FStream || shortcuts.empty())
    return false;
  std::vector<uint8_t> bytes(std::size_t(VKSHeaderSize + VKSRecordSize * int64_t(shortcuts.size())));
  std::memcpy(bytes.data(), VKSMagic, sizeof(VKSMagic));
  bytes[3] = VKSVersion;
  PutLittleEndian32(bytes.data() + 4, uint32_t(shortcuts.size()));
  uint8_t* record = bytes.data() + VKSHeaderSize;
  for (const TKeyboardShortcut& shortcut : shortcuts) {
    PutLittleEndian32(record, shortcut.Id);
    record[4] = VKSKindToByte(shortcut.Kind);
    record[5] = uint8_t(shortcut.Value);
    record[6] = uint8_t(shortcut.Value >> 8);
    record += VKSRecordSize;
  }
  FStream->WriteBuffer(bytes.data(), int64_t(bytes.size()));
  return true;
}
