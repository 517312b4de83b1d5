// Any bytes as a preset package (".pbv").

#include "tests/fuzz/PresetsImporterFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzPresetsImport(data, size, QStringLiteral("input.pbv"),
                           [](TPresetsImporterKit& kit, const QString& file) { return kit.Format.Import(file); });
}
