/*
 * Turns the bottom pixel layer into the background. CanExecute tests position, style, size and
 * memory; the inherited Execute then finds the layer, records it and calls Convert, which hands
 * the work to TLayerConverter with a translated name and the recorded fill colour.
 */
#include "commands/Velmira.Command.LayerToBackground.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Converter.h"

// Both branches build a complete parameter that is then copied, so a missing document yields the
// plain defaults.
TLayerToBackgroundCommandParameter::TLayerToBackgroundCommandParameter(const std::shared_ptr<IDocument>& document,
                                                                       TColorRGB8 fillColor)
    : TLayerToBackgroundCommandParameter(document ? TLayerToBackgroundCommandParameter(ActiveLayerIndex(document), fillColor)
                                                  : TLayerToBackgroundCommandParameter()) {}

const TEventsPropertyList& TLayerToBackgroundCommandParameter::Properties() const {
  using P = TLayerToBackgroundCommandParameter;
  // Starts from the base class's list, so LayerIndex is described along with FillColor.
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>(TLayerIndexParameter::Properties()).DynArray("FillColor", &P::FillColor);
  return properties;
}

TCanExecuteResult TLayerToBackgroundCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                        const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TLayerToBackgroundCommandParameter>(parameter);
  if (!data || !values || values->LayerIndex != 0) return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(data, values->LayerIndex);
  // The whole rectangle is compared, not just its size. In an 800 by 600 document, a layer of that
  // size moved by one pixel is refused.
  if (!layer || !Accepts(*layer) || layer->Bounds() != TRect{0, 0, data->Width(), data->Height()})
    return TCanExecuteResult::NotSupported;
  if (!IsVirtualMemoryOk(*FCheck, DocumentBitmapBytes(*data, TZTKColorFormat::RGB8))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

// Execute asks this as well, but index 0 and the exact bounds are tested in CanExecute alone.
bool TLayerToBackgroundCommand::Accepts(const TPixelLayer& layer) const {
  return layer.Style() == TLayerStyle::Pixel && !layer.IsBackground();
}

void TLayerToBackgroundCommand::Convert(TDocumentData& document, const TLayerIndexParameter& parameter) {
  // The cast is unchecked: the parameter must be the type this command is registered with. FLayer
  // is already set, as Execute assigns it before calling Convert.
  const auto& values = static_cast<const TLayerToBackgroundCommandParameter&>(parameter);
  TLayerConverter(document, FLayer->Index())
      .NormalToBackground(FLocalization->TranslateText(QStringLiteral("Background")),
                          TEventsColorRGB8::ToColorRGB8(values.FillColor));
}

void RegisterLayerToBackgroundCommand() {
  RegisterCommand<TLayerToBackgroundCommand, TLayerToBackgroundCommandParameter>(TCommandName::LayerToBackground);
}
