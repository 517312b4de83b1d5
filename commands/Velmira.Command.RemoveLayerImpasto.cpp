/*
 * Deletes the impasto of one layer, merging its lighting into the colours first if asked.
 * CanExecute and Execute each look the layer up by index, so Execute does not depend on an earlier
 * check. Execute records the layer's state, lets TLayerImpastoRemover do the work while its steps
 * go to the progress display, and marks the document as modified at the end.
 */
#include "commands/Velmira.Command.RemoveLayerImpasto.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "document/Core.Layer.ImpastoRemover.h"

namespace {
// Shown as it is: the progress text is not translated.
const QString ClearImpasto = QStringLiteral("Clear impasto");
}  // namespace

// The active index is fixed here, when the parameter is made; activating another layer later does
// not change which layer is treated.
TRemoveLayerImpastoCommandParameter::TRemoveLayerImpastoCommandParameter(const std::shared_ptr<IDocument>& document,
                                                                         bool merge)
    : LayerIndex(ActiveLayerIndex(document)), Merge(document && merge) {}

const TEventsPropertyList& TRemoveLayerImpastoCommandParameter::Properties() const {
  using P = TRemoveLayerImpastoCommandParameter;
  // Built at the first call and shared by all instances, which works because it holds pointers to
  // members, not values.
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>().Integer("LayerIndex", &P::LayerIndex).Boolean("Merge", &P::Merge);
  return properties;
}

TRemoveLayerImpastoCommand::TRemoveLayerImpastoCommand(std::shared_ptr<ILocalization> localization,
                                                       std::shared_ptr<ICheck> check,
                                                       std::shared_ptr<IProgress> progress)
    : FLocalization(std::move(localization)), FCheck(std::move(check)), FProgress(std::move(progress)) {}

TCanExecuteResult TRemoveLayerImpastoCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                         const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TRemoveLayerImpastoCommandParameter>(parameter);
  if (!data || !values || values->LayerIndex < 0) return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(data, values->LayerIndex);
  if (!layer || !layer->HasImpasto()) return TCanExecuteResult::NotSupported;
  // Asks for room for one copy of the layer's pixel bitmap, whether or not the lighting is merged.
  if (!IsVirtualMemoryOk(*FCheck, BitmapBytes(layer->Pixel()))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TRemoveLayerImpastoCommand::Execute(const std::shared_ptr<IDocument>& document,
                                         const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TRemoveLayerImpastoCommandParameter>(parameter);
  // The order of the tests matters: values is checked before its index is read, and FLayer is
  // assigned and checked before it is asked for impasto.
  if (!values || !(FLayer = LayerAt(data, values->LayerIndex)) || !FLayer->HasImpasto()) return false;
  {
    TCommandHistoryEntry entry(*data, *FLocalization, ClearImpasto);
    // Everything is pushed before the remover runs, as undo needs the state from before. The pixel
    // data is included because a merge changes the colours too.
    if (THistoryItem* item = entry.Item()) {
      item->ActiveLayer().Push(*data);
      item->LayerProperties().Push(FLayer);
      item->PixelLayerData().Push(FLayer);
      if (FLayer->Style() == TLayerStyle::Text) item->TextLayerData().Push(FLayer);
    }
    // Declared after the entry, so it is destroyed first: the progress display ends before the
    // history entry closes.
    TCommandProgress progress(*FProgress, ClearImpasto, 0);
    TLayerImpastoRemover remover(*data, values->LayerIndex);
    // The number of steps is known only to the remover, so the display starts with 0 and is shown
    // again with the real count. Both callbacks must be set before RemoveImpasto, which does the
    // work they report on.
    remover.OnInitProgress = [this](int32_t steps) { FProgress->Show(ClearImpasto, steps); };
    remover.OnUpdateProgress = [this](int32_t step) { FProgress->Update(step); };
    remover.RemoveImpasto(values->Merge);
  }
  data->SetModified(true);
  return true;
}

void TRemoveLayerImpastoCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterRemoveLayerImpastoCommand() {
  RegisterCommand<TRemoveLayerImpastoCommand, TRemoveLayerImpastoCommandParameter>(TCommandName::RemoveLayerImpasto);
}
