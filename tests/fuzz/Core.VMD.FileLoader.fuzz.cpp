// Any bytes as a VMD document on a memory stream, with every reader option: the loader
// refuses them or opens a document, never reads outside its buffers and never makes a
// bitmap the header check would refuse. A document that opens is written again.

#include "files/vmd/Core.VMD.FileLoader.h"
#include "files/vmd/Core.VMD.Writer.Version5.h"

#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "tests/fuzz/VMDFuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartFuzzEngine();
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  TFileLoader loader(QString(), {TReaderBaseOption::Events, TReaderBaseOption::TextEx, TReaderBaseOption::PersGrid,
                                 TReaderBaseOption::MirrorPainting, TReaderBaseOption::Exif,
                                 TReaderBaseOption::Mode16Bit});
  loader.OnCheckHeader = VMDFuzzSizeOk;
  std::unique_ptr<TDocumentData> document;
  if (loader.LoadDocument(stream, document, QStringLiteral("Open"), 1, QStringLiteral("Velmira")) && document) {
    TMemoryStream out;
    TWriterVersion5(&out, {TWriterBaseOption::Compression, TWriterBaseOption::TextEx}).WriteDocument(document.get());
  }
  return 0;
}
