/*
 * Runs the preset import and export dialogs that the application's SharedResources object
 * provides, rather than making new ones. Both go through RunPresetsDialog, and fileName changes
 * only when the user accepts.
 */
#include "ui/mainwindow/Velmira.PresetsFileDialogs.h"

#include "core/Core.TypesRegistry.h"
#include "ui/mainwindow/SharedResourcesUnit.h"
#include "ui/mainwindow/Velmira.DocumentFileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {
// Looked up at each call among the application's direct children; null without an application or
// such a child, which the callers answer like a cancelled dialog.
TSharedResources* SharedResources() {
  QObject* application = QCoreApplication::instance();
  return application ? dynamic_cast<TSharedResources*>(application->findChild<QObject*>(
                           QStringLiteral("SharedResources"), Qt::FindDirectChildrenOnly))
                     : nullptr;
}

bool RunPresetsDialog(QFileDialog& dialog, const QString& filter, const QString& defaultExt, QString& fileName) {
  // The dialog is shared between runs, so filter, suffix and selected file are set anew each time;
  // the empty name replaces an earlier run's choice.
  dialog.setNameFilters(ToNameFilters(filter));
  dialog.setDefaultSuffix(defaultExt);
  dialog.selectFile(QString());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return false;
  fileName = dialog.selectedFiles().constFirst();
  return true;
}
} // namespace

bool TPresetsFileDialogs::ExecuteImport(const QString& filter, QString& fileName) {
  TSharedResources* resources = SharedResources();
  return resources && RunPresetsDialog(resources->PresetsImportDialog(), filter, QStringLiteral("pbv"), fileName);
}

bool TPresetsFileDialogs::ExecuteExport(const QString& filter, const QString& defaultExt, QString& fileName) {
  TSharedResources* resources = SharedResources();
  return resources && RunPresetsDialog(resources->PresetsExportDialog(), filter, defaultExt, fileName);
}

void RegisterPresetsFileDialogsTypes() { TTypesRegistry::Add<IPresetsFileDialogs, TPresetsFileDialogs>().AsSingleton(); }
