/*
 * Tells the types registry how to build each recording service. The loader and saver are
 * registered by type alone, while the player and the command executor have factory functions that
 * pick their constructor arguments. Both executors stand under IEventsExecutor and are told apart
 * by the name given at registration.
 */
#include "files/recording/Velmira.Events.Registration.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.FilterSettingsCheck.h"
#include "files/recording/Velmira.Command.EventsExecutor.h"
#include "files/recording/Velmira.Events.Loader.h"
#include "files/recording/Velmira.Events.Player.h"
#include "files/recording/Velmira.Events.Saver.h"
#include "files/recording/Velmira.Presets.EventsExecutor.h"

void RegisterRecordingTypes() {
  TTypesRegistry::Add<IEventsLoader, TEventsLoader>().AsSingleton();
  TTypesRegistry::Add<IEventsSaver, TEventsSaver>().AsSingleton();
  // The cast to IEventsPlayer comes before the type is erased: a shared_ptr<void> keeps only an
  // address, and whoever casts it back to the interface needs the address of that base.
  TTypesRegistry::Add(typeid(IEventsPlayer), typeid(TEventsPlayer), {}, [](TContainer& container) {
    return std::shared_ptr<void>(
        std::static_pointer_cast<IEventsPlayer>(std::make_shared<TEventsPlayer>(container, container.Resolve<IMessenger>())));
  }).AsSingleton();
  // Recorded filter runs are refused where no plug-in host can vouch for their data.
  TTypesRegistry::Add(typeid(IEventsExecutor), typeid(TCommandEventsExecutor), QStringLiteral("TCommandEventsExecutor"),
                      [](TContainer& container) {
                        // Stays empty when no IFilterSettingsCheck is registered; otherwise the
                        // lambda holds the resolved service for as long as the executor keeps the
                        // check.
                        TEventsFilterCheck check;
                        if (container.HasService<IFilterSettingsCheck>())
                          check = [settings = container.Resolve<IFilterSettingsCheck>()](const QByteArray& name,
                                                                                         int64_t size) {
                            return settings->Accepts(name, size);
                          };
                        return std::shared_ptr<void>(
                            std::static_pointer_cast<IEventsExecutor>(std::make_shared<TCommandEventsExecutor>(
                                container.Resolve<ICommandFactory>(), container.Resolve<IDialogs>(), std::move(check))));
                      });
  TTypesRegistry::Add<IEventsExecutor, TPresetEventsExecutor>(QStringLiteral("TPresetEventsExecutor"));
}
