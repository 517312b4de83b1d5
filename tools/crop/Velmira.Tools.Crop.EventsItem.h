#pragma once
// A recorded crop: the rectangle, in document pixels, and the colour it fills new background
// with (the background colour of the time). Key 2007.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"
#include "files/events/Core.Events.Item.h"

#include <QByteArray>

class TCropToolEventsItem : public TEventsItem {
public:
  TCropToolEventsItem() = default;
  TCropToolEventsItem(const TRect& rect, TColorRGB8 fillColor);

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  // The empty rectangle and black for stored bytes of a wrong length.
  TRect Bounds() const;
  TColorRGB8 FillColor() const;

private:
  QByteArray FBounds;
  QByteArray FFillColor;
};

// Registers the item under 2000 + Crop.
void RegisterCropToolEventsItem();
