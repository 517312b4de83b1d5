// The language-file reader: any bytes load without harm, and every text still translates.

#include "core/Core.Translation.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TTranslation table;
  table.Load(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
  table.Translate({0xFFFFFFFF, 0}, QStringLiteral("OK"));
  table.Translate({0x2AB2D1E8, 0}, QStringLiteral("Cancel"));
  return 0;
}
