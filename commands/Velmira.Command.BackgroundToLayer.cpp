/*
 * Turns the background into a normal layer whose name, opacity, blend mode and colour come from a
 * recordable parameter. The parameter picks its layer by index, and its property list puts the
 * four settings after the inherited ones. CanExecute refuses bad values first, then a missing or
 * non-background layer, then a lack of memory. Convert relies on those checks and hands the
 * settings to TLayerConverter for the layer held in the inherited FLayer.
 */
#include "commands/Velmira.Command.BackgroundToLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Converter.h"

// The colour is kept wrapped as a TEventsLayerColor value so that Properties can list it; Convert
// unwraps it again with ToLayerColor.
TBackgroundToLayerCommandParameter::TBackgroundToLayerCommandParameter(int32_t layerIndex, QString name,
                                                                       uint8_t opacity, TZTKBlendMode blendMode,
                                                                       TLayerColor color)
    : TLayerIndexParameter(layerIndex), Name(std::move(name)), Opacity(opacity), BlendMode(blendMode),
      Color(TEventsLayerColor::Create(color)) {}

// The active layer is looked up once, here, so a later change of the active layer does not move
// the target. The -1 given without a document is refused by CanExecute as InvalidParameter.
TBackgroundToLayerCommandParameter::TBackgroundToLayerCommandParameter(const std::shared_ptr<IDocument>& document,
                                                                       QString name, uint8_t opacity,
                                                                       TZTKBlendMode blendMode, TLayerColor color)
    : TBackgroundToLayerCommandParameter(ActiveLayerIndex(document), std::move(name), opacity, blendMode, color) {}

const TEventsPropertyList& TBackgroundToLayerCommandParameter::Properties() const {
  using P = TBackgroundToLayerCommandParameter;
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>(TLayerIndexParameter::Properties())
                                                    .UnicodeString("Name", &P::Name)
                                                    .Integer("Opacity", &P::Opacity)
                                                    .Enumeration("BlendMode", &P::BlendMode, 256)
                                                    .DynArray("Color", &P::Color);
  return properties;
}

TCanExecuteResult TBackgroundToLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                        const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TBackgroundToLayerCommandParameter>(parameter);
  if (!data || !values || !IsBlendMode(values->BlendMode) || !IsRecordableName(values->Name) || values->LayerIndex < 0)
    return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(data, values->LayerIndex);
  if (!layer || !Accepts(*layer)) return TCanExecuteResult::NotSupported;
  // Counts the layer's own width and height, at the pixel size of the format the document gives
  // for RGBA8 rather than that of the layer's present format.
  const int64_t estimate = BitmapBytes(layer->Pixel().Width(), layer->Pixel().Height(),
                                       BytesPerPixel(data->ToColorFormat(TZTKColorFormat::RGBA8)));
  if (!IsVirtualMemoryOk(*FCheck, estimate)) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TBackgroundToLayerCommand::Accepts(const TPixelLayer& layer) const { return layer.IsBackground(); }

void TBackgroundToLayerCommand::Convert(TDocumentData& document, const TLayerIndexParameter& parameter) {
  // The cast is unchecked: it holds because CanExecute refuses a parameter of another type.
  const auto& values = static_cast<const TBackgroundToLayerCommandParameter&>(parameter);
  TLayerConverter(document, FLayer->Index())
      .BackgroundToNormal(values.Name, values.Opacity, values.BlendMode,
                          TEventsLayerColor::ToLayerColor<TLayerColor>(values.Color));
}

void RegisterBackgroundToLayerCommand() {
  RegisterCommand<TBackgroundToLayerCommand, TBackgroundToLayerCommandParameter>(TCommandName::BackgroundToLayer);
}
