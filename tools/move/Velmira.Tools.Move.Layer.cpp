/*
 * Decides what a layer move leaves behind: the state pushed into its history entry and the event
 * recorded for replay.
 */
#include "tools/move/Velmira.Tools.Move.Layer.h"

#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.SelectionData.h"
#include "tools/move/Velmira.Tools.Move.HistoryEntry.h"
#include "tools/move/Velmira.Tools.Move.Layer.EventsItem.h"

void TMoveToolMoveLayer::AddHistoryEntry(TDocumentData& data) {
  const TMoveToolHistoryEntry entry(data, Services().Localization->TranslateText(QStringLiteral("Move layer")));
  THistoryItem* item = entry.Item();
  // Without an item there is nothing to fill, so the pushes below are skipped.
  if (!item)
    return;
  item->ActiveLayer().Push(data);
  // Every layer is pushed, since moving a group can shift more than one.
  for (int32_t i = 0; i < data.Layer().Count(); ++i)
    item->LayerProperties().Push(data.Layer().GetLayer(i));
  if (data.Selection().IsPresent())
    item->SelectionData().Push(data, THistoryItemSelectionDataContents{THistoryItemSelectionDataContent::Location});
}

void TMoveToolMoveLayer::AddEventsItem(TDocumentData& data, TPoint offset) {
  const TPixelLayer* layer = LayerToMove();
  // Index -1 records that there was no layer to move; the offset is stored either way.
  data.Events().Add(std::make_shared<TMoveToolLayerEventsItem>(layer ? layer->Index() : -1, offset));
}
