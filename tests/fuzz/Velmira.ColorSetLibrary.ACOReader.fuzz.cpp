// Any bytes as a colour swatch file: the reader lists no more colours than whole entries fit
// in the bytes, answers true exactly when it listed one, and what it lists writes back as a
// file that reads the same colours.

#include "core/Core.MemoryStream.h"
#include "presets/Velmira.ColorSetLibrary.ACOReader.h"
#include "presets/Velmira.ColorSetLibrary.ACOWriter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  TColorSetACOReader reader(&stream);
  const bool read = reader.ReadFile();
  if (read != (reader.Count() > 0) || (size > 4 && int64_t(reader.Count()) > int64_t(size - 4) / 10))
    std::abort();
  if (!read)
    return 0;
  TMemoryStream written;
  TColorSetACOWriter(&written).WriteFile(reader.Items());
  written.SetPosition(0);
  TColorSetACOReader again(&written);
  if (!again.ReadFile() || again.Items() != reader.Items())
    std::abort();
  return 0;
}
