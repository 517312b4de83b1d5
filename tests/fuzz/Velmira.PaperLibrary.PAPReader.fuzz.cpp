// Any bytes as a paper file: the reader lists only entries whose pixels lie inside the file
// with a scale painting can size, and each listed paper adjusts without fault.

#include "core/Core.MemoryStream.h"
#include "presets/Velmira.PaperLibrary.Item.Adjustments.h"
#include "presets/Velmira.PaperLibrary.PAPReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  TPaperPAPReader reader(&stream);
  if (!reader.ReadFile())
    return 0;
  for (const TPaperPAPItem& item : reader.Items()) {
    if (item.Scale < PaperMinScale || item.Scale > PaperMaxScale ||
        int64_t(item.FilePos) + int64_t(item.Width) * item.Height > int64_t(size))
      std::abort();
    TPaintCoreBuffer pixels = TPaperPAPReader::ReadItemData(item, stream);
    if (int64_t(pixels.Size()) != int64_t(item.Width) * item.Height)
      std::abort();
    ApplyPaperAdjustments(std::move(pixels), item.Scale, item.Contrast, item.Brightness, item.Invert);
  }
  return 0;
}
