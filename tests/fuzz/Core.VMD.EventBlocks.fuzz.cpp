// Any bytes as the payload of a document's events block: damage drops the rest of the
// events, never the document, and the block after it is still read.

#include "files/vmd/Core.VMD.Reader.Version5.h"

#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "tests/fuzz/VMDFuzzEngine.h"
#include "tests/support/Core.Events.TestItems.h"
#include "tests/support/Core.VMD.FileBuilder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  static const bool registered = (RegisterTestEventsItems(), true);
  (void)registered;
  const QByteArray payload(reinterpret_cast<const char*>(data), qsizetype(size));
  const QByteArray print = TVMDBytes().I32(0).I32(0).I32(100).U32(0).U8(0).U8(0).U8(0);
  TMemoryStream stream(TVMDFileBuilder(4, 4)
                           .Block(1108, TVMDBytes().U8(8).U8(2))
                           .Block(1109, payload)
                           .Block(1013, print)
                           .Data());
  TReaderVersion5 reader(&stream, {TReaderBaseOption::Events});
  bool result = false;
  const std::unique_ptr<TDocumentData> document = reader.ReadDocument(QString(), QString(), 1, QString(), result);
  if (!result || !document || !document->PrintSettings().Valid())
    std::abort();
  return 0;
}
