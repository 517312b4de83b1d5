#pragma once
// The command dialogs of the Document, Select and View menus over the program's services and its active document,
// which each dialog class reads when the command factory creates the form.

#include "core/contracts/Velmira.Interfaces.DocumentDialogs.h"

class TDocumentDialogs : public IDocumentDialogs {
public:
  TCommandDialogClass DialogClass(TDocumentDialogKind kind) const override;
};

void RegisterDocumentDialogsTypes();
