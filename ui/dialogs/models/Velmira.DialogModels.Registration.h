#pragma once

// Registers the dialogs' remembered values with the session store.
void RegisterDialogModelsTypes();
