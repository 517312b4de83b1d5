#pragma once
// Presets carried inside a saved recording, so that it plays back where the presets are
// missing. An item knows the library it fills itself from when written; an item read from a
// file has none and keeps what it read. Data from files is checked before it is used.

#include "core/contracts/Velmira.Interfaces.RecordingPresets.h"
#include "files/events/Core.Events.Item.h"
#include "files/events/Core.Events.Types.h"

#include <QUuid>

// The largest preset a recording may carry: 16384 pixels a side, 256 MiB of data, and
// 4096 gradient segments.
inline constexpr int32_t PresetEventsMaxSide = 16384;
inline constexpr int64_t PresetEventsMaxData = int64_t(256) << 20;
inline constexpr int32_t PresetEventsMaxGradientSegments = 4096;
// The gradient item layout: a header, then one record per segment.
inline constexpr int32_t GradientItemHeaderSize = 24;
inline constexpr int32_t GradientItemSegmentSize = 45;

class TPresetEventsItem : public TEventsItem {
public:
  // Keeps the library and the identifier; the other values are filled when written.
  TPresetEventsItem(IRecordingPresetLibrary* library, const QUuid& id);
  TPresetEventsItem() = default;

  void SetDefaults() override;
  // Fills the values from the library (when it has the preset), writes them and empties the
  // data again, also when writing fails.
  bool SaveTo(TStream* stream) const override;

  QUuid ID() const { return TEventsGUID::ToGUID(FID); }
  const QString& Name() const { return FName; }
  // Why the values cannot make a preset, or empty when they can.
  virtual QString Problem() const = 0;
  // The values as preset data for a library.
  virtual TPresetData ToPresetData() const = 0;

protected:
  // Takes the preset's values; the data is copied.
  virtual void Fill(const TPresetData& preset) = 0;
  virtual void ClearData() = 0;

  IRecordingPresetLibrary* FLibrary = nullptr;
  TEventsType FID;
  QString FName;
};

// Pixel presets (papers, captured brushes): ID, Name, Width, Height, Bpp, Format, Data.
class TPresetsPixelsEventsItem : public TPresetEventsItem {
public:
  using TPresetEventsItem::TPresetEventsItem;

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;
  QString Problem() const override;
  TPresetData ToPresetData() const override;

  int32_t FWidth = 0;
  int32_t FHeight = 0;
  uint8_t FBpp = 0;
  TZTKColorFormat FFormat = TZTKColorFormat::None;
  TEventsRawData FData;

protected:
  void Fill(const TPresetData& preset) override;
  void ClearData() override { FData.clear(); }
};

// Why pixels of these sizes and format cannot make a preset, or empty when they can.
QString PresetPixelsProblem(int32_t width, int32_t height, uint8_t bpp, TZTKColorFormat format, int64_t dataSize);
