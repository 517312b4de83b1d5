#pragma once
// What the entries of the blocks that plug-ins reach by plain function pointers share: the one
// live factory of each block, and the reading of the texts and names they are passed.

#include "core/base/Core.Exception.h"

#include <QByteArray>
#include <QString>

#include <atomic>

// The factory that a block's plain entries reach: set by its constructor, cleared by its
// destructor.
template <class TFactory>
class TPluginLiveBlock {
public:
  static void Set(TFactory* factory) { Slot().store(factory); }
  static void Reset(TFactory* factory) { Slot().compare_exchange_strong(factory, nullptr); }
  // Raises when the factory is gone, which the entry's guard logs.
  static TFactory& Get() {
    TFactory* factory = Slot().load();
    if (!factory)
      throw EVelmiraError(QStringLiteral("The plug-in block is gone"));
    return *factory;
  }

private:
  static std::atomic<TFactory*>& Slot() {
    static std::atomic<TFactory*> factory{nullptr};
    return factory;
  }
};

// A text argument, null read as empty; raises for one longer than the host stores.
QString PluginTextArgument(const char16_t* text);
// A name argument; false for a null, overlong or invalid one.
bool PluginNameArgument(const char* name, QByteArray& out);

class IPluginHostSession;
class TPluginInterface;

// The plug-in interface of the running call; raises outside one.
TPluginInterface& SessionInterface(IPluginHostSession* session);

// Registers `name` as an entry point of kind Dummy of the library being called, with that
// library's properties (so a permanent plug-in's name is permanent too), every colour mode
// and `menuPath` and `menuItem` as its texts. False, the registry unchanged, when the name is
// taken or refused.
bool RegisterCallerDummy(TPluginInterface& pluginInterface, const QByteArray& name, const QString& menuPath = {},
                         const QString& menuItem = {});
