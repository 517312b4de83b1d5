#pragma once
// The layer dialogs over the program's services and its active document: each dialog class
// reads the active document (its active layer, its counts, the other open documents) when the
// command factory creates the form.

#include "core/contracts/Velmira.Interfaces.LayerDialogs.h"

class TLayerDialogs : public ILayerDialogs {
public:
  TCommandDialogClass DialogClass(TLayerDialogKind kind) const override;
};

void RegisterLayerDialogsTypes();
