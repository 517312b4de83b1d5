/*
 * Replays crops through the same TCropToolCrop that the edit handler uses, but directly, without
 * overlay, validity check or command factory. The recorded item supplies rectangle and colour,
 * while the target is whichever document is active at that moment.
 */
#include "tools/crop/Velmira.Tools.Crop.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"
#include "tools/Velmira.Tools.Base.EventsExecution.h"
#include "tools/crop/Velmira.Tools.Crop.EventsItem.h"

#include <utility>

TCropToolEventsExecutor::TCropToolEventsExecutor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                                 std::shared_ptr<IProgress> progress,
                                                 std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)) {}

bool TCropToolEventsExecutor::CanExecute(TEventsItem& item) {
  // Goes by the dynamic type, so a class derived from the item is accepted too.
  return dynamic_cast<TCropToolEventsItem*>(&item) != nullptr;
}

bool TCropToolEventsExecutor::Execute(const std::shared_ptr<TEventsItem>& item) {
  const auto* crop = ItemToExecute<TCropToolEventsExecutor, TCropToolEventsItem>(item);
  if (!crop)
    return false;
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  if (!document || !document->Data())
    return false;
  // A crop object is made for each item and dropped after the call; its result is not looked at.
  TCropToolCrop(FDocuments, FCheck, FProgress, FLocalization, FMessenger)
      .Crop(document->ID(), crop->Bounds(), crop->FillColor());
  return true;
}

void RegisterCropToolEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TCropToolEventsExecutor>(QStringLiteral("TCropToolEventsExecutor"));
}
