#pragma once
// Which brush category each folder of a preset package fills: a folder that carries the
// translated name of an existing category fills that category, and any other folder a
// category of its own name made usable as a folder name.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QString>

#include <map>
#include <memory>

class TPBVFile;

class TCategoryNameMapping {
public:
  TCategoryNameMapping(std::shared_ptr<IBrushLibrary> brushLibrary, std::shared_ptr<ILocalization> localization);

  // Maps every folder that a valid entry name of the package carries.
  void Load(TPBVFile& file);
  // The category of a package folder; the folder made usable when Load did not see it.
  QString Apply(const QString& folder) const;

private:
  QString CategoryOf(const QString& folder) const;

  std::shared_ptr<IBrushLibrary> FBrushLibrary;
  std::shared_ptr<ILocalization> FLocalization;
  std::map<QString, QString> FData;
};
