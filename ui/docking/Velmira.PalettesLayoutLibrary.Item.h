#pragma once
// One palette layout file of the library: its UID and name are read once, its values each
// time they are asked for.

#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"

class TPalettesLayoutItem : public IPalettesLayoutItem {
public:
  // Reads the file's UID and name through the resources; an unreadable file gives the null
  // UID (see IsValid).
  TPalettesLayoutItem(const QString& fileName, std::shared_ptr<IStandardResources> resources, bool readOnly);

  QUuid Id() const override { return FId; }
  QString GetName() const override { return FName; }
  bool IsReadOnly() const override { return FReadOnly; }
  TSessionValues GetData() override;
  bool DeleteData() override;

  // Whether the file read and has a UID.
  bool IsValid() const { return !FId.isNull(); }
  QString FileName() const { return FFileName; }

private:
  QString FFileName;
  std::shared_ptr<IStandardResources> FResources;
  bool FReadOnly;
  QUuid FId;
  QString FName;
};
