#pragma once
// The preset import and export dialogs of the shared resources, behind IPresetsFileDialogs.

#include "core/contracts/Velmira.Interfaces.PresetManagerImportExportHelper.h"

class TPresetsFileDialogs : public IPresetsFileDialogs {
public:
  // False, without a dialog, before the shared resources exist.
  bool ExecuteImport(const QString& filter, QString& fileName) override;
  bool ExecuteExport(const QString& filter, const QString& defaultExt, QString& fileName) override;
};

void RegisterPresetsFileDialogsTypes();
