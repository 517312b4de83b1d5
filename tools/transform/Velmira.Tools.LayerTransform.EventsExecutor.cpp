/*
 * Turns a recorded transform item back into a call of TLayerTransformToolApply. CanExecute tells
 * by dynamic type whether an item belongs here; Execute then resolves the active document and the
 * item's layer index, and returns false before updating anything when either fails. The apply runs
 * between two updates of the layer's former area, Invalidate before and Rebuild after, both sent
 * through TMainThread::Synchronize. The shared services are kept as members because each run
 * builds a new apply from them.
 */
#include "tools/transform/Velmira.Tools.LayerTransform.EventsExecutor.h"

#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "tools/Velmira.Tools.Base.EventsExecution.h"
#include "tools/transform/Velmira.Tools.LayerTransform.EventsItem.h"

#include <utility>

TLayerTransformToolEventsExecutor::TLayerTransformToolEventsExecutor(std::shared_ptr<IDocuments> documents,
                                                                     std::shared_ptr<ICheck> check,
                                                                     std::shared_ptr<IProgress> progress,
                                                                     std::shared_ptr<ILocalization> localization,
                                                                     std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)) {}

bool TLayerTransformToolEventsExecutor::CanExecute(TEventsItem& item) {
  return dynamic_cast<TLayerTransformToolEventsItem*>(&item) != nullptr;
}

bool TLayerTransformToolEventsExecutor::Execute(const std::shared_ptr<TEventsItem>& item) {
  const auto* transform = ItemToExecute<TLayerTransformToolEventsExecutor, TLayerTransformToolEventsItem>(item);
  if (!transform)
    return false;
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data)
    return false;
  // The index was recorded earlier and may not fit the document active now; the -1 that
  // SetDefaults leaves in an item fails here too.
  const int32_t index = transform->LayerIndex();
  const TPixelLayer* layer = index >= 0 && index < data->Layer().Count() ? data->Layer().GetLayer(index) : nullptr;
  if (!layer)
    return false;
  // Copied before the apply, which may move and resize the layer, so that both updates cover the
  // place it had at the start.
  const TRect oldBounds = layer->Bounds();
  TMainThread::Synchronize([&] { document->Update(oldBounds, TDocumentUpdateOption::Invalidate); });
  // The order is position, scaling, pivot, skew, angle, unlike the item's constructor; four of
  // them share one type, so the compiler would not notice a swap.
  const TTransformValues values{transform->Position(), transform->Scaling(), transform->Pivot(), transform->Skew(),
                                transform->Angle()};
  TLayerTransformToolApply(FDocuments, FCheck, FLocalization, FProgress, FMessenger)
      .Transform(document->ID(), index, values, transform->Bounds(), transform->Quality());
  TMainThread::Synchronize([&] { document->Update(oldBounds, TDocumentUpdateOption::Rebuild); });
  return true;
}

void RegisterLayerTransformToolEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TLayerTransformToolEventsExecutor>(
      QStringLiteral("TLayerTransformToolEventsExecutor"));
}
