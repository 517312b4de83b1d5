#pragma once
// The plug-in host's registrations in the types registry: the host's services first, then the
// block factories. The program calls them once, through the layer's function.

// The host service, the per-call services (session, undo, selection), the filter data, the
// string buffer, the menu items and the block helpers, each a singleton.
void RegisterPluginHostTypes();
// The block factories under IPluginHostBlock, named by class, in the order the host adds
// their records to the block table.
void RegisterPluginHostBlocks();
// The layer's registrations: the host's services, then its blocks.
void RegisterPluginsTypes();
