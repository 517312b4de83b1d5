#pragma once
// The preset services' registrations in the types registry, called once at start in the
// program's layer order.

// The presets facade.
void RegisterPresetsLayerTypes();
