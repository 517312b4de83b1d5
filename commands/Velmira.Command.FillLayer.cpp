/*
 * Fills a layer, or the selected part of it, with one colour or a gradient, and defines the
 * parameter that records such a fill. Colours and the gradient's ID are kept as event byte arrays
 * and turned back into values only when the command runs. CanExecute checks kind, layer, gradient
 * and memory in that order; Execute looks the gradient up again and gives RunOnLayer two
 * callbacks, one that saves the old state and one that fills.
 */
#include "commands/Velmira.Command.FillLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.Layer.Filler.h"
#include "files/events/Core.Events.Types.h"

#include <algorithm>
#include <cmath>

// The constructor the two others delegate to, so the conversion into the recorded form happens in
// one place.
TFillLayerCommandParameter::TFillLayerCommandParameter(int32_t layerIndex, TFillLayerKind kind, TColorRGB8 color1,
                                                       TColorRGB8 color2, const QUuid& gradient, uint8_t opacity,
                                                       bool preserveOpacity, bool impasto)
    : LayerIndex(layerIndex),
      Kind(kind),
      Color1(TEventsColorRGB8::Create(color1)),
      Color2(TEventsColorRGB8::Create(color2)),
      Gradient(TEventsGUID::Create(gradient)),
      Opacity(opacity),
      PreserveOpacity(preserveOpacity),
      Impasto(impasto) {}

// A plain colour fill. The second colour and the gradient are unused for this kind, but still get
// definite values, black and the null ID, so that the recorded item is complete.
TFillLayerCommandParameter::TFillLayerCommandParameter(const TPixelLayer& layer, TColorRGB8 color, uint8_t opacity,
                                                       bool preserveOpacity, bool impasto)
    : TFillLayerCommandParameter(layer.Index(), TFillLayerKind::Color, color, TColorRGB8{0, 0, 0}, QUuid(), opacity,
                                 preserveOpacity, impasto) {}

// A gradient fill: the start colour is recorded as Color1 and the stop colour as Color2.
TFillLayerCommandParameter::TFillLayerCommandParameter(const TPixelLayer& layer, const QUuid& gradient,
                                                       TColorRGB8 startColor, TColorRGB8 stopColor, uint8_t opacity,
                                                       bool preserveOpacity, bool impasto)
    : TFillLayerCommandParameter(layer.Index(), TFillLayerKind::Gradient, startColor, stopColor, gradient, opacity,
                                 preserveOpacity, impasto) {}

// Yields black in the recorded form, the same bytes the constructors produce for it.
QByteArray TFillLayerCommandParameter::BlackColor() { return TEventsColorRGB8::Create(TColorRGB8{0, 0, 0}); }
QByteArray TFillLayerCommandParameter::EmptyGradient() { return TEventsGUID::Create(QUuid()); }

const TEventsPropertyList& TFillLayerCommandParameter::Properties() const {
  using P = TFillLayerCommandParameter;
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Integer("LayerIndex", &P::LayerIndex)
                                                    .Enumeration("Kind", &P::Kind, 2)
                                                    .DynArray("Color1", &P::Color1)
                                                    .DynArray("Color2", &P::Color2)
                                                    .GUID("Gradient", &P::Gradient)
                                                    .Integer("Opacity", &P::Opacity)
                                                    .Boolean("PreserveOpacity", &P::PreserveOpacity)
                                                    .Boolean("Impasto", &P::Impasto);
  return properties;
}

TFillLayerCommand::TFillLayerCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check,
                                     std::shared_ptr<IProgress> progress, std::shared_ptr<IPaintPresets> presets)
    : TLayerContentCommandBase(std::move(localization), std::move(check), std::move(progress)),
      FPresets(std::move(presets)) {}

// Turns a percentage into the filler's 0 to 255 scale. Values above 100 are capped first, since
// 101 * 2.55 would already exceed a byte. 20 gives 51, 1 gives 3 (from 2.55) and 100 gives 255.
uint8_t TFillLayerCommand::FillerOpacity(uint8_t percent) {
  // 2.55 is not exact in binary: 50 % lies just below 127.5 and gives 127.
  return static_cast<uint8_t>(std::nearbyint(std::min<int>(percent, 100) * 2.55));
}

TCanExecuteResult TFillLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TFillLayerCommandParameter>(parameter);
  // The kind is compared as a number because an enum variable can hold a value outside its list.
  if (!DocumentDataOf(document) || !values || uint8_t(values->Kind) > uint8_t(TFillLayerKind::Gradient))
    return TCanExecuteResult::InvalidParameter;
  // Must pass before the memory estimate below, which reads FDocumentData and FLayer without
  // testing them for null.
  if (const TCanExecuteResult layer = CheckLayer(document, values->LayerIndex); layer != TCanExecuteResult::Ok)
    return layer;
  // Only the ID is recorded, not the gradient itself, so a recorded fill can run only while the
  // library still holds that gradient.
  if (values->Kind == TFillLayerKind::Gradient && !RecordedGradient(*FPresets, values->Gradient))
    return TCanExecuteResult::InvalidParameter;
  // Counts the affected area once in the layer's pixel format and, for an impasto fill, once more
  // in the impasto format, because that data changes too.
  int64_t required = SelectedAreaBytes(*FDocumentData, *FLayer, BytesPerPixel(FLayer->Pixel().ColorFormat()));
  if (values->Impasto)
    required += SelectedAreaBytes(*FDocumentData, *FLayer, BytesPerPixel(FLayer->GetImpastoFormat()));
  if (!IsMemoryOk(required)) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TFillLayerCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TFillLayerCommandParameter>(parameter);
  if (!values) return false;
  // Read before the change: the library may lose the gradient meanwhile, which then fails here
  // rather than half-way.
  std::optional<TGradientData> gradient;
  if (values->Kind == TFillLayerKind::Gradient) {
    gradient = RecordedGradient(*FPresets, values->Gradient);
    if (!gradient) return false;
  }
  return RunOnLayer(
      document, values->LayerIndex, QStringLiteral("Fill"),
      [this](THistoryItem& item, const TPixelLayer& layer) {
        // Both pushes belong in this first callback: they have to capture the active layer and the
        // pixels before the fill overwrites them.
        item.ActiveLayer().Push(*FDocumentData);
        item.PixelLayerData().Push(&layer);
      },
      [&](TPixelLayer& layer) {
        // Colour is filled in either case; impasto and the protection of existing alpha are added
        // on request. The callback reads values and gradient by reference, so it may only run
        // while Execute is still active.
        TLayerFillerOptions options{TLayerFillerOption::Pixel};
        if (values->Impasto) options.Include(TLayerFillerOption::Impasto);
        if (values->PreserveOpacity) options.Include(TLayerFillerOption::PreserveAlpha);
        TLayerFiller filler(*FDocumentData, layer.Index());
        filler.OnProgress() = ProgressEvent();
        const uint8_t opacity = FillerOpacity(values->Opacity);
        // The optional is set exactly when the kind is Gradient, so it stands in for a second test
        // of the kind. Color2 matters only on this path.
        if (gradient)
          filler.Fill(*gradient, RecordedColor16(values->Color1), RecordedColor16(values->Color2), opacity, options);
        else
          filler.Fill(RecordedColor16(values->Color1), opacity, options);
      });
}

// Deliberately does nothing: the fill changes the given document in place, so the caller's pointer
// stays as it is.
void TFillLayerCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterFillLayerCommand() {
  RegisterCommand<TFillLayerCommand, TFillLayerCommandParameter>(TCommandName::FillLayer);
}
