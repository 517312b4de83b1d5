#include "tools/selection/Velmira.Tools.Selection.Create.EventsExecutor.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.TypeName.h"
#include "files/events/Core.Events.Factory.h"
#include "tools/selection/Velmira.Tools.Selection.Create.EventsItem.h"

#include <utility>

TSelectionToolCreateEventsExecutor::TSelectionToolCreateEventsExecutor(std::shared_ptr<IDocuments> documents,
                                                                       std::shared_ptr<ICheck> check,
                                                                       std::shared_ptr<IProgress> progress,
                                                                       std::shared_ptr<ILocalization> localization,
                                                                       std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)) {}

bool TSelectionToolCreateEventsExecutor::CanExecute(TEventsItem& item) {
  return dynamic_cast<TSelectionToolCreateEventsItem*>(&item) != nullptr;
}

bool TSelectionToolCreateEventsExecutor::Execute(const std::shared_ptr<TEventsItem>& item) {
  const QString className = item ? TypeName(typeid(*item)) : QStringLiteral("nil");
  const auto* shape = dynamic_cast<const TSelectionToolCreateEventsItem*>(item.get());
  if (!shape || !IsEventsItemRegistered(typeid(*item))) {
    TLog<TSelectionToolCreateEventsExecutor>::Warning("Unknown events item %s", className);
    return false;
  }
  TLog<TSelectionToolCreateEventsExecutor>::Info("Executing events item %s", className);
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  if (!document || !document->Data())
    return false;
  TSelectionToolCreate creator(FDocuments, FCheck, FProgress, FLocalization, FMessenger);
  creator.Select(document->ID(), shape->Pos(), shape->Size(), shape->Shape(), shape->Mode(), shape->Feather(),
                 shape->AntiAlias());
  return true;
}

void RegisterSelectionToolCreateEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TSelectionToolCreateEventsExecutor>(
      QStringLiteral("TSelectionToolCreateEventsExecutor"));
}
