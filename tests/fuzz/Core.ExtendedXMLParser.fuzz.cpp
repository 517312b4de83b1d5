// The typed readers of the settings store: every item of any file reads as a colour, an
// identifier and a point, every element as a value set, without harm; a set that reads
// comes back unchanged from a save and a reload.

#include "core/Core.ExtendedXMLParser.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdio>

namespace {
const TXMLDefinition FuzzDefinition{QStringLiteral("<!-- Velmira Fuzz Presets -->"), QStringLiteral("Presets")};

class TFuzzParser : public TCustomExtendedXMLParser {
public:
  TFuzzParser(const QString& fileName, bool parseFile) : TCustomExtendedXMLParser(FuzzDefinition, fileName, parseFile) {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString fileName = WriteFuzzFile(data, size);
  const TFuzzParser store(fileName, true);
  TFuzzParser copy(fileName, false);
  for (int32_t i = 0; i < store.EntryCount(); ++i) {
    const QString entry = store.EntryAt(i).Name();
    for (const TXMLItem& item : store.EntryAt(i).Items()) {
      store.ReadColor(entry, item.Name(), TColorRGB8{1, 2, 3});
      store.ReadGUID(entry, item.Name(), QUuid());
      store.ReadPoint(entry, item.Name(), TPoint{4, 5});
    }
    try {
      if (const auto values = store.ReadValues(entry))
        copy.WriteValues(QStringLiteral("E%1").arg(i), *values);
    } catch (const EDuplicateNameError&) {
    }
  }
  copy.UpdateFile();
  const TFuzzParser reloaded(fileName, true);
  for (int32_t i = 0; i < copy.EntryCount(); ++i) {
    const QString entry = copy.EntryAt(i).Name();
    if (reloaded.ReadValues(entry) != copy.ReadValues(entry)) {
      std::fputs("A value set changed through a save and a reload\n", stderr);
      std::abort();
    }
  }
  return 0;
}
