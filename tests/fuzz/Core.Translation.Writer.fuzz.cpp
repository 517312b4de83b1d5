// The translation table reader of the language tool: any bytes are read or refused with the
// table error, and what is read makes a language file the translation table reads whole.

#include "core/Core.Translation.Writer.h"
#include "core/Core.Translation.h"

#include <QByteArray>

#include <cstdlib>
#include <map>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<TTranslationRow> rows;
  try {
    QStringList warnings;
    rows = ParseTranslationTable(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)),
                                 &warnings);
  } catch (const ETranslationTableError&) {
    return 0;
  }
  // The later of two rows of one text wins.
  std::map<std::pair<uint32_t, QString>, QString> expected;
  for (const TTranslationRow& row : rows)
    expected[{row.Context, row.English}] = row.Translation;
  for (const bool compressed : {false, true}) {
    TTranslation table;
    table.Load(WriteLanguageFile(1031, rows, compressed));
    for (const auto& [key, translation] : expected)
      if (table.Translate({key.first}, key.second) != translation)
        std::abort();
  }
  return 0;
}
