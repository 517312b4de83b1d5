#pragma once
// The colour-set files offered in the colour-set palette's menu: those of the installation's
// folder, then the user's, each group in the order the resources list it.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IStandardResources;

class TColorSets {
public:
  TColorSets(std::shared_ptr<IStandardResources> resources, QString standardFolder, QString userFolder);

  // Lists the "*.aco" files again, then calls OnChanged.
  void Update();
  int Count() const { return int(FFiles.size()); }
  // Raises EArgumentOutOfRange outside 0 .. Count() - 1.
  const QString& Files(int index) const;

  std::function<void()> OnChanged;

private:
  std::shared_ptr<IStandardResources> FResources;
  QString FStandardFolder;
  QString FUserFolder;
  QStringList FFiles;
};
