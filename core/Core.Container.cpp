/*
 * Maps services to factories or ready objects and hands out instances in two phases. Registration
 * appends entries to one list; Build indexes it by name and by service and closes it. Resolving
 * finds an index and passes it to Instantiate, whose factories may resolve further services from
 * the same container. Because the list no longer grows after Build, indexes, references and
 * pointers to its entries stay valid during nested resolution. Release refuses new resolutions,
 * then lets go of the instances in reverse order.
 */
#include "core/Core.Container.h"

#include "core/Core.Format.h"
#include "core/base/Core.TypeName.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace {

// A registered instance has Instance set from the start. A singleton has a factory and gains
// Instance on first resolution; a transient has a factory and its Instance stays empty.
struct TEntry {
  TContainerRegistration Info;
  TServiceFactory Factory;          // empty for registered instances
  std::shared_ptr<void> Instance;   // the registered instance or the created singleton
};

using TNameKey = std::pair<std::type_index, QString>;

// The registrations this thread is building right now; a repeat is a dependency cycle.
thread_local std::vector<const TEntry*> BuildingOnThisThread;

// Keeps an entry on this thread's stack while its factory runs. Guards nest with the calls, so the
// destructor's pop removes this guard's own entry, also when the factory throws.
class TBuildingGuard {
public:
  explicit TBuildingGuard(const TEntry& entry) {
    // If A needs B and B needs A, the second visit to A finds it on the stack and throws instead
    // of recursing without end. The throw comes before the push, and a guard that failed to
    // construct runs no destructor, so the stack stays balanced.
    if (std::find(BuildingOnThisThread.begin(), BuildingOnThisThread.end(), &entry) != BuildingOnThisThread.end())
      throw EContainerError(Format("Circular dependency while resolving %s (%s)",
                                   TypeName(entry.Info.ServiceType), TypeName(entry.Info.ComponentType)));
    BuildingOnThisThread.push_back(&entry);
  }
  ~TBuildingGuard() { BuildingOnThisThread.pop_back(); }
  TBuildingGuard(const TBuildingGuard&) = delete;
  TBuildingGuard& operator=(const TBuildingGuard&) = delete;
};

} // namespace

struct TContainer::Private {
  std::vector<TEntry> Entries;
  bool Built = false;
  std::atomic<bool> Released{false};
  std::map<TNameKey, std::size_t> ByName;                         // the last registration wins
  std::map<std::type_index, std::vector<std::size_t>> ByService;  // registration order
  std::recursive_mutex SingletonLock;  // recursive: a singleton's factory resolves its dependencies
  std::vector<std::size_t> CreatedSingletons;  // creation order

  std::size_t Add(TEntry entry);
  std::shared_ptr<void> Instantiate(TContainer& container, std::size_t index);
};

// TContainer - Registration
// ============================================================================

TContainer::TRegistration::TRegistration(TContainer& owner, std::size_t index) : FOwner(owner), FIndex(index) {}

TContainer::TRegistration& TContainer::TRegistration::AsSingleton() {
  // Looked up by index, since later registrations may have moved the entries in memory.
  TEntry& entry = FOwner.d->Entries.at(FIndex);
  if (FOwner.d->Built)
    throw EContainerError(Format("Cannot change %s after the container was built", TypeName(entry.Info.ServiceType)));
  if (!entry.Factory)
    throw EContainerError(Format("%s is a registered instance", TypeName(entry.Info.ServiceType)));
  entry.Info.IsSingleton = true;
  return *this;
}

TContainer::TContainer() : d(std::make_unique<Private>()) {}

TContainer::~TContainer() { Release(); }

void TContainer::Release() {
  // Set first, so that a destructor below that tries to resolve a service gets an exception, not a
  // new singleton.
  d->Released = true;
  // One at a time, each destroyed outside the lock, which its destructor's own calls may need.
  while (!d->CreatedSingletons.empty()) {
    std::shared_ptr<void> instance;
    {
      std::lock_guard lock(d->SingletonLock);
      instance = std::move(d->Entries[d->CreatedSingletons.back()].Instance);
      d->CreatedSingletons.pop_back();
    }
  }
  // What remains are registered instances; dropping the container's share destroys one only if
  // nobody else holds it.
  for (auto it = d->Entries.rbegin(); it != d->Entries.rend(); ++it)
    it->Instance.reset();
}

bool TContainer::IsReleased() const { return d->Released; }

