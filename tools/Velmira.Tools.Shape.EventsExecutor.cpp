/*
 * Plays a recorded shape back by turning its item into a render request and passing that to a
 * renderer. Unlike the drag, it calls Render directly, so the rendering call has returned before
 * Execute does.
 */
#include "tools/Velmira.Tools.Shape.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"
#include "tools/Velmira.Tools.Base.EventsExecution.h"
#include "tools/Velmira.Tools.Shape.Renderer.h"

#include <utility>

TShapeToolEventsExecutor::TShapeToolEventsExecutor(std::shared_ptr<IDocuments> documents,
                                                   std::shared_ptr<ICheck> check,
                                                   std::shared_ptr<IProgress> progress,
                                                   std::shared_ptr<ILocalization> localization,
                                                   std::shared_ptr<IMessenger> messenger,
                                                   std::shared_ptr<ICustomShapeLibrary> customShapes)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)),
      FCustomShapes(std::move(customShapes)) {}

bool TShapeToolEventsExecutor::Execute(const std::shared_ptr<TEventsItem>& item) {
  const auto* recorded = ItemToExecute<TShapeToolEventsExecutor, TShapeToolEventsItem>(item);
  if (!recorded)
    return false;
  // The target is whatever document is active at playback, as its ID is taken from there and not
  // from the item. A document without data ends the call before a renderer is built.
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  if (!document || !document->Data())
    return false;
  // Built anew for each item, so no renderer state passes from one replayed shape to the next.
  TShapeToolRenderer renderer(FDocuments, FCheck, FProgress, FLocalization, FMessenger, FCustomShapes);
  renderer.Render(document->ID(), recorded->Request());
  return true;
}

void RegisterShapeToolEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TShapeToolEventsExecutor>(QStringLiteral("TShapeToolEventsExecutor"));
}
