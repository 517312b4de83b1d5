#pragma once
// The palettes' and panels' registrations in the types registry, called once at start in the
// program's layer order. It lives beside the panels, which build on the palettes; the
// palettes' own function already carries the layer's name.

// The palettes, then the options panel of the property bar.
void RegisterPalettesLayerTypes();
