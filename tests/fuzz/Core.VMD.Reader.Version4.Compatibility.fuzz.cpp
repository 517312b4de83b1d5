// Any bytes as a VMD document, where the seeds are version-4 compatibility files: the loader
// refuses them or opens a document, never reads outside its buffers and never makes a
// bitmap the header check would refuse. A document that opens is written again in the
// same form, flattened layer included.

#include "files/vmd/Core.VMD.Writer.Version4.Compatibility.h"

#include "tests/fuzz/VMDFuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::unique_ptr<TDocumentData> document =
      LoadVMDFuzzDocument(data, size, {TReaderBaseOption::TextEx, TReaderBaseOption::PersGrid});
  if (document) {
    TMemoryStream out;
    TWriterVersion4Compatability(&out, {TWriterBaseOption::Compression}).WriteDocument(document.get());
  }
  return 0;
}
