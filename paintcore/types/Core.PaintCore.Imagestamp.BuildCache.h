#pragma once
// Remembers for which brush size and which image stamp the scaled stamps were built. The
// stamp is known by its layout and its identity token, never by the address of its pixels:
// a new strip may reuse the memory of the old one.

#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TPaintCoreImagestamp;

struct TPaintCoreBrushTypeImagestampBuildCache {
  uint16_t FSize = 0;
  TSize FSegmentSize;
  int32_t FSegmentCount = 0;
  TSize FStampSize;
  uint64_t FStamp = 0;

  static TPaintCoreBrushTypeImagestampBuildCache Create() { return {}; }
  void Update(uint16_t size, const TPaintCoreImagestamp& stamp);
  bool Contains(uint16_t size, const TPaintCoreImagestamp& stamp) const;
  void Clear() { *this = {}; }
};
