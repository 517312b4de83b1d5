/*
 * Registrations sit in one vector, and an item's index is its handle: InternalAdd appends and
 * answers the index with the registry's address, through which AsSingleton flags the item
 * afterwards. Items are only appended or cleared together, so growth leaves an index right, but
 * after Clear it is refused or meets a newer item.
 */
#include "core/Core.TypesRegistry.h"

#include "core/Core.Format.h"

#include <memory>

namespace {

// The pointer is built at the first call and starts null, so HasInstance can look at it without
// creating the registry.
std::unique_ptr<TTypesRegistry>& RegistryInstance() {
  static std::unique_ptr<TTypesRegistry> instance;
  return instance;
}

} // namespace

void TTypesRegistryType::AsSingleton() const {
  // A default-made handle has no registry, and the call then does nothing.
  if (FRegistry)
    FRegistry->SetSingleton(FIndex);
}

TTypesRegistry::TTypesRegistry() { FItems.reserve(InitialCapacity); }

TTypesRegistry& TTypesRegistry::Instance() {
  std::unique_ptr<TTypesRegistry>& instance = RegistryInstance();
  if (!instance)
    instance = std::make_unique<TTypesRegistry>();
  return *instance;
}

bool TTypesRegistry::HasInstance() { return RegistryInstance() != nullptr; }

TTypesRegistryType TTypesRegistry::Add(std::type_index serviceType, std::type_index componentType,
                                       const QString& name, TServiceFactory factory) {
  return Instance().InternalAdd(serviceType, componentType, name, std::move(factory));
}

TTypesRegistryType TTypesRegistry::InternalAdd(std::type_index serviceType, std::type_index componentType,
                                               const QString& name, TServiceFactory factory) {
  FItems.push_back({serviceType, componentType, name, false, std::move(factory)});
  return {Count() - 1, this};
}

void TTypesRegistry::CheckIndex(int32_t index) const {
  // With 3 items, 0 to 2 pass and 3 raises; an empty list refuses every index.
  if (index < 0 || index >= Count())
    throw EArgumentOutOfRange(Format("Argument out of range: index %d of %d items", index, Count()));
}

TTypesRegistryItem TTypesRegistry::GetItem(int32_t index) const {
  CheckIndex(index);
  return FItems[static_cast<std::size_t>(index)];
}

int32_t TTypesRegistry::Count() const { return static_cast<int32_t>(FItems.size()); }

std::size_t TTypesRegistry::Capacity() const { return FItems.capacity(); }

void TTypesRegistry::Clear() { FItems.clear(); }

void TTypesRegistry::SetSingleton(int32_t index) {
  CheckIndex(index);
  FItems[static_cast<std::size_t>(index)].AsSingleton = true;
}
