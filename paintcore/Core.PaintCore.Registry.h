#pragma once
// The engine's directory of its modules: one object per class, found by exactly that class,
// so that modules look up their collaborators when they are set up. It owns nothing.

#include <typeindex>
#include <unordered_map>

class TPaintCoreRegistry {
public:
  virtual ~TPaintCoreRegistry() = default;

  // Makes object the one of class T, replacing (without freeing) any earlier one.
  template <class T>
  void Register(T* object) {
    FObjects[std::type_index(typeid(T))] = object;
  }
  // The object registered under exactly T, or null; a base class does not find a derived one.
  template <class T>
  T* Find() const {
    const auto it = FObjects.find(std::type_index(typeid(T)));
    return it != FObjects.end() ? static_cast<T*>(it->second) : nullptr;
  }

private:
  std::unordered_map<std::type_index, void*> FObjects;
};
