#pragma once
// The plug-in host's registrations in the types registry. The program calls them once, in
// its fixed module order: the host's services first, then the block factories.

// The host service, the per-call services (session, undo, selection), the filter data, the
// string buffer, the menu items and the block helpers, each a singleton.
void RegisterPluginHostTypes();
// The block factories under IPluginHostBlock, named by class, in the order the host adds
// their records to the block table.
void RegisterPluginHostBlocks();
