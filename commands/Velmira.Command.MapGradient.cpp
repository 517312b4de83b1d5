/*
 * Maps a layer's colours through a gradient that the parameter names by identifier rather than
 * carrying its data. The parameter turns the identifier and both colours into byte arrays, the
 * form its property list binds. CanExecute checks the layer, the gradient and the memory, in that
 * order. Execute resolves the gradient again and hands RunOnLayer two callbacks, one that fills
 * the undo item and one that rewrites the layer.
 */
#include "commands/Velmira.Command.MapGradient.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Gradient.Mapper.h"
#include "files/events/Core.Events.Types.h"

TMapGradientCommandParameter::TMapGradientCommandParameter(int32_t layerIndex, const QUuid& gradient,
                                                           TColorRGB8 startColor, TColorRGB8 stopColor)
    : LayerIndex(layerIndex),
      Gradient(TEventsGUID::Create(gradient)),
      StartColor(TEventsColorRGB8::Create(startColor)),
      StopColor(TEventsColorRGB8::Create(stopColor)) {}

// Keeps only the layer's index, not the layer, so the parameter stays usable after the layer
// object is gone, but names another layer if the order changes.
TMapGradientCommandParameter::TMapGradientCommandParameter(const TPixelLayer& layer, const QUuid& gradient,
                                                           TColorRGB8 startColor, TColorRGB8 stopColor)
    : TMapGradientCommandParameter(layer.Index(), gradient, startColor, stopColor) {}

const TEventsPropertyList& TMapGradientCommandParameter::Properties() const {
  using P = TMapGradientCommandParameter;
  // Built once, on the first call, and shared by all instances; this works because the list holds
  // pointers to members, not to one object's fields.
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Integer("LayerIndex", &P::LayerIndex)
                                                    .GUID("Gradient", &P::Gradient)
                                                    .DynArray("StartColor", &P::StartColor)
                                                    .DynArray("StopColor", &P::StopColor);
  return properties;
}

// The base takes the check before the progress, while this constructor receives them in the order
// of Inject, with the presets between.
TMapGradientCommand::TMapGradientCommand(std::shared_ptr<ILocalization> localization,
                                         std::shared_ptr<IProgress> progress, std::shared_ptr<IPaintPresets> presets,
                                         std::shared_ptr<ICheck> check)
    : TLayerContentCommandBase(std::move(localization), std::move(check), std::move(progress)),
      FPresets(std::move(presets)) {}

TCanExecuteResult TMapGradientCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                  const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TMapGradientCommandParameter>(parameter);
  if (!DocumentDataOf(document) || !values) return TCanExecuteResult::InvalidParameter;
  // The base's answer is passed on unchanged, so the caller can tell a missing layer from one of
  // the wrong type.
  if (const TCanExecuteResult layer = CheckLayer(document, values->LayerIndex); layer != TCanExecuteResult::Ok)
    return layer;
  if (!RecordedGradient(*FPresets, values->Gradient)) return TCanExecuteResult::InvalidParameter;
  // The size per pixel is that of RGBA8 after translation to the document's own colour format, so
  // the estimate follows the document rather than a fixed four bytes.
  if (!IsSelectedAreaMemoryOk(BytesPerPixel(FDocumentData->ToColorFormat(TZTKColorFormat::RGBA8))))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TMapGradientCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TMapGradientCommandParameter>(parameter);
  if (!values) return false;
  // Looked up afresh, as CanExecute keeps no result. The gradient is held by value here, so the
  // second callback below can refer to it throughout the run.
  const std::optional<TGradientData> gradient = RecordedGradient(*FPresets, values->Gradient);
  if (!gradient) return false;
  return RunOnLayer(
      document, values->LayerIndex, QStringLiteral("Map gradient"),
      [this](THistoryItem& item, const TPixelLayer& layer) { PushLayerRewrite(item, *FDocumentData, layer); },
      [&](TPixelLayer& layer) {
        // The mapper is given the layer's index, not the pointer, and needs its progress handler
        // before Map starts.
        TGradientMapper mapper(*FDocumentData, layer.Index());
        mapper.OnProgress() = ProgressEvent();
        mapper.Map(*gradient, RecordedColor16(values->StartColor), RecordedColor16(values->StopColor));
      });
}

void TMapGradientCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterMapGradientCommand() {
  RegisterCommand<TMapGradientCommand, TMapGradientCommandParameter>(TCommandName::MapGradient);
}
