// The settings store. The first byte chooses what the rest is: a settings file to load,
// or UTF-16 text split at U+0000 into entry, item and value triples to store. Either way
// the store must come back unchanged from a save and a reload.

#include "core/Core.XMLParser.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdio>

namespace {
const TXMLDefinition FuzzDefinition{QStringLiteral("<!-- Velmira Fuzz Settings -->"), QStringLiteral("Settings")};

class TFuzzParser : public TCustomXMLParser {
public:
  TFuzzParser(const QString& fileName, bool parseFile) : TCustomXMLParser(FuzzDefinition, fileName, parseFile) {}
};

void StoreTriples(TCustomXMLParser& store, const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
  // Lone surrogates are no text: a UTF-8 file cannot hold them.
  if (!text.isValidUtf16())
    return;
  const QStringList parts = text.split(QChar(0));
  for (qsizetype i = 0; i + 2 < parts.size(); i += 3)
    store.WriteString(parts[i], parts[i + 1], parts[i + 2]);
}

bool SameStore(const TCustomXMLParser& a, const TCustomXMLParser& b) {
  if (a.EntryCount() != b.EntryCount())
    return false;
  for (int32_t i = 0; i < a.EntryCount(); ++i) {
    const TXMLEntry& x = a.EntryAt(i);
    const TXMLEntry& y = b.EntryAt(i);
    if (x.Name() != y.Name() || x.Items().size() != y.Items().size())
      return false;
    for (std::size_t j = 0; j < x.Items().size(); ++j)
      if (x.Items()[j].Name() != y.Items()[j].Name() || x.Items()[j].Value() != y.Items()[j].Value())
        return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const bool load = data[0] % 2 == 0;
  const QString fileName = WriteFuzzFile(load ? data + 1 : data, load ? size - 1 : 0);
  TFuzzParser store(fileName, load);
  if (!load)
    StoreTriples(store, data + 1, size - 1);
  store.ReadInteger(QStringLiteral("a"), QStringLiteral("b"), 7);
  store.UpdateFile();
  const TFuzzParser reloaded(fileName, true);
  if (!SameStore(store, reloaded)) {
    std::fputs("The store changed through a save and a reload\n", stderr);
    std::abort();
  }
  return 0;
}
