// The description of a language file: any bytes read as a description or as none, without
// harm; a description read is written back into a fresh file and reads the same again.

#include "core/Core.Translation.Header.h"
#include "core/Core.Translation.Writer.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const auto header = ReadLanguageFileHeader(bytes);
  if (!header)
    return 0;
  (void)header->VersionText();
  // Texts that hold a NUL or fill their whole field come back cut; compare what survives that.
  TLanguageFileHeader written = *header;
  const auto again = ReadLanguageFileHeader(WriteLanguageFile(0, {}, false, written));
  if (!again || again->Created != header->Created || again->Version != header->Version ||
      again->Official != header->Official || !header->Language.startsWith(again->Language)) {
    std::fputs("description changed on the way back\n", stderr);
    std::abort();
  }
  return 0;
}
