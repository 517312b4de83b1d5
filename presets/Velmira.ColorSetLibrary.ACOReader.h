#pragma once
// Reads the colours of an ACO file's first section. A file cut inside its entries keeps the
// complete ones before the cut; entries of colour spaces other than RGB and HSB are skipped.

#include "core/Core.Stream.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <vector>

class TColorSetACOReader {
public:
  // The stream is read from its current position; it is not owned.
  explicit TColorSetACOReader(TStream* stream);

  // False for no stream, 4 bytes or fewer, another version than 1, or no colour read.
  bool ReadFile();
  int32_t Count() const { return int32_t(FItems.size()); }
  const std::vector<TColorRGB8>& Items() const { return FItems; }

private:
  bool ReadEntries(int64_t count);

  TStream* FStream;
  std::vector<TColorRGB8> FItems;
};
