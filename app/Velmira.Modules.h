#pragma once
// The program's module list.

// Calls every layer's registration function, each layer after the layers it builds on, then
// the stand-ins', so that the container receives the registrations always in the same order.
void RegisterModules();
