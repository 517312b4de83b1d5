#pragma once
// The named shortcut sets the editor offers: the shipped ones, then the user's own. A fresh
// list is built from both folders at every resolution; additions and deletions reach the disk
// at once.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"

#include <memory>
#include <optional>

class TKeyboardShortcutsSets : public IKeyboardShortcutsSets {
public:
  // A set's name is a file name in the user's folder: at most this many UTF-8 bytes.
  static constexpr int MaxSetNameBytes = 200;

  using Inject = TInject<IStandardResources, IKeyboardShortcutsFolders>;
  TKeyboardShortcutsSets(std::shared_ptr<IStandardResources> resources,
                         std::shared_ptr<IKeyboardShortcutsFolders> folders);

  QStringList GetSets() const override { return FSets; }
  bool CanAddSet(const QString& name) const override;
  // Raises EVelmiraError for a name that SetFileName refuses.
  int32_t AddSet(const QString& name, const std::vector<TKeyboardShortcut>& shortcuts) override;
  bool CanDeleteSet(int32_t index) const override;
  void DeleteSet(int32_t index) override;
  std::vector<TKeyboardShortcut> LoadSet(int32_t index) const override;
  int32_t Count() const override { return int32_t(FSets.size()); }

  // The text a user typed as a name that can be a file in the folder: characters that file
  // names cannot hold become "_"; none for an empty name, "." or "..", or one over
  // MaxSetNameBytes.
  static std::optional<QString> SetFileName(const QString& text);
  // The file name without folder and extension.
  static QString DisplayName(const QString& path);

private:
  void CheckIndex(int32_t index) const;

  QStringList FSets;
  std::shared_ptr<IStandardResources> FResources;
  TKeyboardShortcutsPaths FPaths;
};

void RegisterKeyboardShortcutsSetsTypes();
