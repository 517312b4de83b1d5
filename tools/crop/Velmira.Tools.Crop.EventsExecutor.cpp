#include "tools/crop/Velmira.Tools.Crop.EventsExecutor.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.TypeName.h"
#include "files/events/Core.Events.Factory.h"
#include "tools/crop/Velmira.Tools.Crop.EventsItem.h"

#include <utility>

TCropToolEventsExecutor::TCropToolEventsExecutor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                                 std::shared_ptr<IProgress> progress,
                                                 std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)) {}

bool TCropToolEventsExecutor::CanExecute(TEventsItem& item) {
  return dynamic_cast<TCropToolEventsItem*>(&item) != nullptr;
}

bool TCropToolEventsExecutor::Execute(const std::shared_ptr<TEventsItem>& item) {
  const QString className = item ? TypeName(typeid(*item)) : QStringLiteral("nil");
  const auto* crop = dynamic_cast<const TCropToolEventsItem*>(item.get());
  if (!crop || !IsEventsItemRegistered(typeid(*item))) {
    TLog<TCropToolEventsExecutor>::Warning("Unknown events item %s", className);
    return false;
  }
  TLog<TCropToolEventsExecutor>::Info("Executing events item %s", className);
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  if (!document || !document->Data())
    return false;
  TCropToolCrop(FDocuments, FCheck, FProgress, FLocalization, FMessenger)
      .Crop(document->ID(), crop->Bounds(), crop->FillColor());
  return true;
}

void RegisterCropToolEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TCropToolEventsExecutor>(QStringLiteral("TCropToolEventsExecutor"));
}
