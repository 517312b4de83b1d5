#pragma once
// Registers the keyboard shortcuts' services: the active set, the named sets, the helpers, the
// processor, the editor's page and its command.

void RegisterKeyboardShortcutsModuleTypes();
