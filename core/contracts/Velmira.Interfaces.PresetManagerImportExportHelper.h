#pragma once
// The preset manager's import of preset files, as the program's other parts reach it.

#include <QString>

class IPresetManagerImportExportHelper {
public:
  virtual ~IPresetManagerImportExportHelper() = default;
  // Imports one preset file of any preset kind, reporting failures itself.
  virtual void ImportPreset(const QString& fileName) = 0;
};
