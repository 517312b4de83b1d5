/*
 * Binds two classes, the VMD reader and the VMD writer, to the one interface
 * IPluginHostInternalPlugin in the types registry. As they share that interface, each registration
 * carries its own text name to tell them apart, and both are singletons, so the registry keeps one
 * object of each.
 */
#include "files/plugins/Core.VMD.InternalPlugin.Registration.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "files/plugins/Core.VMD.InternalPlugin.Reader.h"
#include "files/plugins/Core.VMD.InternalPlugin.Writer.h"
#include "plugins/Velmira.PluginHost.Session.h"

void RegisterVMDPluginTypes() {
  TTypesRegistry::Add<IPluginHostInternalPlugin, TInternalPluginVMDReader>(QStringLiteral("TInternalPluginVMDReader"))
      .AsSingleton();
  TTypesRegistry::Add<IPluginHostInternalPlugin, TInternalPluginVMDWriter>(QStringLiteral("TInternalPluginVMDWriter"))
      .AsSingleton();
}
