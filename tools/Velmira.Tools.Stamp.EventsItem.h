#pragma once
// The recorded stamp stroke, under the events key of the stamp tool (2016), and its recorder,
// which names no presets. Beyond the shared record it keeps the clone source (relative to the
// source document's centre) and the destination the stroke was given, so that a replay takes
// its pixels from where the stroke did; items stored without them replay with both at (0, 0),
// the stroke's own positions. Properties in stream order: those of every painting tool, then
// CloneSource, CloneDestination.

#include "tools/Velmira.Tools.Painting.EventsItem.h"
#include "tools/Velmira.Tools.Painting.EventsItemHelper.h"

class TStampToolEventsItem : public TPaintingToolEventsItem {
public:
  TStampToolEventsItem() = default;
  // The shared record, the settings' clone source and destination.
  TStampToolEventsItem(const TPaintCorePaintSettings& paintSettings, const QUuid& captured, const QUuid& colorSet,
                       const QUuid& gradient, const QUuid& paper, const QUuid& imageStamp);

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  TPoint CloneSource() const;
  TPoint CloneDestination() const;

  TEventsType FCloneSource;
  TEventsType FCloneDestination;
};

using TStampToolEventsItemHelper = TPaintingToolPlainEventsItemHelper<TStampToolEventsItem>;

// Registers the stamp stroke item in the events-item table.
void RegisterStampToolEventsItem();
