#pragma once
// The VMD reader and writer plug-ins in the types registry: each a singleton under
// IPluginHostInternalPlugin, named by its class, so that the plug-in start-up lets both join
// the host's registry.
void RegisterVMDPluginTypes();
