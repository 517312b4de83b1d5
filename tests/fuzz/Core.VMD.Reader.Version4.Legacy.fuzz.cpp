// Any bytes as a VMD document with legacy version-4 files allowed, where the seeds are
// legacy files: the loader refuses them or opens a document with the damage marked, never
// reads outside its buffers and never makes a bitmap the header check would refuse.

#include "document/fonts/Core.FontEngine.h"
#include "tests/fuzz/VMDFuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Text layers are rendered once read.
  static const bool fonts = (TFontEngine::Initialize(), true);
  (void)fonts;
  LoadVMDFuzzDocument(data, size, {TReaderBaseOption::Legacy, TReaderBaseOption::TextEx});
  return 0;
}
