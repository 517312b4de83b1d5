/*
 * A fill request is turned into storable fields and back: the constructor encodes the line, the
 * GUID and the colours as byte arrays, Request decodes them, and Properties names the fields for
 * the events code.
 */
#include "tools/Velmira.Tools.Gradient.EventsItem.h"

#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

TGradientToolEventsItem::TGradientToolEventsItem(const TGradientFillRequest& request)
    : FLayerIndex(request.LayerIndex), FArea(TEventsRect::Create(request.Area)), FOpacity(request.Opacity),
      FReverse(request.Reverse), FGradient(TEventsGUID::Create(request.Gradient)),
      FStartColor(TEventsColorRGB8::Create(request.StartColor)),
      FStopColor(TEventsColorRGB8::Create(request.StopColor)) {}

// Going through a default request fills the byte arrays with encoded defaults, whereas the default
// constructor leaves them empty.
void TGradientToolEventsItem::SetDefaults() { *this = TGradientToolEventsItem(TGradientFillRequest{}); }

const TEventsPropertyList& TGradientToolEventsItem::Properties() const {
  using I = TGradientToolEventsItem;
  // Built once and shared by all items, which works because it refers to members, not to one
  // item's values.
  static const TEventsPropertyList properties = TEventsPropertiesOf<I>()
                                                    .Integer("LayerIndex", &I::FLayerIndex)
                                                    .DynArray("Area", &I::FArea)
                                                    .Integer("Opacity", &I::FOpacity)
                                                    .Boolean("Reverse", &I::FReverse)
                                                    .GUID("Gradient", &I::FGradient)
                                                    .DynArray("StartColor", &I::FStartColor)
                                                    .DynArray("StopColor", &I::FStopColor);
  return properties;
}

TGradientFillRequest TGradientToolEventsItem::Request() const {
  // The values are matched by position, so their order has to follow the fields of
  // TGradientFillRequest.
  return {FLayerIndex,
          TEventsRect::ToRect(FArea),
          FOpacity,
          FReverse,
          TEventsGUID::ToGUID(FGradient),
          TEventsColorRGB8::ToColorRGB8(FStartColor),
          TEventsColorRGB8::ToColorRGB8(FStopColor)};
}

void RegisterGradientToolEventsItem() {
  RegisterEventsItem<TGradientToolEventsItem>(ToolEventsKey(TToolEventsID::Gradient));
}
