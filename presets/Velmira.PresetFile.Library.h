#pragma once
// The library of one preset file kind: loads every file of the kind from the installation's
// folder and the user's, adds the user's own items to the kind's user file, imports files and
// deletes items where they are stored. The list, the order, the active item and its data are
// the base's (presets/Velmira.PresetLibrary).

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"
#include "presets/Velmira.PresetFile.Item.h"
#include "presets/Velmira.PresetLibrary.h"
#include "presets/Velmira.UniqueNameIndex.h"

#include <QDir>

#include <mutex>
#include <set>
#include <type_traits>

// The kind's folders: the installation's, whose items are read-only, and the user's, which
// holds the kind's user file.
struct TPresetFileFolders {
  QString Standard;
  QString User;
};

// The folders of a kind named folderName: below the installation's Standard folder and below
// the user's data folder (none without one).
TPresetFileFolders PresetFileFolders(const QString& folderName, const std::shared_ptr<IUserDataFolder>& userDataFolder);

template <class TTraits>
class TPresetFileLibrary
    : public TLockedPresetLibrary<typename TTraits::TLibraryContract, typename TTraits::TItemChanged,
                                  typename TTraits::TActiveChanged> {
  using TBase = TLockedPresetLibrary<typename TTraits::TLibraryContract, typename TTraits::TItemChanged,
                                     typename TTraits::TActiveChanged>;

public:
  using TItem = typename TBase::TItem;
  using TData = typename TBase::TData;
  using TRecord = typename TTraits::TRecord;
  using TFileItem = typename TPresetFileItemFor<TTraits>::Type;
  using TInsertData = typename TPresetInsertDataFor<TTraits>::Type;

  // The highest number GetUniqueName appends.
  static constexpr int32_t MaxNameSuffix = 99999;

  TPresetFileLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                     std::shared_ptr<ILocalization> localization, TPresetFileFolders folders)
      : TBase(messenger, TTraits::SessionKey(), TTraits::DefaultActiveId()), FResources(std::move(resources)),
        FMessenger(std::move(messenger)), FLocalization(std::move(localization)), FFolders(std::move(folders)) {}

  // Loads each file of the kind in the folder, as the resources service lists them. A damaged
  // file gives the entries before the damage and a warning naming it.
  bool LoadPresets(const QString& folderName) override {
    const QStringList files = FResources->GetFiles(folderName, TTraits::FilePattern());
    for (const QString& file : files) {
      try {
        LoadFile(file);
      } catch (const EVelmiraError& e) {
        TLog<TPresetFileLibrary>::Warning(e, QStringLiteral("while loading \"%1\"").arg(file));
      }
    }
    return !files.isEmpty();
  }

  // Gives the file's entries unique names and ids the library does not hold, then loads it;
  // sends one Add with the empty id. Only files of the current version.
  std::vector<QUuid> AddItems(const QString& fileName) override {
    if (!FResources->Exists(fileName) || !TPresetFileReader<TTraits>::IsValid(fileName))
      return {};
    std::vector<QUuid> ids;
    std::set<QUuid> taken;
    TPresetFileUpdater<TTraits>(fileName).Fit([&](QString& name, QUuid& id) {
      if (id.isNull()) {
        name.clear();
        return;
      }
      name = GetUniqueName(name);
      // An id met earlier in the same file is taken too: a second item of one id could never
      // be chosen.
      if (this->GetItem(id) || !taken.insert(id).second) {
        id = QUuid::createUuid();
        taken.insert(id);
      }
      ids.push_back(id);
    });
    LoadFile(fileName);
    this->SendItemChanged(QUuid(), TPresetItemChangedContent::Add);
    return ids;
  }

  // Appends the item to the user file under a unique name; it does not become active. A kind
  // without Insert adds nothing and gives the empty id.
  QUuid AddItem(const QUuid& id, const QString& name, const TData& data) override {
    if constexpr (!CPresetFileInsertable<TTraits>)
      return {};
    else if constexpr (std::is_same_v<TInsertData, TData>)
      return AddEntry(id, name, data);
    else if constexpr (std::is_convertible_v<const TData&, TInsertData>)
      return AddEntry(id, name, TInsertData(data));
    else
      return {};
  }

  // The kind's user file, where added items go.
  QString UserFileName() const
    requires CPresetFileInsertable<TTraits>
  {
    return QDir(FFolders.User).filePath(TTraits::UserFileName());
  }

  // The name, or when an item's name or its translation matches it (letter case aside), the
  // name with " (n)" for the first free n; the name is cut so that the suffix is stored.
  QString GetUniqueName(const QString& name) {
    std::lock_guard lock(FNames.Lock);
    CheckNames();
    return FNames.Index.Unique(
        name, MaxNameSuffix,
        [](const QString& base, int32_t n) {
          if (n == 0)
            return PresetStoredName(base);
          const QString suffix = QStringLiteral(" (%1)").arg(n);
          return PresetStoredName(base, PresetNameUnits - int32_t(suffix.size())) + suffix;
        },
        [](const QString& candidate) { return candidate.toCaseFolded(); });
  }

