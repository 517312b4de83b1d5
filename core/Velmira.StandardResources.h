#pragma once
// The standard-resources service. A container entry hides a disk file of the same path;
// listings use the disk only when the container holds nothing for the folder.

#include "core/Core.ResourcesStorage.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"

class TStandardResources : public IStandardResources {
public:
  explicit TStandardResources(const TResourcesStorageCipherSettings& settings = {});

  void Initialize(const QString& defaultPath) override;
  void Release() override;
  // The files of folder whose names match searchPattern ('*' and '?', ignoring case),
  // sorted by ordinal comparison.
  QStringList GetFiles(const QString& folder, const QString& searchPattern) override;
  // The sub-folders of folder, sorted by ordinal comparison.
  QStringList GetFolders(const QString& folder) override;
  bool Exists(const QString& fileName) override;
  std::unique_ptr<TStream> Load(const QString& fileName) override;
  // Copies a standard file out of the Standard folder. Refuses a destination inside it,
  // judged on canonical paths, so that no ".." or link leads back in. The destination
  // is replaced only once the whole copy is written.
  bool Copy(const QString& srcFileName, const QString& dstFileName) override;

private:
  QString FDefaultPath;  // the Standard folder, with a trailing separator
  TResourcesStorage FStorage;

  // The path relative to the Standard folder with '/' separators, or the cleaned path
  // itself when it lies outside.
  QString EntryName(const QString& path) const;
  // The container's entry for the path: its own, or else one differing only in case; empty
  // when there is none.
  QString StoredName(const QString& path) const;
  bool IsInsideStandard(const QString& path) const;
};

// The steps of the start-up and shut-down tasks: open the Standard folder's container,
// and close it.
void StandardResourcesDefaultInit(IStandardResources& resources);
void StandardResourcesDefaultRelease(IStandardResources& resources);

// Registers the service as the process's one IStandardResources.
void RegisterStandardResourcesTypes();
