/*
 * Converts a document between 8 and 16 bits per channel as one undo step. CanExecute refuses other
 * modes, the mode the document already has, and a conversion whose estimated result does not fit
 * in memory. Execute gives RunInHistory two callbacks, one that records the old state and one that
 * runs the converter. It does not repeat the mode checks, so CanExecute has to come first.
 */
#include "commands/Velmira.Command.ConvertDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.Converter.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.ColorMode.h"
#include "document/Core.History.Item.LayerArrangement.h"

namespace {

// The size of the bitmap after conversion: its sides stay and only the format changes. A 1000 x
// 1000 bitmap that goes from RGBA8 to RGBA16 counts 8,000,000 bytes, not the 4,000,000 it holds
// now.
int64_t ConvertedBytes(const TZTKBitmap& bitmap, TZTKColorMode mode) {
  return BitmapBytes(bitmap.Width(), bitmap.Height(),
                     BytesPerPixel(TZTKDocument::AdjustColorFormat(mode, bitmap.ColorFormat())));
}

}  // namespace

const TEventsPropertyList& TConvertDocumentCommandParameter::Properties() const {
  static const TEventsPropertyList properties = TEventsPropertiesOf<TConvertDocumentCommandParameter>().Enumeration(
      "Mode", &TConvertDocumentCommandParameter::Mode, 3);
  return properties;
}

TConvertDocumentCommand::TConvertDocumentCommand(std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TDocumentCommandBase(std::move(localization), std::move(check), std::move(progress)) {}

// Adds up the converted sizes of the layers' pixels, their impasto where present, and the masks of
// the saved selections. What the bitmaps take now is not subtracted.
int64_t TConvertDocumentCommand::Estimate(const TDocumentData& document, TZTKColorMode mode) {
  int64_t bytes = 0;
  const TLayerAccess& layers = document.Layer();
  for (int32_t i = 0; i < layers.Count(); ++i) {
    const TPixelLayer& layer = *layers.GetLayer(i);
    // Groups are left out of the sum, impasto included.
    if (layer.Style() == TLayerStyle::Group) continue;
    bytes += ConvertedBytes(layer.Pixel(), mode);
    if (layer.HasImpasto()) bytes += ConvertedBytes(layer.Impasto(), mode);
  }
  for (int32_t i = 0; i < document.Selections().Count(); ++i)
    bytes += ConvertedBytes(document.Selections().Get(i)->Mask(), mode);
  return bytes;
}

TCanExecuteResult TConvertDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                      const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TConvertDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return TCanExecuteResult::InvalidParameter;
  // Tested before the estimate, so that only these two modes are ever used to work out a format.
  if (values->Mode != TZTKColorMode::RGB8 && values->Mode != TZTKColorMode::RGB16)
    return TCanExecuteResult::InvalidParameter;
  if (values->Mode == FDocumentData->Mode()) return TCanExecuteResult::NotSupported;
  if (!IsMemoryOk(Estimate(*FDocumentData, values->Mode))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TConvertDocumentCommand::Execute(const std::shared_ptr<IDocument>& document,
                                      const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TConvertDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  const TDocumentData& data = *FDocumentData;
  return RunInHistory(
      QStringLiteral("Document mode"),
      [&data](THistoryItem& item) {
        // These records hold the state before the conversion, so they must be pushed before the
        // converter touches the document. They cover layers and saved selections, which the
        // converter's estimate counts too, as well as the mode and what is active.
        PushDocumentSnapshot(item, data);
        item.ColorMode().Push(data);
        item.ActiveLayer().Push(data);
        item.ActiveSelection().Push(&data);
        PushSelectionDrop(item, data);
        item.LayerArrangement().Push(data);
        PushLayers(item, data, TLayerRecords::Content);
        PushSavedSelections(item, data, true);
      },
      [&] {
        TDocumentDataConverter converter(*FDocumentData);
        // Bound before Convert starts, since progress can only be reported while it runs.
        BindProgress(converter);
        // The converter's result becomes the outcome of the whole command.
        return converter.Convert(values->Mode);
      });
}

void TConvertDocumentCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterConvertDocumentCommand() {
  RegisterCommand<TConvertDocumentCommand, TConvertDocumentCommandParameter>(TCommandName::ConvertDocument);
}
