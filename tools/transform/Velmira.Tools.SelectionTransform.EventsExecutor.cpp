/*
 * Feeds a recorded selection transformation back through the same apply the tool uses, so playback
 * meets the same checks. Execute narrows the item to its class, takes the active document and
 * passes the recorded values on.
 */
#include "tools/transform/Velmira.Tools.SelectionTransform.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.EventsExecution.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.EventsItem.h"

#include <utility>

TSelectionTransformToolEventsExecutor::TSelectionTransformToolEventsExecutor(
    std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
    std::shared_ptr<ILocalization> localization, std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)) {}

bool TSelectionTransformToolEventsExecutor::CanExecute(TEventsItem& item) {
  return dynamic_cast<TSelectionTransformToolEventsItem*>(&item) != nullptr;
}

bool TSelectionTransformToolEventsExecutor::Execute(const std::shared_ptr<TEventsItem>& item) {
  const auto* transform =
      ItemToExecute<TSelectionTransformToolEventsExecutor, TSelectionTransformToolEventsItem>(item);
  if (!transform)
    return false;
  // The item names no document, so the one active at playback is transformed.
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  if (!document || !document->Data())
    return false;
  // The order here is position, scaling, pivot, skew, unlike the item's constructor, which starts
  // with skew and ends its points with position. All four share one type, so a swap would compile
  // unnoticed.
  const TTransformValues values{transform->Position(), transform->Scaling(), transform->Pivot(), transform->Skew(),
                                transform->Angle()};
  // A temporary is enough, as the apply holds nothing but the shared services.
  TSelectionTransformToolApply(FDocuments, FCheck, FLocalization, FProgress, FMessenger)
      .Transform(document->ID(), values, transform->Bounds(), transform->Quality());
  return true;
}

void RegisterSelectionTransformToolEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TSelectionTransformToolEventsExecutor>(
      QStringLiteral("TSelectionTransformToolEventsExecutor"));
}
