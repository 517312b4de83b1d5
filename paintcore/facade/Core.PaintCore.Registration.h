#pragma once
// The brush engine's registrations in the types registry, called once at start in the
// program's layer order. It lives beside the engine object, which builds on the rest of the
// engine; the engine object's own function already carries the layer's name.

// The engine object.
void RegisterPaintCoreLayerTypes();
