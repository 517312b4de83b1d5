/*
 * Passes the call on to the new-document values' registration.
 */
#include "ui/dialogs/models/Velmira.DialogModels.Registration.h"

#include "ui/dialogs/models/NewDocumentFormUnit.Session.h"

void RegisterDialogModelsTypes() { RegisterNewDocumentFormSessionTypes(); }
