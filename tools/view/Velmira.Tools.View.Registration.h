#pragma once
// The registrations of the tools' modules on the canvas view, called once at start in the
// program's layer order.

// The helper that routes the canvas events to the active tool.
void RegisterToolsViewTypes();
