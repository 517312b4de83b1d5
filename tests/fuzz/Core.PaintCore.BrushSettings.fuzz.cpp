// A stored brush settings record of any length: read, written back, and sanitised as a stroke
// does. The stored bytes must survive the round trip and the sanitised copy must be in range.

#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <algorithm>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::FromBytes(bytes);
  const auto written = settings.ToBytes();
  const std::size_t kept = std::min(size, TPaintCoreBrushSettings::StoredSize);
  if (!std::equal(bytes.begin(), bytes.begin() + kept, written.begin())) std::abort();
  settings.Sanitize();
  if (static_cast<int>(settings.Stroke_Attribute) >= PaintCoreStrokeAttributeCount || settings.Opacity_Opacity > 100 ||
      settings.Size_Size == 0 || settings.Sanitize())
    std::abort();
  return 0;
}
