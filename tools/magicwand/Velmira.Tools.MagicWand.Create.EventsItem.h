#pragma once
// A recorded magic wand click: where, how the area combined with the selection, how many pixels
// gave the reference colours, the tolerance, the edge, and whether it took connected pixels only
// and sampled all layers. Key 2005.

#include "files/events/Core.Events.Item.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.h"

#include <QByteArray>

class TMagicWandToolCreateEventsItem : public TEventsItem {
public:
  TMagicWandToolCreateEventsItem() = default;
  explicit TMagicWandToolCreateEventsItem(const TMagicWandClick& click);

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  TMagicWandClick Click() const;

private:
  QByteArray FPos;
  TZTKSelectionAddMode FMode = TZTKSelectionAddMode::Normal;
  TMagicWandToolSampleSize FSampleSize = TMagicWandToolSampleSize::One;
  uint8_t FTolerance = 0;
  bool FAntiAlias = false;
  bool FContiguous = false;
  bool FAllLayer = false;
};

// Registers the item under 2000 + MagicWandCreate.
void RegisterMagicWandToolCreateEventsItem();
