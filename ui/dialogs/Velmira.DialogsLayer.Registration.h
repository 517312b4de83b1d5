#pragma once
// The modal windows' access services of the dialogs layer.

void RegisterDialogsLayerTypes();
