/*
 * Supplies the steps that turn a text layer into a pixel layer: which layers qualify, what undo
 * needs, and the conversion itself. Record must see the layer while it is still text, hence before
 * Convert. Both work on the layer the command was given, which Convert reaches through FLayer.
 */
#include "commands/Velmira.Command.RasterizeLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "document/Core.Layer.Extender.h"

namespace {
// One zero side is enough, since such a bitmap holds no pixels whatever the other side is.
bool HasNoPixels(const TPixelLayer& layer) { return layer.Pixel().Width() == 0 || layer.Pixel().Height() == 0; }
}  // namespace

TCanExecuteResult TRasterizeLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                     const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TRasterizeLayerCommandParameter>(parameter);
  if (!data || !values || values->LayerIndex < 0) return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(data, values->LayerIndex);
  // An index past the last layer ends here as NotSupported, while a negative one was already
  // refused as an invalid parameter.
  if (!layer || !Accepts(*layer)) return TCanExecuteResult::NotSupported;
  return TCanExecuteResult::Ok;
}

bool TRasterizeLayerCommand::Accepts(const TPixelLayer& layer) const { return layer.Style() == TLayerStyle::Text; }

void TRasterizeLayerCommand::Record(THistoryItem& item, const TDocumentData& document, const TPixelLayer& layer) const {
  item.ActiveLayer().Push(document);
  item.LayerProperties().Push(&layer);
  item.TextLayerData().Push(&layer);
  // The same test as in Convert. The two must agree, or a bitmap would be enlarged without its
  // former state being kept for undo.
  if (HasNoPixels(layer)) item.PixelLayerData().Push(&layer);
}

void TRasterizeLayerCommand::Convert(TDocumentData& document, const TLayerIndexParameter&) {
  // The static cast checks nothing at run time; it relies on Accepts letting through text layers
  // only.
  static_cast<TTextLayer*>(FLayer)->ConvertTo(TLayerStyle::Pixel);
  if (HasNoPixels(*FLayer)) TLayerExtender(document, FLayer->Index()).ExtendToDocument();
}

void RegisterRasterizeLayerCommand() {
  RegisterCommand<TRasterizeLayerCommand, TRasterizeLayerCommandParameter>(TCommandName::RasterizeLayer);
}
