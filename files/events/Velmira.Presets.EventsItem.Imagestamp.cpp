/*
 * Carries an image stamp: one pixel strip and the size and number of the segments cut from it.
 * Fill takes these values from a library preset before writing, and ToPresetData builds a preset
 * from them after reading. ToPresetData checks nothing itself, so Problem has to be asked first
 * for values that come from a file.
 */
#include "files/events/Velmira.Presets.EventsItem.Imagestamp.h"

void TPresetsImagestampEventsItem::SetDefaults() {
  TPresetEventsItem::SetDefaults();
  FSegmentSize = TEventsSize::Create(TSize{0, 0});
  FSegmentCount = 0;
  FStampWidth = 0;
  FStampHeight = 0;
  FStampBpp = 0;
  FStampFormat = TZTKColorFormat::None;
  FStampData.clear();
}

const TEventsPropertyList& TPresetsImagestampEventsItem::Properties() const {
  using T = TPresetsImagestampEventsItem;
  // Built on the first call and shared by all items of the class, as it holds member pointers and
  // no values. They are taken through T because C++ lets a derived class form a pointer to the
  // inherited protected FID and FName only by way of itself.
  static const TEventsPropertyList list = TEventsPropertiesOf<T>()
                                              .DynArray("ID", &T::FID)
                                              .UnicodeString("Name", &T::FName)
                                              .DynArray("SegmentSize", &T::FSegmentSize)
                                              .Integer("SegmentCount", &T::FSegmentCount)
                                              .Integer("StampWidth", &T::FStampWidth)
                                              .Integer("StampHeight", &T::FStampHeight)
                                              .Integer("StampBpp", &T::FStampBpp)
                                              .Enumeration("StampFormat", &T::FStampFormat, uint32_t(ZTKColorFormatCount))
                                              .DynArray("StampData", &T::FStampData);
  return list;
}

QString TPresetsImagestampEventsItem::Problem() const {
  // The strip is checked first, so the segment test below can rely on sides that are positive and
  // within the limit.
  const QString pixels = PresetPixelsProblem(FStampWidth, FStampHeight, FStampBpp, FStampFormat, FStampData.size());
  if (!pixels.isEmpty())
    return pixels;
  // The tests for zero come before the divisions, which would otherwise divide by zero. Whole
  // segments count: a strip of 100 x 40 with segments of 30 x 20 holds 3 across and 2 down, so a
  // count of 6 passes and 7 is refused.
  const TSize segment = TEventsSize::ToSize(FSegmentSize);
  // The strip must hold every segment a brush may ask for.
  if (segment.cx <= 0 || segment.cy <= 0 || segment.cx > FStampWidth || segment.cy > FStampHeight ||
      FSegmentCount <= 0 || int64_t(FSegmentCount) > int64_t(FStampWidth / segment.cx) * (FStampHeight / segment.cy))
    return QStringLiteral("%1 segments of %2 x %3").arg(FSegmentCount).arg(segment.cx).arg(segment.cy);
  return {};
}

TPresetData TPresetsImagestampEventsItem::ToPresetData() const {
  TPresetData data;
  data.Name = FName;
  data.Pixels = {FStampWidth, FStampHeight, FStampBpp, FStampFormat, FStampData};
  const TSize segment = TEventsSize::ToSize(FSegmentSize);
  data.SegmentWidth = segment.cx;
  data.SegmentHeight = segment.cy;
  data.SegmentCount = FSegmentCount;
  return data;
}

void TPresetsImagestampEventsItem::Fill(const TPresetData& preset) {
  FSegmentSize = TEventsSize::Create(TSize{preset.SegmentWidth, preset.SegmentHeight});
  FSegmentCount = preset.SegmentCount;
  FStampWidth = preset.Pixels.Width;
  FStampHeight = preset.Pixels.Height;
  FStampBpp = preset.Pixels.Bpp;
  FStampFormat = preset.Pixels.Format;
  FStampData = preset.Pixels.Data;
}
