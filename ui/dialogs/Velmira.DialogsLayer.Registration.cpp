#include "ui/dialogs/Velmira.DialogsLayer.Registration.h"

#include "ui/dialogs/ErrorFormUnit.Export.h"

void RegisterDialogsLayerTypes() { RegisterErrorFormTypes(); }
