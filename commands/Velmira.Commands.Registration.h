#pragma once
// Registers the command factory and every document command under its name, once at start.

void RegisterCommands();
