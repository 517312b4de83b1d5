#pragma once
// A recorded text change: the layer's index and the top-left of its bounds, whether the layer
// was new, every font setting and the whole text (lines joined with CR LF). Key 2011.

#include "document/Core.Layer.h"
#include "files/events/Core.Events.Item.h"
#include "tools/Velmira.Tools.Text.Types.h"

#include <QByteArray>
#include <QString>

class TTextToolEventsItem : public TEventsItem {
public:
  TTextToolEventsItem() { TTextToolEventsItem::SetDefaults(); }

  // Layer -1, Create, (0, 0), the default font, Regular, 8, not anti-aliased, black, no
  // options, tracking 0, leading 100, Left, no text, no merge.
  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  int32_t FLayerIndex = -1;
  TTextToolMode FMode = TTextToolMode::Create;
  QByteArray FPos;
  QString FFont;
  TLayerFontStyle FStyle = TLayerFontStyle::Regular;
  uint16_t FSize = 8;
  bool FAntiAlias = false;
  QByteArray FColor;
  bool FStrikeout = false;
  bool FUnderline = false;
  bool FKerning = false;
  bool FAllCaps = false;
  int16_t FTracking = 0;
  uint16_t FLeading = 100;
  TLayerTextAlignment FAlignment = TLayerTextAlignment::Left;
  QString FText;
  bool FMergeUndo = false;
};

// Registers the item under 2000 + Text.
void RegisterTextToolEventsItem();
