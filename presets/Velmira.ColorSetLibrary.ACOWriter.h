#pragma once
// Writes colours as the first section of an ACO file, each as an RGB entry.

#include "core/Core.Stream.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <vector>

class TColorSetACOWriter {
public:
  // The stream is not owned.
  explicit TColorSetACOWriter(TStream* stream);

  // The header and one entry per colour, 4 + 10 × count bytes; false without a stream. The
  // count field holds 65535 at most, so no more colours than that are written.
  bool WriteFile(const std::vector<TColorRGB8>& items);

private:
  void WriteEntries(const std::vector<TColorRGB8>& items, size_t count);

  TStream* FStream;
};
