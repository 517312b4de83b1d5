#pragma once
// A recorded gradient: the layer, the line, opacity, reversal, the gradient's id and both
// colours. Key 2010.

#include "files/events/Core.Events.Item.h"
#include "tools/Velmira.Tools.Gradient.Fill.h"

#include <QByteArray>

class TGradientToolEventsItem : public TEventsItem {
public:
  TGradientToolEventsItem() = default;
  explicit TGradientToolEventsItem(const TGradientFillRequest& request);

  // Layer -1, the empty line, 100 %, not reversed, the empty GUID, black and black.
  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  // Values of a wrong length read as their defaults: the empty rectangle, the empty GUID,
  // black.
  TGradientFillRequest Request() const;

private:
  int32_t FLayerIndex = -1;
  QByteArray FArea;
  uint8_t FOpacity = 100;
  bool FReverse = false;
  QByteArray FGradient;
  QByteArray FStartColor;
  QByteArray FStopColor;
};

// Registers the item under 2000 + Gradient.
void RegisterGradientToolEventsItem();
