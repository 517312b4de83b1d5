#include "ui/dialogs/Velmira.DialogsLayer.Registration.h"

#include "ui/dialogs/ErrorFormUnit.Export.h"
// The access's default runner needs the whole window class.
#include "ui/dialogs/ErrorFormUnit.h"
#include "ui/dialogs/FileInformationFormUnit.Export.h"
#include "ui/dialogs/Velmira.DocumentDialogs.h"
#include "ui/dialogs/Velmira.DocumentSizeDialogs.h"
#include "ui/dialogs/printing/Velmira.DocumentPrinter.h"
#include "ui/dialogs/Velmira.LayerDialogs.h"
#include "ui/dialogs/UpdateAvailableFormUnit.h"

void RegisterDialogsLayerTypes() {
  RegisterErrorFormTypes();
  RegisterFileInformationFormTypes();
  RegisterDocumentSizeDialogsTypes();
  RegisterDocumentDialogsTypes();
  RegisterDocumentPrinterTypes();
  RegisterLayerDialogsTypes();
  RegisterUpdateAvailableFormTypes();
}
