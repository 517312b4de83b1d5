/*
 * Holds the out-of-line destructors of both plug-in host interfaces.
 */
#include "core/contracts/Velmira.Interfaces.PluginHost.h"

IPluginHost::~IPluginHost() = default;
IPluginHostInternalPlugin::~IPluginHostInternalPlugin() = default;
