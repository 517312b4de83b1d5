/*
 * Converts a wand click into a recordable item and back: the constructor packs the click,
 * Properties names its fields for the event format, and Click rebuilds it for replay.
 */
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.EventsItem.h"

#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

TMagicWandToolCreateEventsItem::TMagicWandToolCreateEventsItem(const TMagicWandClick& click)
    : FPos(TEventsPoint::Create(click.Pos)), FMode(click.Mode), FSampleSize(click.SampleSize),
      FTolerance(click.Tolerance), FAntiAlias(click.AntiAlias), FContiguous(click.Contiguous),
      FAllLayer(click.AllLayer) {}

// Goes through the click constructor, so FPos holds an encoded point rather than the empty array
// of a default-constructed item.
void TMagicWandToolCreateEventsItem::SetDefaults() {
  *this = TMagicWandToolCreateEventsItem(
      TMagicWandClick{{}, TZTKSelectionAddMode::Normal, TMagicWandToolSampleSize::One, 0, false, false, false});
}

const TEventsPropertyList& TMagicWandToolCreateEventsItem::Properties() const {
  using I = TMagicWandToolCreateEventsItem;
  // Built once, on the first call, and shared by all items. That works because it holds member
  // pointers and not values.
  static const TEventsPropertyList properties = TEventsPropertiesOf<I>()
                                                    .DynArray("Pos", &I::FPos)
                                                    .Enumeration("Mode", &I::FMode, 4)
                                                    .Enumeration("SampleSize", &I::FSampleSize, 3)
                                                    .Integer("Tolerance", &I::FTolerance)
                                                    .Boolean("AntiAlias", &I::FAntiAlias)
                                                    .Boolean("Contiguous", &I::FContiguous)
                                                    .Boolean("AllLayer", &I::FAllLayer);
  return properties;
}

TMagicWandClick TMagicWandToolCreateEventsItem::Click() const {
  // Filled by position, so the order must follow the fields of TMagicWandClick. Swapping two of
  // the trailing Booleans would still compile.
  return {TEventsPoint::ToPoint(FPos), FMode, FSampleSize, FTolerance, FAntiAlias, FContiguous, FAllLayer};
}

void RegisterMagicWandToolCreateEventsItem() {
  RegisterEventsItem<TMagicWandToolCreateEventsItem>(ToolEventsKey(TToolEventsID::MagicWandCreate));
}
