#pragma once
// The process-wide list of service registrations. Each module appends its own in
// its registration function; the application start copies them, in order, into
// the service container.

#include "core/Core.Container.h"
#include "core/base/Core.Exception.h"

#include <QString>
#include <cstdint>
#include <typeindex>
#include <vector>

// Raised for an index outside the list.
class EArgumentOutOfRange : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// One registration: the component registered under its service (contract).
struct TTypesRegistryItem {
  std::type_index ServiceType = typeid(void);
  std::type_index ComponentType = typeid(void);
  QString RegisterName;      // empty for the contract's default registration
  bool AsSingleton = false;  // one shared instance instead of one per resolution
  TServiceFactory Factory;   // builds the component, its constructor arguments injected
};

class TTypesRegistry;

// Answered by every Add: the position of the item just added.
struct TTypesRegistryType {
  int32_t FIndex = -1;
  TTypesRegistry* FRegistry = nullptr;

  // Marks the item as a singleton; an index no longer in the list raises EArgumentOutOfRange.
  void AsSingleton() const;
};

class TTypesRegistry {
public:
  // Room for the program's registrations; the list grows past it.
  static constexpr int32_t InitialCapacity = 536;

  TTypesRegistry();

  // The one registry of the process, created on first use. Main thread only.
  static TTypesRegistry& Instance();
  static bool HasInstance();

  static TTypesRegistryType Add(std::type_index serviceType, std::type_index componentType, const QString& name,
                                TServiceFactory factory);
  // The registration idiom: TTypesRegistry::Add<IFoo, TFoo>().AsSingleton();
  template <class I, class T>
  static TTypesRegistryType Add(const QString& name = {}) {
    return Instance().InternalAdd<I, T>(name);
  }

  // Appends an item (duplicates allowed, never refused) and answers its index.
  TTypesRegistryType InternalAdd(std::type_index serviceType, std::type_index componentType, const QString& name,
                                 TServiceFactory factory);
  template <class I, class T>
  TTypesRegistryType InternalAdd(const QString& name = {}) {
    return InternalAdd(typeid(I), typeid(T), name, MakeServiceFactory<I, T>());
  }

  // A copy of the item at `index`; outside 0..Count-1 raises EArgumentOutOfRange.
  TTypesRegistryItem GetItem(int32_t index) const;
  int32_t Count() const;
  std::size_t Capacity() const;
  void Clear();

private:
  friend struct TTypesRegistryType;
  void CheckIndex(int32_t index) const;
  void SetSingleton(int32_t index);
  std::vector<TTypesRegistryItem> FItems;
};