protected:
  // AddItem's steps for the entry a kind makes of its data.
  QUuid AddEntry(const QUuid& id, const QString& name, const TInsertData& entry)
    requires CPresetFileInsertable<TTraits>
  {
    if (id.isNull() || !IsStorablePresetName(name) || !TTraits::Fits(entry) || this->GetItem(id))
      return {};
    if (!QDir().mkpath(FFolders.User))
      throw EFileOpenError(QStringLiteral("Cannot create the folder \"%1\"").arg(FFolders.User));
    const QString fileName = UserFileName();
    const TRecord record = TPresetFileUpdater<TTraits>(fileName).Insert(id, GetUniqueName(name), entry);
    if (record.ID.isNull())
      return {};
    const std::shared_ptr<TItem> item = MakeItem(fileName, record);
    const uint64_t before = this->ItemsGeneration();
    const QUuid added = this->InsertItem(item);
    if (!added.isNull())
      NoteAdded({item}, before);
    return added;
  }

  void DeleteItemData(TItem& item) override {
    if (auto* access = dynamic_cast<IPresetItemAccess*>(&item))
      access->DeleteData();
  }

private:
  // Lists the file's live entries behind the library's items; an id the library holds
  // already is skipped with a warning.
  void LoadFile(const QString& fileName) {
    const std::unique_ptr<TStream> stream = FResources->Load(fileName);
    if (!stream)
      return;
    TPresetFileReader<TTraits> reader(stream.get());
    if (!reader.ReadFile())
      return;
    if (reader.Damage() != TPresetFileDamage::None)
      TLog<TPresetFileLibrary>::Warning(PresetFileDamageText(reader.Damage(), fileName) +
                                        QStringLiteral("; the entries before the damage are loaded"));
    std::vector<std::shared_ptr<TItem>> items;
    std::set<QUuid> loaded;
    for (const TRecord& record : reader.Items()) {
      if (this->GetItem(record.ID) || !loaded.insert(record.ID).second) {
        TLog<TPresetFileLibrary>::Warning(QStringLiteral("The preset %1 of \"%2\" is loaded already and is skipped")
                                              .arg(PresetIdToText(record.ID), fileName));
        continue;
      }
      items.push_back(MakeItem(fileName, record));
    }
    const uint64_t before = this->ItemsGeneration();
    NoteAdded(this->AppendItems(items), before);
  }

  // The index of the items' names (each name and its translation, case-folded), kept in step
  // with the list: items added through this library are indexed as they come; any other change
  // of the list, and any rename, has it read anew at the next GetUniqueName.
  struct TNames {
    std::mutex Lock;
    TUniqueNameIndex Index;
    uint64_t Generation = 0;
    uint64_t NameChanges = TPresetFileItem<TTraits>::NameChanges();
  };

  void IndexName(const TItem& item) {
    const QString name = item.GetName();
    const QString key = name.toCaseFolded();
    FNames.Index.Add(key);
    if (!FLocalization)
      return;
    const QString translated = FLocalization->TranslatePreset(name).toCaseFolded();
    if (translated != key)
      FNames.Index.Add(translated);
  }

  // Call with FNames.Lock held.
  void CheckNames() {
    const uint64_t changes = TPresetFileItem<TTraits>::NameChanges();
    if (changes == FNames.NameChanges && this->ItemsGeneration() == FNames.Generation)
      return;
    FNames.NameChanges = changes;
    FNames.Index.Clear();
    for (const std::shared_ptr<TItem>& item : this->ItemsOfGeneration(FNames.Generation))
      IndexName(*item);
  }

  // Indexes the items one change of the list added, when the index was up to date before it and
  // no other change came between.
  void NoteAdded(const std::vector<std::shared_ptr<TItem>>& items, uint64_t before) {
    std::lock_guard lock(FNames.Lock);
    if (FNames.Generation != before || this->ItemsGeneration() != before + 1)
      return;
    for (const std::shared_ptr<TItem>& item : items)
      IndexName(*item);
    FNames.Generation = before + 1;
  }

  std::shared_ptr<TItem> MakeItem(const QString& fileName, const TRecord& record) {
    const bool readOnly = TPresetLibrary::IsInstallationPath(fileName, FFolders.Standard, FFolders.User);
    return std::make_shared<TFileItem>(fileName, record, readOnly, FMessenger, FResources);
  }

  const std::shared_ptr<IStandardResources> FResources;
  const std::shared_ptr<IMessenger> FMessenger;
  const std::shared_ptr<ILocalization> FLocalization;
  const TPresetFileFolders FFolders;
  TNames FNames;
};
