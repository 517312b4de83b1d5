// What another application puts on the system clipboard: any bytes as an encoded image and as
// text must give clipboard data the program can paste, or nothing.

#include "app/clipboard/Velmira.Clipboard.Importer.h"
#include "tests/app/clipboard/FakeSystemClipboard.h"
#include "tests/support/Velmira.FuzzEngine.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  TFakeSystemClipboard system;
  TClipboardImporter importer(system, std::make_shared<TFuzzCheck>());
  if (const auto image = importer.ImportImage(bytes)) {
    const auto& bitmap = static_cast<const TClipboardBitmapData&>(*image);
    if (bitmap.Pixel->ColorFormat() != TZTKColorFormat::RGBA8 || bitmap.Pixel->Width() != bitmap.BoxWidth ||
        bitmap.Pixel->Height() != bitmap.BoxHeight)
      __builtin_trap();
  }
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
  if (const auto lines = TClipboardImporter::ImportText(text))
    for (const QString& line : static_cast<const TClipboardTextData&>(*lines).Lines)
      if (line.contains(QChar(0)) || line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
        __builtin_trap();
  return 0;
}
