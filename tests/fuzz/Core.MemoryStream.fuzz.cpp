// Typed field reads, seeks and truncation over a memory stream holding the input.

#include "core/Core.MemoryStream.h"
#include "tests/fuzz/StreamFuzzOps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  RunStreamOperations(stream);
  return 0;
}
