#pragma once
// A recorded paint bucket fill: the layer, the start point, opacity, tolerance, whether only
// the connected area, what was painted, both colours and the gradient's id. Key 2008.

#include "files/events/Core.Events.Item.h"
#include "tools/Velmira.Tools.PaintBucket.Fill.h"

#include <QByteArray>

class TPaintBucketToolEventsItem : public TEventsItem {
public:
  TPaintBucketToolEventsItem() = default;
  explicit TPaintBucketToolEventsItem(const TPaintBucketFillRequest& request);

  // Layer -1, point (0, 0), 100 %, tolerance 0, contiguous, the start colour, black, black and
  // the empty GUID.
  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  // Values of a wrong length read as their defaults: (0, 0), black, the empty GUID. A source
  // out of range is kept, so that the fill refuses it.
  TPaintBucketFillRequest Request() const;

private:
  int32_t FLayerIndex = -1;
  QByteArray FPos;
  uint8_t FOpacity = 100;
  uint8_t FTolerance = 0;
  bool FContiguous = true;
  TPaintBucketToolSource FSource = TPaintBucketToolSource::StartColor;
  QByteArray FStartColor;
  QByteArray FStopColor;
  QByteArray FGradient;
};

// Registers the item under 2000 + PaintBucket.
void RegisterPaintBucketToolEventsItem();
