#pragma once
// The service container: registrations of a service (an interface) to a component
// that implements it, resolved by service, or by service and registration name.
// Components receive the services they need as constructor arguments.

#include "core/base/Core.Exception.h"

#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

class TContainer;

// Builds one component and answers it as its service, type-erased.
using TServiceFactory = std::function<std::shared_ptr<void>(TContainer&)>;

// A component names the services its constructor takes, in order:
//   class TFoo : public IFoo { public: using Inject = TInject<IBar, IBaz>;
//                              TFoo(std::shared_ptr<IBar>, std::shared_ptr<IBaz>); };
// A component without Inject is built with its default constructor.
template <class... TServices>
struct TInject {};

// In an Inject list: every registration of service I, in registration order, passed as
// std::vector<std::shared_ptr<I>> (empty when there is none).
template <class I>
struct TAll {};

// Raised for registrations or resolutions the container cannot serve.
class EContainerError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// What the container knows of one registration, for inspection.
struct TContainerRegistration {
  std::type_index ServiceType = typeid(void);
  std::type_index ComponentType = typeid(void);
  QString Name;
  bool IsSingleton = false;
};

class TContainer {
public:
  // The lifetime of one registration; transient (a new instance per resolution) by default.
  class TRegistration {
  public:
    // One shared instance, created on first resolution.
    TRegistration& AsSingleton();

  private:
    friend class TContainer;
    explicit TRegistration(TContainer& owner, std::size_t index);
    TContainer& FOwner;
    std::size_t FIndex;
  };

  TContainer();
  // Releases what it still holds.
  ~TContainer();
  TContainer(const TContainer&) = delete;
  TContainer& operator=(const TContainer&) = delete;

  // Registers an existing object; the container shares it and never creates another.
  template <class T>
  TRegistration RegisterInstance(std::shared_ptr<T> instance, const QString& name = {}) {
    std::shared_ptr<void> erased = instance;
    return RegisterInstance(typeid(T), typeid(T), name, std::move(erased));
  }

  // Registers component T under service I; T is built by constructor injection.
  template <class I, class T>
  TRegistration RegisterType(const QString& name = {});

  TRegistration RegisterType(std::type_index service, std::type_index component, const QString& name,
                             TServiceFactory factory);

  // Ends registration; resolution is possible from now on.
  void Build();
  bool IsBuilt() const;

  // The registration of service I under `name` (the last one when several share it).
  template <class I>
  std::shared_ptr<I> Resolve(const QString& name = {}) {
    return std::static_pointer_cast<I>(ResolveService(typeid(I), name));
  }

  // One instance of every registration of service I, in registration order.
  template <class I>
  std::vector<std::shared_ptr<I>> ResolveAll() {
    std::vector<std::shared_ptr<I>> result;
    for (std::shared_ptr<void>& service : ResolveAllServices(typeid(I)))
      result.push_back(std::static_pointer_cast<I>(std::move(service)));
    return result;
  }

  // Whether service I is registered under `name`.
  template <class I>
  bool HasService(const QString& name = {}) const {
    return HasService(typeid(I), name);
  }
  bool HasService(std::type_index service, const QString& name) const;

  // Every registration, in the order in which it was made.
  std::vector<TContainerRegistration> Registrations() const;

  // Destroys the singletons it created, the last created first, then lets go of the registered
  // instances, the last registered first. The program calls it before its main block returns,
  // while everything the services use still stands; resolution raises from then on.
  void Release();
  bool IsReleased() const;

private:
  struct Private;
  TRegistration RegisterInstance(std::type_index service, std::type_index component, const QString& name,
                                 std::shared_ptr<void> instance);
  std::shared_ptr<void> ResolveService(std::type_index service, const QString& name);
  std::vector<std::shared_ptr<void>> ResolveAllServices(std::type_index service);
  std::unique_ptr<Private> d;
};

// The process-wide container of the program.
TContainer& GlobalContainer();

namespace ContainerDetail {

template <class T>
struct TInjectOf {
  using Type = TInject<>;
};
template <class T>
  requires requires { typename T::Inject; }
struct TInjectOf<T> {
  using Type = typename T::Inject;
};

// One constructor argument: a service, or the list of every registration of one.
template <class TService>
struct TArgument {
  static std::shared_ptr<TService> Resolve(TContainer& container) { return container.Resolve<TService>(); }
};
template <class I>
struct TArgument<TAll<I>> {
  static std::vector<std::shared_ptr<I>> Resolve(TContainer& container) { return container.ResolveAll<I>(); }
};

template <class T, class... TServices>
std::shared_ptr<T> Construct(TContainer& container, TInject<TServices...>) {
  return std::make_shared<T>(TArgument<TServices>::Resolve(container)...);
}

} // namespace ContainerDetail

// The factory that builds T with its injected constructor arguments and answers it as I.
template <class I, class T>
TServiceFactory MakeServiceFactory() {
  static_assert(std::is_base_of_v<I, T>, "a component must implement the service it is registered under");
  return [](TContainer& container) -> std::shared_ptr<void> {
    std::shared_ptr<I> service = ContainerDetail::Construct<T>(container, typename ContainerDetail::TInjectOf<T>::Type{});
    return service;
  };
}

template <class I, class T>
TContainer::TRegistration TContainer::RegisterType(const QString& name) {
  return RegisterType(typeid(I), typeid(T), name, MakeServiceFactory<I, T>());
}
