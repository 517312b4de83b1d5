#pragma once
// Registers the command factory and every document command under its name, once at start.

void RegisterCommands();
// The layer's registrations: the factory and the commands, then the menu commands that
// palettes run without a menu of their own. The File menu's Open registers with the main
// window's menu helpers, which bind it.
void RegisterCommandsTypes();
