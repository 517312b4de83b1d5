/*
 * Keeps a crop's rectangle and colour as encoded byte arrays, which the property list exposes by
 * name. The constructor encodes and the getters decode on each call.
 */
#include "tools/crop/Velmira.Tools.Crop.EventsItem.h"

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

TCropToolEventsItem::TCropToolEventsItem(const TRect& rect, TColorRGB8 fillColor)
    : FBounds(TEventsRect::Create(rect)), FFillColor(TEventsColorRGB8::Create(fillColor)) {}

// Unlike the default constructor, which leaves both arrays empty, this stores an encoded zero
// rectangle and black.
void TCropToolEventsItem::SetDefaults() { *this = TCropToolEventsItem(TRect{}, TColorRGB8{0, 0, 0}); }

const TEventsPropertyList& TCropToolEventsItem::Properties() const {
  using I = TCropToolEventsItem;
  // Built on the first call and shared by all items, since it holds member pointers, not values.
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<I>().DynArray("Bounds", &I::FBounds).DynArray("FillColor", &I::FFillColor);
  return properties;
}

TRect TCropToolEventsItem::Bounds() const { return TEventsRect::ToRect(FBounds); }

TColorRGB8 TCropToolEventsItem::FillColor() const { return TEventsColorRGB8::ToColorRGB8(FFillColor); }

void RegisterCropToolEventsItem() { RegisterEventsItem<TCropToolEventsItem>(ToolEventsKey(TToolEventsID::Crop)); }
