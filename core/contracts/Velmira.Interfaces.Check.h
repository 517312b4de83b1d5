#pragma once
// Resource checks that commands make before they allocate.

#include <cstdint>

enum class TCheckMemory : uint8_t { Physical, Virtual };

// The largest side of a document, in pixels: the size check and the size dialogs' edits share it.
inline constexpr int32_t MaxDocumentSide = 25000;

class ICheck {
public:
  virtual ~ICheck() = default;
  // True when required bytes fit in that kind of memory and the engine's temporary disk has room.
  virtual bool IsMemoryOk(TCheckMemory memory, int64_t required) = 0;
  // True when both sides lie between 1 and the largest supported document side.
  virtual bool IsSizeOk(int32_t width, int32_t height) = 0;
};
