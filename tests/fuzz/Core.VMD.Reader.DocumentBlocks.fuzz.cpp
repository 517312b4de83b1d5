// Any bytes as the payload of a document's Exif block: exiv2 sees that payload only, and
// damage drops the Exif data without failing the document.

#include "files/vmd/Core.VMD.Reader.Version5.h"

#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "tests/fuzz/VMDFuzzEngine.h"
#include "tests/support/Core.VMD.FileBuilder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  const QByteArray payload(reinterpret_cast<const char*>(data), qsizetype(size));
  const QByteArray print = TVMDBytes().I32(0).I32(0).I32(100).U32(0).U8(0).U8(0).U8(0);
  TMemoryStream stream(TVMDFileBuilder(4, 4).Block(1104, payload).Block(1013, print).Data());
  TReaderVersion5 reader(&stream, {TReaderBaseOption::Exif});
  bool result = false;
  const std::unique_ptr<TDocumentData> document = reader.ReadDocument(QString(), QString(), 1, QString(), result);
  // Exif damage never fails the read, and the block after it is still reached.
  if (!result || !document || !document->PrintSettings().Valid())
    std::abort();
  return 0;
}
