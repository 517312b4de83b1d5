#pragma once
// A recorded lasso: the outline's points (8 bytes each, x then y, little-endian), how the area
// combined with the selection, its feather and its edge. Key 2006.

#include "engine/ZTK.Selection.h"
#include "engine/base/ZTK.Types.h"
#include "files/events/Core.Events.Item.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

class TLassoToolCreateEventsItem : public TEventsItem {
public:
  TLassoToolCreateEventsItem() = default;
  TLassoToolCreateEventsItem(const std::vector<TPoint>& points, TZTKSelectionAddMode mode, uint8_t feather,
                             bool antiAlias);

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  // A tail shorter than 8 bytes gives no point.
  std::vector<TPoint> Points() const;
  TZTKSelectionAddMode Mode() const { return FMode; }
  uint8_t Feather() const { return FFeather; }
  bool AntiAlias() const { return FAntiAlias; }

private:
  QByteArray FPoints;
  TZTKSelectionAddMode FMode = TZTKSelectionAddMode::Normal;
  uint8_t FFeather = 0;
  bool FAntiAlias = false;
};

// Registers the item under 2000 + LassoCreate.
void RegisterLassoToolCreateEventsItem();
