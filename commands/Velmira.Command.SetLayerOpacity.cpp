/*
 * Sets the opacity of one layer and, on request, lets a run of changes share a single undo step.
 * Execute asks FoldsIntoCurrentEntry whether the current history entry already holds this layer's
 * earlier state; if not, it makes a new entry before changing the layer. The caption and the
 * stored layer ID together identify an entry that can be shared.
 */
#include "commands/Velmira.Command.SetLayerOpacity.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"

namespace {
// Used both to create an entry and to recognise it later. If the two places used different texts,
// no change would ever fold.
const QString OpacityCaption = QStringLiteral("Layer opacity change");
}

const TEventsPropertyList& TSetLayerOpacityCommandParameter::Properties() const {
  using P = TSetLayerOpacityCommandParameter;
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Integer("LayerIndex", &P::LayerIndex)
                                                    .Integer("Value", &P::Value)
                                                    .Boolean("MergeUndo", &P::MergeUndo);
  return properties;
}

TCanExecuteResult TSetLayerOpacityCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                      const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TSetLayerOpacityCommandParameter>(parameter);
  if (!values) return TCanExecuteResult::InvalidParameter;
  // The value is not checked: 150 passes here and ends up as 100 in the layer.
  return CheckAdjustableLayer(LayerAt(DocumentDataOf(document), values->LayerIndex));
}

bool TSetLayerOpacityCommand::FoldsIntoCurrentEntry(const TDocumentData& document, const TPixelLayer& layer) const {
  const THistory& history = document.History();
  const THistoryEntry* entry = history.Entries(history.EntryIndex());
  // The entry's caption is compared with the translated text, not with the constant itself. The
  // null tests on the entry and its item protect the reads that follow.
  if (!entry || entry->Kind() != THistoryEntryKind::Default || !entry->HistoryItem() ||
      entry->Caption() != FLocalization->TranslateText(OpacityCaption))
    return false;
  // Only a series on the same layer: the entry of another layer would lose this one's undo.
  THistoryItem& item = *entry->HistoryItem();
  // HasData is asked first, so the layer properties are read only from an item that holds some.
  return item.HasData(THistoryItemData::LayerProperties) && item.LayerProperties().Contains(layer.ID());
}

bool TSetLayerOpacityCommand::Execute(const std::shared_ptr<IDocument>& document,
                                      const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TSetLayerOpacityCommandParameter>(parameter);
  TPixelLayer* layer = values ? LayerAt(data, values->LayerIndex) : nullptr;
  if (!layer) return false;
  // Dragging from 100 to 80 and then 60 with MergeUndo set makes one entry: the first change
  // stores 100, the second finds that entry and adds nothing, so undo goes back to 100. Pushing
  // again at 80 would add a state from the middle of the drag. Without MergeUndo each change gets
  // its own entry.
  if (!values->MergeUndo || !FoldsIntoCurrentEntry(*data, *layer)) {
    TCommandHistoryEntry entry(*data, *FLocalization, OpacityCaption);
    if (THistoryItem* item = entry.Item()) {
      item->ActiveLayer().Push(*data);
      item->LayerProperties().Push(layer);
    }
  }
  // Runs whether or not an entry was made; folding affects the history, not the layer.
  layer->SetOpacity(values->Value);
  data->SetModified(true);
  return true;
}

void TSetLayerOpacityCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSetLayerOpacityCommand() {
  RegisterCommand<TSetLayerOpacityCommand, TSetLayerOpacityCommandParameter>(TCommandName::SetLayerOpacity);
}
