/*
 * Opens the preset manager window through a stored maker and runner, and registers this access
 * with the types registry. The two empty callbacks given to RunForm mean that nothing is prepared
 * or read back here.
 */
#include "ui/presetmanager/PresetManagerFormUnit.Export.h"

#include "core/Core.TypesRegistry.h"

TPresetManagerFormAccess::TPresetManagerFormAccess(TMake make, TFormRunner<TPresetManagerForm> run)
    : FMake(std::move(make)), FRun(std::move(run)) {}

void TPresetManagerFormAccess::Show() {
  TLog<TPresetManagerFormAccess>::Info("Showing");
  RunForm<TPresetManagerForm>(FRun, FMake, [](TPresetManagerForm&) {}, [](TPresetManagerForm&, int) {});
}

void RegisterPresetManagerFormTypes() {
  TTypesRegistry::Add(typeid(IPresetManagerForm), typeid(TPresetManagerFormAccess), {}, [](TContainer& container) {
    // The services are taken when the window opens: the helpers are made anew for each window.
    std::shared_ptr<void> access =
        std::shared_ptr<IPresetManagerForm>(std::make_shared<TPresetManagerFormAccess>([&container] {
          // The container is captured by reference, so it must outlive the access object.
          return std::make_unique<TPresetManagerForm>(TPresetManagerFormServices::FromContainer(container));
        }));
    // The pointer became an IPresetManagerForm before it became void, so its address fits the
    // interface it is registered under.
    return access;
  });
  RegisterPresetManagerSessionTypes();
}
