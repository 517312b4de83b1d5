#pragma once
// The preset manager's import and export of preset files, as the program's other parts reach it.

#include "core/contracts/Velmira.Interfaces.PresetsExporter.h"

#include <QString>
#include <QUuid>

class IPresetManagerImportExportHelper {
public:
  virtual ~IPresetManagerImportExportHelper() = default;
  // Asks for a preset file of any kind and imports it. Main thread only.
  virtual void ImportPresets() = 0;
  // Imports one preset file of any preset kind, reporting failures itself.
  virtual void ImportPreset(const QString& fileName) = 0;
  // Asks for a file of the kind and writes the preset into it. Main thread only.
  virtual void ExportPreset(TPresetsExporterPreset preset, const QUuid& value) = 0;
};

// The "Import Presets" and "Export Preset" file dialogs. Filters are in the program's form,
// "description|patterns|description|patterns"; each dialog opens with an empty file name.
class IPresetsFileDialogs {
public:
  virtual ~IPresetsFileDialogs() = default;
  // An existing file; true with its name when the user chose one.
  virtual bool ExecuteImport(const QString& filter, QString& fileName) = 0;
  // A file in an existing folder, asking before it replaces one; defaultExt is added to a
  // name typed without an extension.
  virtual bool ExecuteExport(const QString& filter, const QString& defaultExt, QString& fileName) = 0;
};
