/*
 * Stores a lasso as plain event properties and gives it back as points. The constructor packs the
 * outline into a byte array, Points() unpacks it, and the property list ties each stored name to
 * its field.
 */
#include "tools/lasso/Velmira.Tools.Lasso.Create.EventsItem.h"

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

TLassoToolCreateEventsItem::TLassoToolCreateEventsItem(const std::vector<TPoint>& points, TZTKSelectionAddMode mode,
                                                       uint8_t feather, bool antiAlias)
    : FPoints(TEventsPointArray::Create(points)), FMode(mode), FFeather(feather), FAntiAlias(antiAlias) {}

// Assigns a whole fresh item, so no field keeps an earlier value: no points, mode Normal, feather
// 0, hard edge.
void TLassoToolCreateEventsItem::SetDefaults() { *this = TLassoToolCreateEventsItem({}, TZTKSelectionAddMode::Normal, 0, false); }

const TEventsPropertyList& TLassoToolCreateEventsItem::Properties() const {
  using I = TLassoToolCreateEventsItem;
  // Built once, at the first call, and shared by all items; it holds pointers to members, not
  // values.
  static const TEventsPropertyList properties = TEventsPropertiesOf<I>()
                                                    .DynArray("Points", &I::FPoints)
                                                    .Enumeration("Mode", &I::FMode, 4)
                                                    .Integer("Feather", &I::FFeather)
                                                    .Boolean("AntiAlias", &I::FAntiAlias);
  return properties;
}

std::vector<TPoint> TLassoToolCreateEventsItem::Points() const { return TEventsPointArray::ToPoints(FPoints); }

void RegisterLassoToolCreateEventsItem() {
  RegisterEventsItem<TLassoToolCreateEventsItem>(ToolEventsKey(TToolEventsID::LassoCreate));
}
