/*
 * Keeps a stroke's clone source and destination beside the shared painting record. The constructor
 * converts both points to their stored form, Properties exposes the fields for streaming, and the
 * two accessors convert them back to points for the replay.
 */
#include "tools/Velmira.Tools.Stamp.EventsItem.h"

#include "files/events/Core.Events.Factory.h"
#include "tools/Velmira.Tools.Painting.Events.Types.h"

TStampToolEventsItem::TStampToolEventsItem(const TPaintCorePaintSettings& paintSettings, const QUuid& captured,
                                           const QUuid& colorSet, const QUuid& gradient, const QUuid& paper,
                                           const QUuid& imageStamp)
    : TPaintingToolEventsItem(paintSettings, captured, colorSet, gradient, paper, imageStamp) {
  FCloneSource = TEventsPoint::Create(paintSettings.CloneSource);
  FCloneDestination = TEventsPoint::Create(paintSettings.CloneDestination);
}

void TStampToolEventsItem::SetDefaults() {
  // The shared defaults come first, then the stamp's own two fields.
  TPaintingToolEventsItem::SetDefaults();
  FCloneSource = TEventsPoint::Create({0, 0});
  FCloneDestination = TEventsPoint::Create({0, 0});
}

const TEventsPropertyList& TStampToolEventsItem::Properties() const {
  using T = TStampToolEventsItem;
  // Built once, at the first call, and shared by all items, since it holds member pointers and not
  // values. The chain starts from the base list, so the order of these calls sets the stream
  // order.
  static const TEventsPropertyList list = TEventsPropertiesOf<T>(TPaintingToolEventsItem::Properties())
                                              .DynArray("CloneSource", &T::FCloneSource)
                                              .DynArray("CloneDestination", &T::FCloneDestination);
  return list;
}

TPoint TStampToolEventsItem::CloneSource() const { return TEventsPoint::ToPoint(FCloneSource); }
TPoint TStampToolEventsItem::CloneDestination() const { return TEventsPoint::ToPoint(FCloneDestination); }

void RegisterStampToolEventsItem() { RegisterEventsItem<TStampToolEventsItem>(ToolEventsKey(TToolEventsID::Stamp)); }
