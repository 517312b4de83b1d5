#pragma once
// The program's module list.

// Calls every module's registration function, always in the same order, so that
// the container receives the registrations in that order.
void RegisterModules();
