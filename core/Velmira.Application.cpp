#include "core/Velmira.Application.h"

#include <atomic>

namespace {

std::atomic<TApplicationState> ApplicationState{TApplicationState::Initializing};

} // namespace

TContainer& TApplicationHelper::Container() {
  static TContainer& container = GlobalContainer();
  return container;
}

void TApplicationHelper::Bootstrap() { Bootstrap(Container(), TTypesRegistry::Instance()); }

void TApplicationHelper::RegisterTypes() { RegisterTypes(Container(), TTypesRegistry::Instance()); }

void TApplicationHelper::Bootstrap(TContainer& container, TTypesRegistry& registry) {
  // Not owned: the container outlives every resolution of itself.
  container.RegisterInstance(std::shared_ptr<TContainer>(std::shared_ptr<TContainer>(), &container));
  RegisterTypes(container, registry);
}

void TApplicationHelper::RegisterTypes(TContainer& container, TTypesRegistry& registry) {
  if (registry.Count() == 0)
    return;
  for (int32_t index = 0; index < registry.Count(); ++index) {
    const TTypesRegistryItem item = registry.GetItem(index);
    TContainer::TRegistration registration =
        container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
    if (item.AsSingleton)
      registration.AsSingleton();
  }
  registry.Clear();
  container.Build();
}

TApplicationState TApplicationHelper::GetState() { return ApplicationState.load(); }

void TApplicationHelper::SetState(TApplicationState state) { ApplicationState.store(state); }
