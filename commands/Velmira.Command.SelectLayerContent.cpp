/*
 * Makes the live selection from the transparency of one layer, replacing a selection that exists.
 * CanExecute checks the layer and the memory for a new mask; Execute lets TSelectionSelector build
 * it. The history entry is made before or after that call, depending on whether there was a
 * selection, and a run makes one entry at most. Update then has the validator look at the outcome.
 */
#include "commands/Velmira.Command.SelectLayerContent.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.Selection.Selector.h"

TSelectLayerContentCommandParameter::TSelectLayerContentCommandParameter(int32_t layerIndex) : LayerIndex(layerIndex) {}

// Stores the index the layer has now; the layer itself is not kept, so it need not outlive the
// parameter.
TSelectLayerContentCommandParameter::TSelectLayerContentCommandParameter(const TPixelLayer& layer)
    : LayerIndex(layer.Index()) {}

const TEventsPropertyList& TSelectLayerContentCommandParameter::Properties() const {
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<TSelectLayerContentCommandParameter>().Integer(
          "LayerIndex", &TSelectLayerContentCommandParameter::LayerIndex);
  return properties;
}

TSelectLayerContentCommand::TSelectLayerContentCommand(std::shared_ptr<ILocalization> localization,
                                                       std::shared_ptr<ICheck> check,
                                                       std::shared_ptr<IProgress> progress,
                                                       std::shared_ptr<ISelectionValidator> selectionValidator)
    : TSelectionCommandBase(std::move(localization), std::move(check), std::move(progress),
                            std::move(selectionValidator)) {}

TCanExecuteResult TSelectLayerContentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                         const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TSelectLayerContentCommandParameter>(parameter);
  if (!FDocumentData || !values) return TCanExecuteResult::InvalidParameter;
  // The index is looked up anew in Execute's selector call, so no layer pointer is held between
  // the two methods.
  const TPixelLayer* layer = FDocumentData->Layer().GetLayer(values->LayerIndex);
  if (!layer) return TCanExecuteResult::InvalidParameter;
  // Other styles pass and are judged by their pixel bitmap below.
  if (layer->IsBackground() || layer->Style() == TLayerStyle::Group) return TCanExecuteResult::NotSupported;
  // The mask has one channel, with two bytes a pixel for RGB16 and one otherwise. It is estimated
  // at the layer's size: 1000 by 800 gives 1,600,000 or 800,000 bytes.
  const int32_t bytes = layer->Pixel().ColorMode() == TZTKColorMode::RGB16 ? 2 : 1;
  if (!IsVirtualMemoryOk(*FCheck, BitmapBytes(layer->Pixel().Width(), layer->Pixel().Height(), bytes)))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TSelectLayerContentCommand::Execute(const std::shared_ptr<IDocument>& document,
                                         const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TSelectLayerContentCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  const QString caption = QStringLiteral("Select layer content");
  // Has to be read before SelectAlpha, which creates a selection where there was none; asking
  // afterwards would pick the wrong kind of entry.
  const bool hadSelection = FDocumentData->Selection().IsPresent();
  if (hadSelection) {
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, caption);
    if (THistoryItem* item = entry.Item()) item->SelectionData().Push(*FDocumentData);
  }
  // On failure without an earlier selection the method leaves before an entry exists, so the
  // history gains no step for a selection that was not made.
  if (!TSelectionSelector(*FDocumentData).SelectAlpha(values->LayerIndex)) return false;
  if (!hadSelection) {
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, caption);
    if (THistoryItem* item = entry.Item()) PushSelectionCreation(*item, *FDocumentData);
  }
  FDocumentData->SetModified(true);
  return true;
}

// A fully transparent layer gives a mask with nothing selected, which is the case the validator is
// here for.
void TSelectLayerContentCommand::Update(std::shared_ptr<IDocument>& document) {
  ValidateSelection(document);
}

void RegisterSelectLayerContentCommand() {
  RegisterCommand<TSelectLayerContentCommand, TSelectLayerContentCommandParameter>(TCommandName::SelectLayerContent);
}
