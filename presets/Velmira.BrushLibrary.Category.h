#pragma once
// A brush category: one folder of brush variant files, shown as one group of brushes, with its
// variants in display order and one active variant. It reads the variant files of its own
// folder and of the same-named folder in the user's brushes folder; a user category can be
// renamed and deleted, an installation category cannot. It keeps its variant order and active
// variant in the session under "BrushVariant." and its id's 32 hexadecimal digits.
//
// Lock protocol: FLock guards the variant list, the active id, the names and the index of the
// variants' names. It is never held during file work or while a message is sent.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "presets/Velmira.BrushLibrary.Variant.h"
#include "presets/Velmira.PresetLibrary.h"
#include "presets/Velmira.UniqueNameIndex.h"

#include <QFileInfo>
#include <QString>
#include <QUuid>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class TBrushLibraryFactory;

// Names compared with the letters A to Z in either case, every other character exactly.
bool BrushNamesMatch(const QString& a, const QString& b);

// What the categories of one library share.
struct TBrushCategoryServices {
  std::shared_ptr<IMessenger> Messenger;
  std::shared_ptr<IStandardResources> Resources;
  // The installation's and the user's brushes folders.
  QString StandardFolder;
  QString UserFolder;
  QString ShortVersion;
  // Raised on every change to a list of variants, so that the library knows its index is stale.
  std::shared_ptr<std::atomic<uint64_t>> Generation;

  // The read-only rule of the folders variant files lie in, decided once per folder: the rule
  // resolves real paths, which a start would otherwise do for every one of thousands of files.
  struct TFolderRules {
    std::mutex Lock;
    std::map<QString, bool> ReadOnly;
  };
  std::shared_ptr<TFolderRules> FolderRules = std::make_shared<TFolderRules>();

  bool IsInstallationPath(const QString& fileName) const {
    return TPresetLibrary::IsInstallationPath(fileName, StandardFolder, UserFolder);
  }
  bool IsInstallationFile(const QString& fileName) const {
    const QString folder = QFileInfo(fileName).path();
    std::lock_guard lock(FolderRules->Lock);
    const auto found = FolderRules->ReadOnly.find(folder);
    if (found != FolderRules->ReadOnly.end())
      return found->second;
    return FolderRules->ReadOnly.emplace(folder, IsInstallationPath(folder + QStringLiteral("/_"))).first->second;
  }
  TBrushVariantServices VariantServices() const { return {Messenger, Resources, ShortVersion}; }
};

// What the library and its factory do with a category beyond the public contract.
class IBrushCategoryAccess {
public:
  virtual ~IBrushCategoryAccess() = default;
  // Raises EPresetIdError for a damaged id in the session.
  virtual void LoadSession(const TSessionValues& values) = 0;
  virtual void SaveSession(TSessionValues& values) const = 0;
  // The last element of the category's own folder without its extension.
  virtual QString GetFolderName() const = 0;
  virtual bool LoadVariants(const QString& folder, TBrushLibraryFactory& factory) = 0;
  virtual QUuid AddVariant(const std::shared_ptr<TBrushVariant>& value) = 0;
  virtual QUuid AddVariant(const QString& fileName) = 0;
  virtual void ArrangeVariant(const QUuid& id, TBrushLibraryArrangePosition position) = 0;
  virtual void RemoveVariant(const QUuid& id, bool deleteFile) = 0;
  virtual void Delete() = 0;
};

class TBrushCategory : public IBrushCategory, public IBrushCategoryAccess, public TPresetLibrary {
public:
  TBrushCategory(const QString& folderName, TBrushCategoryServices services);

  QUuid Id() const override { return FId; }
  QString GetName() const override;
  // Refuses empty names and names of dots only; moves the folder first, then its image, then
  // points the variants at their files in the new folder. Raises the file system's error.
  void SetName(const QString& value) override;
  bool IsReadOnly() const override { return FReadOnly; }
  std::vector<std::shared_ptr<IBrushVariant>> Variants() const override;
  std::shared_ptr<IBrushVariant> GetVariant(const QUuid& id) const override;
  QUuid GetActiveVariant() const override;
  void SetActiveVariant(const QUuid& id) override;

  void LoadSession(const TSessionValues& values) override;
  void SaveSession(TSessionValues& values) const override;
  QString GetFolderName() const override;
  bool LoadVariants(const QString& folder, TBrushLibraryFactory& factory) override;
  QUuid AddVariant(const std::shared_ptr<TBrushVariant>& value) override;
  QUuid AddVariant(const QString& fileName) override;
  void ArrangeVariant(const QUuid& id, TBrushLibraryArrangePosition position) override;
  void RemoveVariant(const QUuid& id, bool deleteFile) override;
  // Deletes the folder with its contents and the image beside it: only for a user category
  // whose real folder lies strictly inside the user's brushes folder and is not a link; links
  // inside it are removed, never followed. Raises the file system's error.
  void Delete() override;
  // Whether Delete would remove the folder: a user category whose folder is safe to remove.
  bool CanDelete() const;

  // The variant objects themselves, for the library's cache.
  std::vector<std::shared_ptr<TBrushVariant>> VariantObjects() const;
  QString FolderName() const;
  QString SessionKey() const;

private:
  QString FFolderName;
  const QUuid FId;
  QString FName;
  const bool FReadOnly;
  std::vector<std::shared_ptr<TBrushVariant>> FVariants;
  QUuid FActive;
  const TBrushCategoryServices FServices;
  mutable std::mutex FLock;
  // The variants' names, kept in step with FVariants; read anew after any variant's rename.
  mutable TUniqueNameIndex FVariantNames;
  mutable uint64_t FIndexedNameChanges = TBrushVariant::NameChanges();

  // The name, or when a variant's name matches it (see BrushNamesMatch), the name with " (n)"
  // for the first free n.
  QString UniqueVariantName(const QString& name) const;
  // Call with the lock held: brings the name index up to date after renames.
  void CheckVariantNames() const;
  int32_t IndexOfVariant(const QUuid& id) const;
  bool IsCategoryFolder(const QString& path) const;
  void Touch();
  void Notify(TBrushCategoryChangedContent content);
};
