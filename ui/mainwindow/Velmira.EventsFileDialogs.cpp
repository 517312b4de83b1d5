#include "ui/mainwindow/Velmira.EventsFileDialogs.h"

#include "core/Core.TypesRegistry.h"

TEventsFileDialogs::TEventsFileDialogs()
    : FOpenDialog(QStringLiteral("Open Events")), FSaveDialog(QStringLiteral("Save Events")) {
  FOpenDialog.SetFilter(Filter);
  FSaveDialog.SetFilter(Filter);
}

QString WithEventsExtension(const QString& fileName) {
  if (fileName.endsWith(QStringLiteral(".vme"), Qt::CaseInsensitive))
    return fileName;
  return fileName + QStringLiteral(".vme");
}

void RegisterEventsFileDialogsTypes() { TTypesRegistry::Add<IEventsFileDialogs, TEventsFileDialogs>().AsSingleton(); }
