#pragma once
// The document area's and the palettes' docking registrations, called once at start in the
// program's layer order.

// The palettes' guard, then the palette registry.
void RegisterDockingTypes();
