/*
 * Turns the raw arguments of the block entries into checked host values and finds the interface of
 * the running call. Texts and a missing interface raise, while a refused name or registration
 * comes back as false, so callers must handle both ways of failing.
 */
#include "plugins/blocks/Velmira.PluginHost.BlockEntries.h"

#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.Session.h"

#include <memory>

QString PluginTextArgument(const char16_t* text) {
  QString result;
  if (!ReadPluginText(text, result))
    throw EVelmiraError(QStringLiteral("The text is longer than %1 characters").arg(MaxPluginStringLength));
  return result;
}

bool PluginNameArgument(const char* name, QByteArray& out) {
  return ReadPluginName(name, out) == TPluginNameError::None;
}

// A null session and a session without an interface end in the same error.
TPluginInterface& SessionInterface(IPluginHostSession* session) {
  TPluginInterface* pluginInterface = session ? session->GetInterface() : nullptr;
  if (!pluginInterface)
    throw EVelmiraError(QStringLiteral("No plug-in call is running"));
  return *pluginInterface;
}

bool RegisterCallerDummy(TPluginInterface& pluginInterface, const QByteArray& name, const QString& menuPath,
                         const QString& menuItem) {
  TPluginRegistry& registry = pluginInterface.Registry();
  // Tested first, so a taken name costs no item.
  if (registry.Contains(name))
    return false;
  const TPluginLoaderCurrent& current = pluginInterface.Loader().Current();
  auto item = std::make_unique<TPluginRegistryItem>(
      name, current.FModule, TPluginKind::Dummy, ToPluginProperties(uint32_t(current.FProperties)), TPluginSelectors(),
      AllPluginColorModes(), TPluginFeatures(), FilterPluginEntries(menuPath, menuItem));
  // Add can still refuse the item, and its answer is passed on unchanged.
  return registry.Add(item);
}
