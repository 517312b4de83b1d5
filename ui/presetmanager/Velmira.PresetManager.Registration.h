#pragma once
// The preset dialogs service and the preset windows' access services.

void RegisterPresetManagerTypes();
