#pragma once
// Keeps the library that holds a plug-in's callback loaded while the callback may still be
// called: a control the preferences window keeps past the plug-in call holds its handlers,
// and the host may unload the library meanwhile. A pin is one more reference to the library
// (opening a library that is loaded already), given back when the pin goes. An address in no
// library, the program's own code among them, pins nothing.

#include <memory>

class TPluginModulePin {
public:
  explicit TPluginModulePin(const void* code);
  ~TPluginModulePin();
  TPluginModulePin(const TPluginModulePin&) = delete;
  TPluginModulePin& operator=(const TPluginModulePin&) = delete;

  bool Pinned() const { return FHandle != nullptr; }

private:
  void* FHandle = nullptr;
};

// A pin of the library of a callback, shared by the handler's copies; null for a null callback.
template <class TProc>
std::shared_ptr<TPluginModulePin> PinPluginModule(TProc* proc) {
  if (!proc)
    return nullptr;
  return std::make_shared<TPluginModulePin>(reinterpret_cast<const void*>(proc));
}
