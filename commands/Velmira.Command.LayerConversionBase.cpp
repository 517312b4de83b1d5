/*
 * Runs a layer conversion as a fixed sequence: look up and test the layer, record it, convert it,
 * mark the document modified. Derived commands fill in the condition, the caption and the
 * conversion.
 */
#include "commands/Velmira.Command.LayerConversionBase.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.TextLayerData.h"

bool TLayerConversionCommandBase::Execute(const std::shared_ptr<IDocument>& document,
                                          const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TLayerIndexParameter>(parameter);
  // The order matters: values is tested before its index is read, and FLayer is assigned before
  // Accepts dereferences it.
  if (!values || !(FLayer = LayerAt(data, values->LayerIndex)) || !Accepts(*FLayer)) return false;
  {
    // The block closes the entry before Convert runs, so it holds the state from before the
    // change. With a null Item the conversion still goes ahead, unrecorded.
    TCommandHistoryEntry entry(*data, *FLocalization, Caption());
    if (THistoryItem* item = entry.Item()) Record(*item, *data, *FLayer);
  }
  Convert(*data, *values);
  data->SetModified(true);
  return true;
}

void TLayerConversionCommandBase::Record(THistoryItem& item, const TDocumentData& document,
                                         const TPixelLayer& layer) const {
  item.ActiveLayer().Push(document);
  item.LayerProperties().Push(&layer);
  item.PixelLayerData().Push(&layer);
  if (layer.Style() == TLayerStyle::Text) item.TextLayerData().Push(&layer);
}

void TLayerConversionCommandBase::Update(std::shared_ptr<IDocument>&) {}
