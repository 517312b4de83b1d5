/*
 * Holds what the preset items share: the identifier, the filling from the library at the moment of
 * writing, and the pixel layout used by papers and captured brushes. SaveTo drives the writing and
 * leaves to Fill and ClearData which values a class takes and drops. On the way back, Problem
 * judges the values read and ToPresetData hands them on unchecked.
 */
#include "files/events/Velmira.Presets.EventsItem.h"

#include <QScopeGuard>

TPresetEventsItem::TPresetEventsItem(IRecordingPresetLibrary* library, const QUuid& id) : FLibrary(library) {
  FID = TEventsGUID::Create(id);
}

void TPresetEventsItem::SetDefaults() {
  FLibrary = nullptr;
  FID = TEventsGUID::Create(QUuid());
  FName.clear();
}

// The call changes the item although it is const, so one item must not be saved by two threads at
// once. Without a library, or when the library lacks the preset, the values the item already holds
// are written.
bool TPresetEventsItem::SaveTo(TStream* stream) const {
  if (!stream)
    return false;
  // Writing fills the item for the moment only; its data is large and the library keeps it.
  auto* self = const_cast<TPresetEventsItem*>(this);
  if (FLibrary)
    if (const std::optional<TPresetData> preset = FLibrary->GetItem(ID())) {
      self->FName = preset->Name;
      self->Fill(*preset);
    }
  // The guard runs after the base class has written or thrown, so the data is still there while
  // the properties are written.
  const auto empty = qScopeGuard([self] { self->ClearData(); });
  return TEventsItem::SaveTo(stream);
}

void TPresetsPixelsEventsItem::SetDefaults() {
  TPresetEventsItem::SetDefaults();
  FWidth = 0;
  FHeight = 0;
  FBpp = 0;
  FFormat = TZTKColorFormat::None;
  FData.clear();
}

const TEventsPropertyList& TPresetsPixelsEventsItem::Properties() const {
  // One list serves every class derived from this one; such a class is told apart by its
  // registered key, not by its properties.
  static const TEventsPropertyList list = TEventsPropertiesOf<TPresetsPixelsEventsItem>()
                                              .DynArray("ID", &TPresetsPixelsEventsItem::FID)
                                              .UnicodeString("Name", &TPresetsPixelsEventsItem::FName)
                                              .Integer("Width", &TPresetsPixelsEventsItem::FWidth)
                                              .Integer("Height", &TPresetsPixelsEventsItem::FHeight)
                                              .Integer("Bpp", &TPresetsPixelsEventsItem::FBpp)
                                              .Enumeration("Format", &TPresetsPixelsEventsItem::FFormat,
                                                           uint32_t(ZTKColorFormatCount))
                                              .DynArray("Data", &TPresetsPixelsEventsItem::FData);
  return list;
}

QString PresetPixelsProblem(int32_t width, int32_t height, uint8_t bpp, TZTKColorFormat format, int64_t dataSize) {
  // Limiting the sides first keeps the 64-bit product below from overflowing.
  if (width <= 0 || height <= 0 || width > PresetEventsMaxSide || height > PresetEventsMaxSide)
    return QStringLiteral("size %1 x %2").arg(width).arg(height);
  if (format == TZTKColorFormat::None || bpp != BytesPerPixel(format))
    return QStringLiteral("%1 bytes per pixel for format %2").arg(bpp).arg(int(format));
  // The size must match exactly, and the limit itself is allowed: 8192 x 8192 at 4 bytes is
  // 268435456 bytes, just 256 MiB, and passes, while 16384 x 16384 at 4 bytes is refused though
  // both sides are allowed.
  const int64_t expected = int64_t(width) * height * bpp;
  if (expected > PresetEventsMaxData || dataSize != expected)
    return QStringLiteral("%1 bytes of data for %2 x %3 x %4").arg(dataSize).arg(width).arg(height).arg(bpp);
  return {};
}

QString TPresetsPixelsEventsItem::Problem() const {
  return PresetPixelsProblem(FWidth, FHeight, FBpp, FFormat, FData.size());
}

TPresetData TPresetsPixelsEventsItem::ToPresetData() const {
  TPresetData data;
  data.Name = FName;
  data.Pixels = {FWidth, FHeight, FBpp, FFormat, FData};
  return data;
}

void TPresetsPixelsEventsItem::Fill(const TPresetData& preset) {
  FWidth = preset.Pixels.Width;
  FHeight = preset.Pixels.Height;
  FBpp = preset.Pixels.Bpp;
  FFormat = preset.Pixels.Format;
  FData = preset.Pixels.Data;
}
