// Loads arbitrary bytes as the property stream of a recorded brush stroke and reads back
// everything a replay reads of it.
#include "core/Core.MemoryStream.h"
#include "tools/Velmira.Tools.Brush.EventsItem.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto item = NewEventsItem<TBrushToolEventsItem>();
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  try {
    if (!item->LoadFrom(&stream))
      return 0;
  } catch (const EStreamError&) {
    return 0;
  }
  (void)item->ForegroundColor();
  (void)item->BackgroundColor();
  (void)item->CapturedPreset();
  (void)item->PaperPreset();
  (void)item->MirrorCenter();
  auto settings = item->BrushSettings();
  settings.Sanitize();
  for (const auto& point : item->Points())
    (void)point.ToBytes();
  TMemoryStream out;
  item->SaveTo(&out);
  return 0;
}
