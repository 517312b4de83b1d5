/*
 * Carries a gradient as one raw block, the header and segment records in a single array, so
 * nothing is unpacked on the way from the library to the file and back. Problem checks the length
 * of that block and not the values inside it.
 */
#include "files/events/Velmira.Presets.EventsItem.Gradient.h"

void TPresetsGradientEventsItem::SetDefaults() {
  TPresetEventsItem::SetDefaults();
  FData.clear();
}

const TEventsPropertyList& TPresetsGradientEventsItem::Properties() const {
  using T = TPresetsGradientEventsItem;
  static const TEventsPropertyList list = TEventsPropertiesOf<T>()
                                              .DynArray("ID", &T::FID)
                                              .UnicodeString("Name", &T::FName)
                                              .DynArray("Data", &T::FData);
  return list;
}

QString TPresetsGradientEventsItem::Problem() const {
  // Empty data is the default gradient; otherwise the header and whole segment records.
  if (FData.isEmpty())
    return {};
  // With 114 bytes, 90 remain after the header and make two segments; with 100, the remaining 76
  // are no multiple of 45 and are refused. The signed 64-bit result lets a block shorter than the
  // header show up as negative. A header without segments passes.
  const int64_t records = int64_t(FData.size()) - GradientItemHeaderSize;
  if (records < 0 || records % GradientItemSegmentSize != 0 ||
      records / GradientItemSegmentSize > PresetEventsMaxGradientSegments)
    return QStringLiteral("%1 bytes of gradient data").arg(FData.size());
  return {};
}

TPresetData TPresetsGradientEventsItem::ToPresetData() const {
  TPresetData data;
  data.Name = FName;
  data.Gradient = FData;
  return data;
}
