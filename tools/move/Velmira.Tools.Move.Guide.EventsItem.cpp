/*
 * Carries one guide drag through the events system as an index and an offset packed into bytes.
 * TEventsPoint packs in the constructor and unpacks in MoveOffset, so the two must stay a pair.
 */
#include "tools/move/Velmira.Tools.Move.Guide.EventsItem.h"

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

TMoveToolGuideEventsItem::TMoveToolGuideEventsItem(int32_t guideIndex, TPoint moveOffset)
    : FGuideIndex(guideIndex), FMoveOffset(TEventsPoint::Create(moveOffset)) {}

void TMoveToolGuideEventsItem::SetDefaults() { *this = TMoveToolGuideEventsItem(-1, TPoint{}); }

const TEventsPropertyList& TMoveToolGuideEventsItem::Properties() const {
  using I = TMoveToolGuideEventsItem;
  // Built on the first call and shared by every instance, as it holds names and member pointers,
  // not values.
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<I>().Integer("GuideIndex", &I::FGuideIndex).DynArray("MoveOffset", &I::FMoveOffset);
  return properties;
}

TPoint TMoveToolGuideEventsItem::MoveOffset() const { return TEventsPoint::ToPoint(FMoveOffset); }

void RegisterMoveToolGuideEventsItem() {
  RegisterEventsItem<TMoveToolGuideEventsItem>(ToolEventsKey(TToolEventsID::MoveGuide));
}
