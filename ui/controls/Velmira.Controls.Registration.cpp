/*
 * Forwards the controls' type registration to the custom cursors.
 */
#include "ui/controls/Velmira.Controls.Registration.h"

#include "ui/controls/Velmira.CustomCursor.h"

void RegisterControlsTypes() { RegisterCustomCursorTypes(); }
