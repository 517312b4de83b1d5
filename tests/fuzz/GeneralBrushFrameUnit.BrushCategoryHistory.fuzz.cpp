// The category history comes back from the session file as text: any bytes must load into a
// history whose saved text loads again to the same history.

#include "ui/panels/GeneralBrushFrameUnit.BrushCategoryHistory.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TBrushCategoryHistory history;
  history.LoadFromString(text);
  const QString saved = history.SaveToString();
  TBrushCategoryHistory again;
  if (!saved.isEmpty() && !again.LoadFromString(saved))
    std::abort();
  if (again.SaveToString() != saved)
    std::abort();
  return 0;
}
