#pragma once
// A series of plug-in calls read from a fuzzer's bytes, as a hostile library would make them:
// selector bytes, names as UTF-8 bytes and texts as UTF-16 units, each with a 16-bit length
// (0xFFFF for a null pointer), numbers of 32 bits. Past the end every read is zero.

#include <cstddef>
#include <cstdint>
#include <vector>

class TPluginFuzzCalls {
public:
  TPluginFuzzCalls(const uint8_t* data, size_t size) : FData(data), FSize(size) {}

  bool AtEnd() const { return FPos >= FSize; }
  uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
  uint16_t Length() { return uint16_t(Byte() | (Byte() << 8)); }
  uint32_t Number() { return uint32_t(Length()) | (uint32_t(Length()) << 16); }

  // A NUL-terminated name, or null.
  const char* Name() {
    const uint16_t length = Length();
    if (length == 0xFFFF) return nullptr;
    std::vector<char>& name = FNames.emplace_back();
    for (uint16_t i = 0; i < length && !AtEnd(); ++i) name.push_back(char(Byte()));
    name.push_back('\0');
    return name.data();
  }
  // A text of UTF-16 units ending with a zero unit, or null.
  const char16_t* Text() {
    const uint16_t length = Length();
    if (length == 0xFFFF) return nullptr;
    std::vector<char16_t>& text = FTexts.emplace_back();
    for (uint16_t i = 0; i < length && !AtEnd(); ++i) text.push_back(char16_t(Length()));
    text.push_back(u'\0');
    return text.data();
  }

private:
  const uint8_t* FData;
  size_t FSize;
  size_t FPos = 0;
  // Kept until the series ends, as a library's strings live while it is loaded.
  std::vector<std::vector<char>> FNames;
  std::vector<std::vector<char16_t>> FTexts;
};
