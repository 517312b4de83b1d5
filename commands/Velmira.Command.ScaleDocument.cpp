/*
 * Changes a document's pixel size by resampling, or just its resolution. CanExecute turns down
 * requests that change nothing or do not fit, with Estimate supplying the memory figure. Execute
 * hands RunInHistory two callbacks, one that records the present state and one that makes the
 * change. The Resample flag picks the branch in both: without it no pixels are scaled, so the
 * estimate is 0 and far less is recorded. Each entry point looks up the document data itself, so
 * Execute does not rely on what CanExecute stored.
 */
#include "commands/Velmira.Command.ScaleDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.Scaler.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.Guides.h"
#include "document/Core.History.Item.LayerArrangement.h"

namespace {

// Bytes of the bitmap scaled by the factors, in floating point: recorded sizes may be anything.
double ScaledBytes(const TZTKBitmap& bitmap, float sx, float sy) {
  // The leading double carries through the whole product, so large sides do not overflow an int. A
  // 4000 by 3000 bitmap at 4 bytes a pixel with both factors 2 gives 192,000,000.
  return double(bitmap.Width()) * sx * double(bitmap.Height()) * sy * bitmap.Bpp();
}

}  // namespace

void TScaleDocumentCommandParameter::SetDefaults() {
  // A parameter left at these values is refused, because CanExecute accepts no Dpi of 0.
  Width = Height = Dpi = 0;
  Resample = false;
  Quality = TBitmapScaleQuality::Linear;
}

const TEventsPropertyList& TScaleDocumentCommandParameter::Properties() const {
  using P = TScaleDocumentCommandParameter;
  // Built on first use and shared by all instances: it holds member pointers, not values, so one
  // list serves every object.
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Integer("Width", &P::Width)
                                                    .Integer("Height", &P::Height)
                                                    .Integer("Dpi", &P::Dpi)
                                                    .Boolean("Resample", &P::Resample)
                                                    .Enumeration("Quality", &P::Quality, 6);
  return properties;
}

TScaleDocumentCommand::TScaleDocumentCommand(std::shared_ptr<ILocalization> localization,
                                             std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TDocumentCommandBase(std::move(localization), std::move(check), std::move(progress)) {}

int64_t TScaleDocumentCommand::Estimate(const TDocumentData& document, const TScaleDocumentCommandParameter& values) {
  if (!values.Resample) return 0;
  // The factors come from the canvas and are applied to each layer's own size. Going from 2000 to
  // 3000 wide gives sx 1.5, so a layer 800 wide counts as 1200.
  const float sx = float(values.Width) / float(document.Width());
  const float sy = float(values.Height) / float(document.Height());
  double bytes = 0;
  const TLayerAccess& layers = document.Layer();
  for (int32_t i = 0; i < layers.Count(); ++i) {
    const TPixelLayer& layer = *layers.GetLayer(i);
    if (layer.Style() != TLayerStyle::Pixel) continue;
    bytes += ScaledBytes(layer.Pixel(), sx, sy);
    if (layer.HasImpasto()) bytes += ScaledBytes(layer.Impasto(), sx, sy);
  }
  for (int32_t i = 0; i < document.Selections().Count(); ++i)
    bytes += ScaledBytes(document.Selections().Get(i)->Mask(), sx, sy);
  // The live mask counts unscaled, since Execute records it as dropped when resampling.
  if (document.Selection().IsPresent()) bytes += double(BitmapBytes(document.Selection().Mask()));
  // The sum stays in double up to here, so adding up many large layers cannot wrap around.
  return EstimateBytes(bytes);
}

TCanExecuteResult TScaleDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                    const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TScaleDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return TCanExecuteResult::InvalidParameter;
  // With resampling just the size is compared: a new Dpi at the present size is refused here and
  // has to come with Resample off.
  if (values->Resample && values->Width == FDocumentData->Width() && values->Height == FDocumentData->Height())
    return TCanExecuteResult::InvalidParameter;
  if (!values->Resample && values->Dpi == FDocumentData->Dpi()) return TCanExecuteResult::InvalidParameter;
  // Quality is compared as a number because a replayed value need not be one of the enumerators;
  // Mitchell is the highest one accepted.
  if (values->Dpi <= 0 || uint8_t(values->Quality) > uint8_t(TBitmapScaleQuality::Mitchell))
    return TCanExecuteResult::InvalidParameter;
  // The estimate runs before FCheck has looked at Width and Height, so it has to cope with sizes
  // that the next check would refuse.
  if (!IsMemoryOk(Estimate(*FDocumentData, *values))) return TCanExecuteResult::OutOfMemory;
  if (!FCheck->IsSizeOk(values->Width, values->Height)) return TCanExecuteResult::SizeNotSupported;
  return TCanExecuteResult::Ok;
}

bool TScaleDocumentCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TScaleDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  const TDocumentData& data = *FDocumentData;
  const bool resample = values->Resample;
  // Reading the value back turns a resolution that the document did not take into a failed step.
  // Both branches of the change end with this.
  const auto setResolution = [this, dpi = values->Dpi] {
    FDocumentData->SetDpi(dpi);
    return FDocumentData->Dpi() == dpi;
  };
  return RunInHistory(
      QStringLiteral("Document size"),
      [&data, resample](THistoryItem& item) {
        PushDocumentSnapshot(item, data);
        // A new resolution alone keeps the live selection: recording its removal would drop it on redo.
        if (resample)
          PushSelectionDrop(item, data);
        else if (data.Selection().IsPresent())
          PushSelectionMask(item, data);
        item.ActiveLayer().Push(data);
        item.ActiveSelection().Push(&data);
        // A new resolution moves and rescales nothing, so the arrangement, layers, saved
        // selections and guides need no copies for undo.
        if (!resample) return;
        item.LayerArrangement().Push(data);
        PushLayers(item, data, TLayerRecords::All);
        PushSavedSelections(item, data, true);
        item.GuideData().Push(&data);
      },
      [&] {
        if (!resample) return setResolution();
        TDocumentDataScaler scaler(*FDocumentData);
        BindProgress(scaler);
        // The resolution is set after the pixels, and the short circuit leaves it alone when
        // scaling reports failure.
        return scaler.Scale(values->Width, values->Height, values->Quality) && setResolution();
      });
}

void TScaleDocumentCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterScaleDocumentCommand() {
  RegisterCommand<TScaleDocumentCommand, TScaleDocumentCommandParameter>(TCommandName::ScaleDocument);
}
