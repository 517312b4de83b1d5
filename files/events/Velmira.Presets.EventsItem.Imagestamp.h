#pragma once
// An image stamp carried inside a recording: its segments and the strip that holds them.

#include "files/events/Velmira.Presets.EventsItem.h"

class TPresetsImagestampEventsItem : public TPresetEventsItem {
public:
  using TPresetEventsItem::TPresetEventsItem;

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;
  QString Problem() const override;
  TPresetData ToPresetData() const override;

  TEventsType FSegmentSize;
  int32_t FSegmentCount = 0;
  int32_t FStampWidth = 0;
  int32_t FStampHeight = 0;
  uint8_t FStampBpp = 0;
  TZTKColorFormat FStampFormat = TZTKColorFormat::None;
  TEventsRawData FStampData;

protected:
  void Fill(const TPresetData& preset) override;
  void ClearData() override { FStampData.clear(); }
};
