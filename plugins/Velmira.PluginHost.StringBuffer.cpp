/*
 * Hands out string copies from a ring of atomic pointers: New claims a slot by advancing the
 * index, swaps its copy in and frees the text that lay there.
 */
#include "plugins/Velmira.PluginHost.StringBuffer.h"

#include <cstring>

IPluginHostStringBuffer::~IPluginHostStringBuffer() = default;

TPluginHostStringBuffer::TPluginHostStringBuffer() {
  for (auto& slot : FStrings)
    slot.store(nullptr);
}

TPluginHostStringBuffer::~TPluginHostStringBuffer() {
  Clear();
}

const char16_t* TPluginHostStringBuffer::New(const QString& text) {
  int32_t index = FIndex.load();
  int32_t next = 0;
  // A failed exchange reloads `index`, so `next` is worked out again and two threads claim
  // different slots. Index 498 leads to 499, and 499 to 0.
  do {
    next = index + 1 >= PluginStringBufferSlots ? 0 : index + 1;
  } while (!FIndex.compare_exchange_weak(index, next));
  const auto length = static_cast<size_t>(text.size());
  auto* copy = new char16_t[length + 1];
  std::memcpy(copy, text.utf16(), length * sizeof(char16_t));
  copy[length] = 0;
  delete[] FStrings[static_cast<size_t>(next)].exchange(copy);
  return copy;
}

void TPluginHostStringBuffer::Clear() {
  FIndex.store(0);
  for (auto& slot : FStrings)
    delete[] slot.exchange(nullptr);
}

const char16_t* TPluginHostStringBuffer::Slot(int32_t index) const {
  if (index < 0 || index >= PluginStringBufferSlots)
    return nullptr;
  return FStrings[static_cast<size_t>(index)].load();
}
