#include "plugins/Velmira.PluginHost.Block.h"

IPluginHostBlock::~IPluginHostBlock() = default;
