/*
 * Sets up the colour-set open and save dialogs with one shared filter and registers them as a
 * singleton.
 */
#include "ui/mainwindow/Velmira.ColorSetFileDialogs.h"

#include "core/Core.TypesRegistry.h"

TColorSetFileDialogs::TColorSetFileDialogs()
    : FOpenDialog(QStringLiteral("Load Color Set")), FSaveDialog(QStringLiteral("Save Color Set")) {
  FOpenDialog.SetFilter(Filter);
  FSaveDialog.SetFilter(Filter);
}

void RegisterColorSetFileDialogsTypes() {
  TTypesRegistry::Add<IColorSetFileDialogs, TColorSetFileDialogs>().AsSingleton();
}
