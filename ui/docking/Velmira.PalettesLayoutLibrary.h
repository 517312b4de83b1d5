#pragma once
// The palette layouts the user can switch between: the installation's, read-only, and the
// user's, one file each, and the active layout values that the session keeps.

#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"

class TPalettesLayoutLibrary : public IPalettesLayoutLibrary {
public:
  // Layouts whose files lie inside readOnlyFolder (the program's folder) are read-only; new
  // layouts go to userFolder; shortVersion ("major.minor") heads the files written.
  TPalettesLayoutLibrary(std::shared_ptr<IStandardResources> resources, QString readOnlyFolder, QString userFolder,
                         QString shortVersion);

  bool LoadPresets(const QString& folderName) override;
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;
  TSessionValues GetActiveData() override { return FActiveData; }
  void SetActiveData(const TSessionValues& data) override { FActiveData = data; }
  bool GetItemData(const QUuid& id, TSessionValues& data) override;
  const TPalettesLayoutItems& Items() const override { return FItems; }
  int32_t IndexOf(const QString& name) const override;
  std::shared_ptr<IPalettesLayoutItem> GetItem(const QUuid& id) const override;
  bool DeleteItem(const QUuid& id) override;
  bool AddItem(const QString& name, const TSessionValues& data) override;

  // Whether fileName lies inside the read-only folder, path component by path component after
  // links and "." or ".." were resolved.
  bool IsReadOnlyFile(const QString& fileName) const;

private:
  std::shared_ptr<IStandardResources> FResources;
  QString FReadOnlyFolder;
  QString FUserFolder;
  QString FShortVersion;
  TPalettesLayoutItems FItems;
  TSessionValues FActiveData;
};
