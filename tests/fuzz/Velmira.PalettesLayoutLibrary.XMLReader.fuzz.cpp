// Reads arbitrary bytes as a palette layout file. A file that reads must write back and read
// again to the same UID, name and layout values.

#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLReader.h"
#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLWriter.h"

#include "core/Core.FileStream.h"
#include "core/Core.MemoryStream.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// Aborts rather than returning, since libFuzzer records an input as failing when the process dies;
// the text on stderr tells which comparison broke.
[[noreturn]] void FailLayoutRoundTrip(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built once on the first call and shared by each later input in the process, so the inputs that
  // get as far as writing reuse one layout.xml path.
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/velmira-fuzz-XXXXXX"));
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  TPalettesLayoutXMLReader reader(stream);
  if (!reader.ReadFile())
    return 0;
  const std::optional<TSessionValues> values = reader.GetData();
  // A file without values, or with an empty set of them, ends here before anything is written to
  // disk.
  if (!values || values->empty())
    return 0;
  const QString fileName = dir.filePath(QStringLiteral("layout.xml"));
  TPalettesLayoutXMLWriter(reader.Name(), reader.Id(), *values).WriteFile(fileName, QStringLiteral("0.1"));
  TFileStream written(fileName, TFileMode::Read);
  TPalettesLayoutXMLReader again(written);
  if (!again.ReadFile() || again.Id() != reader.Id() || again.Name() != reader.Name())
    FailLayoutRoundTrip("A layout file read back with another UID or name");
  // Both sides are optionals and values is engaged here, so a second read that yields no data
  // differs too and fails.
  if (again.GetData() != values)
    FailLayoutRoundTrip("A layout file read back with other values");
  return 0;
}
