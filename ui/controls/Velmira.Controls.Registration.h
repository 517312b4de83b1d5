#pragma once
// The control framework's registrations in the types registry, called once at start in the
// program's layer order.

// The custom cursors.
void RegisterControlsTypes();
