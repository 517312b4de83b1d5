/*
 * Keeps a flat list of colour-set file names gathered from two folders and tells one listener
 * after each new listing.
 */
#include "ui/palettes/ColorSetFrameUnit.ColorSets.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"

TColorSets::TColorSets(std::shared_ptr<IStandardResources> resources, QString standardFolder, QString userFolder)
    : FResources(std::move(resources)), FStandardFolder(std::move(standardFolder)), FUserFolder(std::move(userFolder)) {}

// Without resources the list ends up empty, yet OnChanged still runs. Files of the same name in
// both folders are both kept.
void TColorSets::Update() {
  FFiles.clear();
  if (FResources) {
    for (const QString& folder : {FStandardFolder, FUserFolder})
      if (!folder.isEmpty())
        FFiles.append(FResources->GetFiles(folder, QStringLiteral("*.aco")));
  }
  if (OnChanged)
    OnChanged();
}

// The returned reference is good only until the next Update, which clears the list.
const QString& TColorSets::Files(int index) const {
  if (index < 0 || index >= FFiles.size())
    throw EArgumentOutOfRange(QStringLiteral("Color set index %1 out of range").arg(index));
  return FFiles[index];
}