std::size_t TContainer::Private::Add(TEntry entry) {
  if (Built)
    throw EContainerError(Format("Cannot register %s after the container was built",
                                 TypeName(entry.Info.ServiceType)));
  Entries.push_back(std::move(entry));
  return Entries.size() - 1;
}

TContainer::TRegistration TContainer::RegisterType(std::type_index service, std::type_index component,
                                                   const QString& name, TServiceFactory factory) {
  // An empty factory is how Instantiate recognises a registered instance, so none may get in here.
  if (!factory)
    throw EContainerError(Format("No factory for %s", TypeName(component)));
  TEntry entry{{service, component, name, false}, std::move(factory), nullptr};
  return TRegistration(*this, d->Add(std::move(entry)));
}

TContainer::TRegistration TContainer::RegisterInstance(std::type_index service, std::type_index component,
                                                       const QString& name, std::shared_ptr<void> instance) {
  if (!instance)
    throw EContainerError(Format("No instance given for %s", TypeName(service)));
  TEntry entry{{service, component, name, true}, {}, std::move(instance)};
  return TRegistration(*this, d->Add(std::move(entry)));
}

void TContainer::Build() {
  if (d->Built)
    return;
  for (std::size_t i = 0; i < d->Entries.size(); ++i) {
    const TContainerRegistration& info = d->Entries[i].Info;
    // Assignment lets a later registration replace an earlier one: if entries 0 and 3 share
    // service and name, ByName holds 3 while ByService lists both.
    d->ByName[{info.ServiceType, info.Name}] = i;
    d->ByService[info.ServiceType].push_back(i);
  }
  d->Built = true;
}

bool TContainer::IsBuilt() const { return d->Built; }

bool TContainer::HasService(std::type_index service, const QString& name) const {
  return d->Built ? d->ByName.contains({service, name})
                  : std::any_of(d->Entries.begin(), d->Entries.end(), [&](const TEntry& e) {
                      return e.Info.ServiceType == service && e.Info.Name == name;
                    });
}

std::vector<TContainerRegistration> TContainer::Registrations() const {
  std::vector<TContainerRegistration> result;
  result.reserve(d->Entries.size());
  for (const TEntry& entry : d->Entries)
    result.push_back(entry.Info);
  return result;
}

// TContainer - Resolution
// ============================================================================

std::shared_ptr<void> TContainer::Private::Instantiate(TContainer& container, std::size_t index) {
  TEntry& entry = Entries[index];
  if (Released)
    throw EContainerError(Format("Cannot resolve %s after the container was released", TypeName(entry.Info.ServiceType)));
  if (!entry.Factory)
    return entry.Instance;
  if (!entry.Info.IsSingleton) {
    TBuildingGuard guard(entry);
    return entry.Factory(container);
  }
  // Held through the whole creation, so a second thread waits and then finds Instance filled. The
  // same thread can enter again, so it is the guard, not the lock, that catches a singleton
  // needing itself.
  std::lock_guard lock(SingletonLock);
  if (!entry.Instance) {
    TBuildingGuard guard(entry);
    // A factory that throws leaves Instance empty and nothing recorded, so the next resolution
    // tries again.
    entry.Instance = entry.Factory(container);
    // Singletons resolved inside the factory are recorded before this one, so Release, going from
    // the back, lets go of the dependent first.
    CreatedSingletons.push_back(index);
  }
  return entry.Instance;
}

std::shared_ptr<void> TContainer::ResolveService(std::type_index service, const QString& name) {
  if (!d->Built)
    throw EContainerError(Format("Cannot resolve %s before the container is built", TypeName(service)));
  const auto it = d->ByName.find({service, name});
  if (it == d->ByName.end())
    throw EContainerError(name.isEmpty() ? Format("No registration for %s", TypeName(service))
                                         : Format("No registration for %s named \"%s\"", TypeName(service), name));
  return d->Instantiate(*this, it->second);
}

std::vector<std::shared_ptr<void>> TContainer::ResolveAllServices(std::type_index service) {
  if (!d->Built)
    throw EContainerError(Format("Cannot resolve %s before the container is built", TypeName(service)));
  std::vector<std::shared_ptr<void>> result;
  const auto it = d->ByService.find(service);
  if (it != d->ByService.end())
    for (std::size_t index : it->second)
      result.push_back(d->Instantiate(*this, index));
  return result;
}

TContainer& GlobalContainer() {
  // Created on the first call; its destructor at program exit runs Release, which has nothing left
  // to do if the program already called it.
  static TContainer container;
  return container;
}
