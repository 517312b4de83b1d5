#pragma once
// The main window's registrations in the types registry, called once at start in the
// program's layer order.

// The documents and frames services, the shared images, the window's session entry and the
// objects that block it, the helpers with the menu commands of its menus, the menus and the
// document frames.
void RegisterMainWindowTypes();
