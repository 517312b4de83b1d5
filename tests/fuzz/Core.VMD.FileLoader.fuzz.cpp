// Any bytes as a VMD document on a memory stream, with every reader option: the loader
// refuses them or opens a document, never reads outside its buffers and never makes a
// bitmap the header check would refuse. A document that opens is written again.

#include "files/vmd/Core.VMD.Writer.Version5.h"

#include "tests/fuzz/VMDFuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::unique_ptr<TDocumentData> document =
      LoadVMDFuzzDocument(data, size, {TReaderBaseOption::Events, TReaderBaseOption::TextEx, TReaderBaseOption::PersGrid,
                                       TReaderBaseOption::MirrorPainting, TReaderBaseOption::Exif,
                                       TReaderBaseOption::Mode16Bit});
  if (document) {
    TMemoryStream out;
    TWriterVersion5(&out, {TWriterBaseOption::Compression, TWriterBaseOption::TextEx}).WriteDocument(document.get());
  }
  return 0;
}
