#pragma once
// A recorded drag of a guide: the guide's index and the offset applied, in document pixels;
// only the guide's own axis counts. Key 2001.

#include "engine/base/ZTK.Types.h"
#include "files/events/Core.Events.Item.h"

#include <QByteArray>

#include <cstdint>

class TMoveToolGuideEventsItem : public TEventsItem {
public:
  TMoveToolGuideEventsItem() = default;
  TMoveToolGuideEventsItem(int32_t GuideIndex, TPoint moveOffset);

  // GuideIndex -1, offset (0, 0).
  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  int32_t GuideIndex() const { return FGuideIndex; }
  TPoint MoveOffset() const;

private:
  int32_t FGuideIndex = -1;
  QByteArray FMoveOffset;
};

// Registers the item under 2000 + MoveGuide.
void RegisterMoveToolGuideEventsItem();
