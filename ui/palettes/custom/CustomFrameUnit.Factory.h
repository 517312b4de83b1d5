#pragma once
// Makes the custom palettes: one frame per readable palette file of the user's "Custom Palettes"
// folder at start, and the file and frame of each new palette.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"

class IStandardResources;

class TCustomPalettesFactory : public ICustomPalettesFactory {
public:
  // folder: the user's "Custom Palettes" folder; shortVersion: the program's "major.minor".
  TCustomPalettesFactory(TContainer& container, QString folder, QString shortVersion);

  // A file that does not read, or whose palette's Ident an earlier file took, is logged and
  // skipped.
  std::vector<std::unique_ptr<TOVTDockFrame>> CreateAll() override;
  std::unique_ptr<TOVTDockFrame> CreateNew(const QString& title, const TCustomPaletteCommand& command) override;

  const QString& Folder() const { return FFolder; }

private:
  std::unique_ptr<TOVTDockFrame> CreateFrame(const QString& fileName);

  TContainer& FContainer;
  std::shared_ptr<IStandardResources> FResources;
  QString FFolder;
  QString FShortVersion;
};

// Registers the factory over folder.
void RegisterCustomPalettesFactoryTypes(const QString& folder, const QString& shortVersion);
