// Any bytes as a brush set (".abr").

#include "tests/fuzz/PresetsImporterFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzPresetsImport(data, size, QStringLiteral("input.abr"),
                           [](TPresetsImporterKit& kit, const QString& file) { return kit.ABRFormat.Import(file); });
}
