// Cursor images are read from the installation's resources: any bytes must give a 32 by 32
// image or the reader's error.

#include "ui/controls/OVT.FMX.CursorArt.h"

#include "core/base/Core.Exception.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const QImage image =
        ReadCursorArt(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (image.size() != QSize(CursorArtSize, CursorArtSize)) {
      __builtin_trap();
    }
  } catch (const EVelmiraError&) {
  }
  return 0;
}
