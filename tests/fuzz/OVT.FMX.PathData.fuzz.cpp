// Path data reaches the parser from plug-ins' glyphs: any bytes must give a path or an empty
// one, within bounded time and memory.

#include "ui/controls/OVT.FMX.PathData.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QPainterPath path = ParsePathData(text);
  const QTransform fit = FitPathTransform(path.boundingRect(), QRectF(0, 0, 16, 16));
  (void)fit.map(path);
  return 0;
}
