#include "tools/selection/Velmira.Tools.Selection.Create.EventsItem.h"

#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

TSelectionToolCreateEventsItem::TSelectionToolCreateEventsItem(TPoint pos, TSize size, TSelectionToolShape shape,
                                                               TZTKSelectionAddMode mode, uint8_t feather,
                                                               bool antiAlias)
    : FPos(TEventsPoint::Create(pos)), FSize(TEventsSize::Create(size)), FShape(shape), FMode(mode), FFeather(feather),
      FAntiAlias(antiAlias) {}

void TSelectionToolCreateEventsItem::SetDefaults() {
  *this = TSelectionToolCreateEventsItem(TPoint{}, TSize{}, TSelectionToolShape::Rectangle, TZTKSelectionAddMode::Normal,
                                         0, false);
}

const TEventsPropertyList& TSelectionToolCreateEventsItem::Properties() const {
  using I = TSelectionToolCreateEventsItem;
  static const TEventsPropertyList properties = TEventsPropertiesOf<I>()
                                                    .DynArray("Pos", &I::FPos)
                                                    .DynArray("Size", &I::FSize)
                                                    .Enumeration("Shape", &I::FShape, 2)
                                                    .Enumeration("Mode", &I::FMode, 4)
                                                    .Integer("Feather", &I::FFeather)
                                                    .Boolean("AntiAlias", &I::FAntiAlias);
  return properties;
}

TPoint TSelectionToolCreateEventsItem::Pos() const { return TEventsPoint::ToPoint(FPos); }

TSize TSelectionToolCreateEventsItem::Size() const { return TEventsSize::ToSize(FSize); }

void RegisterSelectionToolCreateEventsItem() {
  RegisterEventsItem<TSelectionToolCreateEventsItem>(ToolEventsKey(TToolEventsID::SelectionCreate));
}
