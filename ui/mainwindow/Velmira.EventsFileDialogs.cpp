/*
 * Keeps one open and one save dialog for events, both titled and given the same single filter when
 * constructed.
 */
#include "ui/mainwindow/Velmira.EventsFileDialogs.h"

#include "core/Core.TypesRegistry.h"

TEventsFileDialogs::TEventsFileDialogs()
    : FOpenDialog(QStringLiteral("Open Events")), FSaveDialog(QStringLiteral("Save Events")) {
  FOpenDialog.SetFilter(Filter);
  FSaveDialog.SetFilter(Filter);
}

void RegisterEventsFileDialogsTypes() { TTypesRegistry::Add<IEventsFileDialogs, TEventsFileDialogs>().AsSingleton(); }
