/*
 * Checks that a layer can be extended and supplies the steps its base class asks for: which layers
 * qualify and how the chosen one is changed. The growing itself is left to TLayerExtender.
 */
#include "commands/Velmira.Command.ExtendLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Extender.h"

TCanExecuteResult TExtendLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                  const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TExtendLayerCommandParameter>(parameter);
  if (!data || !values || values->LayerIndex < 0) return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(data, values->LayerIndex);
  // The null test comes first because the two others read the layer. An index without a layer is
  // therefore NotSupported, while a negative one is InvalidParameter.
  if (!layer || !Accepts(*layer) || layer->IsBackground()) return TCanExecuteResult::NotSupported;
  if (!IsVirtualMemoryOk(*FCheck, DocumentBitmapBytes(*data, TZTKColorFormat::RGBA8)))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TExtendLayerCommand::Accepts(const TPixelLayer& layer) const { return layer.Style() == TLayerStyle::Pixel; }

void TExtendLayerCommand::Convert(TDocumentData& document, const TLayerIndexParameter&) {
  // Works on FLayer instead of the parameter's index, so FLayer must be set before this runs.
  TLayerExtender(document, FLayer->Index()).ExtendToDocument();
}

void RegisterExtendLayerCommand() {
  RegisterCommand<TExtendLayerCommand, TExtendLayerCommandParameter>(TCommandName::ExtendLayer);
}
