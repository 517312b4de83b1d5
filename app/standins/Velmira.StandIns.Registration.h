#pragma once
// The one place stand-ins register: each takes the place of a service the program does not
// have yet, and leaves when that service lands. Called once at start, after every layer.

// Every stand-in, and the real file-command parameters with the stand-in new-document dialog.
void RegisterStandInsTypes();
