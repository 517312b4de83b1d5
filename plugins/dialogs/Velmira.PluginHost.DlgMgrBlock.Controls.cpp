/*
 * Defines the virtual destructors of the two root interfaces out of line.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"

IPluginControl::~IPluginControl() = default;
IPluginFormFactory::~IPluginFormFactory() = default;
