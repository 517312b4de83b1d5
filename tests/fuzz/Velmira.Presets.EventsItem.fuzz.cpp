// Any bytes as the property stream of an embedded preset: the first byte picks the preset
// kind. An item the checks pass must describe exactly the data it carries, so that a library
// never receives pixels of another size than it is told.

#include "core/Core.MemoryStream.h"
#include "files/events/Velmira.Presets.EventsItem.Captured.h"
#include "files/events/Velmira.Presets.EventsItem.Gradient.h"
#include "files/events/Velmira.Presets.EventsItem.Imagestamp.h"
#include "files/events/Velmira.Presets.EventsItem.Paper.h"

#include <cstdlib>

namespace {
std::shared_ptr<TPresetEventsItem> NewItem(uint8_t kind) {
  switch (kind % 4) {
  case 0: return NewEventsItem<TPresetsPaperEventsItem>();
  case 1: return NewEventsItem<TPresetsCapturedEventsItem>();
  case 2: return NewEventsItem<TPresetsImagestampEventsItem>();
  default: return NewEventsItem<TPresetsGradientEventsItem>();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  std::shared_ptr<TPresetEventsItem> item = NewItem(data[0]);
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
  try {
    item->LoadFrom(&stream);
  } catch (const EStreamError&) {
    return 0;
  }
  if (!item->Problem().isEmpty())
    return 0;
  const TPresetData preset = item->ToPresetData();
  const TPresetPixels& pixels = preset.Pixels;
  if (!pixels.Data.isEmpty() && int64_t(pixels.Width) * pixels.Height * pixels.Bpp != pixels.Data.size())
    std::abort();
  if (!preset.Gradient.isEmpty() && (preset.Gradient.size() - GradientItemHeaderSize) % GradientItemSegmentSize != 0)
    std::abort();
  return 0;
}
