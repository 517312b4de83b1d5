#pragma once
// The foundation's registrations in the types registry, called once at start in the program's
// layer order.

// The standard-resources service.
void RegisterFoundationTypes();
