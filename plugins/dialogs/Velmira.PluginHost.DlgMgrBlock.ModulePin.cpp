/*
 * Finds the library containing a code address and holds one dlopen reference to it until the pin
 * is destroyed.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ModulePin.h"

#include <dlfcn.h>

TPluginModulePin::TPluginModulePin(const void* code) {
  Dl_info info{};
  if (!code || dladdr(code, &info) == 0 || !info.dli_fname || !*info.dli_fname)
    return;
  // RTLD_NOLOAD loads nothing new: it yields a handle only for a library already resident.
  FHandle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
}

TPluginModulePin::~TPluginModulePin() {
  if (FHandle)
    dlclose(FHandle);
}
