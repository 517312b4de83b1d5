// The version note reader over any bytes as a program file's image.

#include "app/errors/Velmira.SystemInformation.ElfNote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)ReadFileVersionNote(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
  return 0;
}
