#pragma once
// A gradient carried inside a recording, in the item layout of the gradient preset file.

#include "files/events/Velmira.Presets.EventsItem.h"

class TPresetsGradientEventsItem : public TPresetEventsItem {
public:
  using TPresetEventsItem::TPresetEventsItem;

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;
  QString Problem() const override;
  TPresetData ToPresetData() const override;

  TEventsRawData FData;

protected:
  void Fill(const TPresetData& preset) override { FData = preset.Gradient; }
  void ClearData() override { FData.clear(); }
};
