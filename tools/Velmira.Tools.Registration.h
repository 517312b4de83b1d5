#pragma once
// The tools' registrations in the types registry, called once at start in the program's layer
// order. The tool registry's own function already carries the layer's name.

// The tool registry, then each tool with its recorded events item and the executor that plays
// the item back, the playback tool and the view tools.
void RegisterToolsLayerTypes();
