// Reads arbitrary bytes as a brush variant file. A file may be refused with the parser's error
// or rejected for want of a name; one that reads must write back and read again to the same
// id, name, input, captured-brush reference and settings.

#include "presets/Velmira.BrushLibrary.Variant.XMLReader.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"

#include "core/Core.FileStream.h"
#include "core/Core.MemoryStream.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void FailVariantRoundTrip(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

bool SameInput(const TBrushVariantInput& a, const TBrushVariantInput& b) {
  return a.Continous == b.Continous && a.ContinousRate == b.ContinousRate && a.ContinousDrift == b.ContinousDrift &&
         a.Smoothing == b.Smoothing;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/velmira-fuzz-XXXXXX"));
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  std::unique_ptr<TBrushVariantXMLReader> reader;
  try {
    reader = std::make_unique<TBrushVariantXMLReader>(stream);
  } catch (const EVelmiraError&) {
    return 0;
  }
  if (!reader->ReadFile())
    return 0;
  const QString fileName = dir.filePath(QStringLiteral("variant.xml"));
  QFile::remove(fileName);
  TBrushVariantXMLWriter(fileName, QStringLiteral("0.1"))
      .WriteFile(reader->Id(), reader->Name(), reader->Input(), reader->Presets(), reader->Settings());
  TFileStream written(fileName, TFileMode::Read);
  TBrushVariantXMLReader again(written);
  if (!again.ReadFile() || again.Id() != reader->Id() || again.Name() != reader->Name())
    FailVariantRoundTrip("A variant file read back with another id or name");
  if (!SameInput(again.Input(), reader->Input()) || again.Presets() != reader->Presets())
    FailVariantRoundTrip("A variant file read back with other input or presets");
  if (!(again.Settings() == reader->Settings()))
    FailVariantRoundTrip("A variant file read back with other settings");
  return 0;
}
