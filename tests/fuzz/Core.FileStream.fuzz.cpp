// Typed field reads, seeks and truncation over a file stream on a file holding the input;
// the first byte chooses a read-only or a read-write stream (only the latter may truncate).

#include "core/Core.FileStream.h"
#include "tests/fuzz/FuzzFile.h"
#include "tests/fuzz/StreamFuzzOps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // QFile warns about every write to a read-only file; millions of runs need no such lines.
  static const QtMessageHandler quiet = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  (void)quiet;
  if (size == 0)
    return 0;
  const TFileMode mode = data[0] % 2 ? TFileMode::ReadWrite : TFileMode::Read;
  TFileStream stream(WriteFuzzFile(data + 1, size - 1), mode);
  RunStreamOperations(stream);
  return 0;
}
