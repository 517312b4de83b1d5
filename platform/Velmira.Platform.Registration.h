#pragma once
// The desktop adapters' registrations in the types registry, called once at start in the
// program's layer order.

// The shell that opens addresses, then the keyboard state.
void RegisterPlatformTypes();
