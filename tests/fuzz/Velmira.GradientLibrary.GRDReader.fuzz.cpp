// Any bytes as a gradient file: every listed gradient has known enumerations, finite values
// and only the segments its entry holds, and its preview reads without fault.

#include "core/Core.MemoryStream.h"
#include "presets/Velmira.GradientLibrary.GRDReader.h"

#include <cmath>
#include <cstdlib>

namespace {

bool Finite(const TGradientColor& color) {
  return std::isfinite(color.R) && std::isfinite(color.G) && std::isfinite(color.B) && std::isfinite(color.A);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  TGradientGRDReader reader(&stream);
  if (!reader.ReadFile())
    return 0;
  for (const TGradientGRDItem& item : reader.Items()) {
    const TGradientData& gradient = item.Data;
    if (gradient.Typ > TGradientType::SpiralCCW || gradient.BlendMode > TGradientBlendMode::Custom ||
        int64_t(item.FilePos) + GradientPreviewSize + GradientSegmentSize * gradient.SegmentCount() > int64_t(size))
      std::abort();
    for (const TGradientDataSegment& segment : gradient.Segments)
      if (segment.Style > TGradientSegmentStyle::SphereDec || !std::isfinite(segment.Left) ||
          !std::isfinite(segment.Middle) || !std::isfinite(segment.Right) || !Finite(segment.LeftColor) ||
          !Finite(segment.RightColor))
        std::abort();
    if (TGradientGRDReader::ReadItemPreview(item, stream).Size() != size_t(GradientPreviewSize))
      std::abort();
  }
  return 0;
}
