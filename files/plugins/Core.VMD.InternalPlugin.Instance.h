#pragma once
// The host calls an internal plug-in through a plain entry function; the function reaches the
// one live instance of the plug-in's class through this slot. The class holds its slot as its
// last member: the instance is published once every other member is made, and withdrawn
// before any of them goes.

#include "files/plugins/Core.VMD.InternalPlugin.h"
#include "plugins/velmira_plugin.h"

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <memory>

template <class T> class TVMDPluginInstance {
public:
  explicit TVMDPluginInstance(T* owner) : FOwner(owner) { Slot().store(owner); }
  ~TVMDPluginInstance() {
    T* owner = FOwner;
    Slot().compare_exchange_strong(owner, nullptr);
  }
  TVMDPluginInstance(const TVMDPluginInstance&) = delete;
  TVMDPluginInstance& operator=(const TVMDPluginInstance&) = delete;

  // Adds the plug-in's item, whose entry hands each call to the live instance's Execute.
  static void Register(TPluginRegistry& registry, const QByteArray& name, TPluginKind kind,
                       const ILocalization& localization) {
    std::unique_ptr<TPluginRegistryItem> item = CreateVMDPluginItem(name, &Entry, kind, localization);
    registry.Add(item);
  }

private:
  static int32_t Entry(const char* name, int32_t selector, TPluginMainBlock* mainBlock) {
    T* instance = Slot().load();
    return instance ? instance->Execute(name, selector, mainBlock) : PLUGIN_NOT_AVAILABLE;
  }
  static std::atomic<T*>& Slot() {
    static std::atomic<T*> slot{nullptr};
    return slot;
  }

  T* FOwner;
};
