#pragma once
// The size dialogs over the program's services and its active document: each dialog class
// reads the active document (or its active layer) when the command factory creates the form.

#include "core/contracts/Velmira.Interfaces.DocumentSizeDialogs.h"

class TDocumentSizeDialogs : public IDocumentSizeDialogs {
public:
  TCommandDialogClass DialogClass(TDocumentSizeDialogKind kind) const override;
};

void RegisterDocumentSizeDialogsTypes();
