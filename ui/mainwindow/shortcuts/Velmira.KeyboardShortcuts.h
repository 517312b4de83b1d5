#pragma once
// The active keyboard-shortcut set: read at start-up from the user's file, or from the shipped
// default set when the user has none that can be read, and written back at shut-down.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"

#include <memory>
#include <vector>

class TKeyboardShortcuts : public IKeyboardShortcuts {
public:
  using Inject = TInject<IStandardResources, IKeyboardShortcutsFolders>;
  TKeyboardShortcuts(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IKeyboardShortcutsFolders> folders);

  // A user file that exists but cannot be read is logged as a warning; the default set loads.
  void Initialize() override;
  // Replaces the user's file atomically; an empty set leaves a 0-byte file, which the next start
  // takes for no user set.
  void Release() override;
  int32_t FindShortcut(TShortCut shortcut) const override;
  int32_t FindShortcutById(TKeyboardShortcutId id) const override;
  TKeyboardShortcut GetShortcut(int32_t index) const override;
  std::vector<TKeyboardShortcut> GetShortcuts() const override { return FShortcuts; }
  void SetShortcuts(const std::vector<TKeyboardShortcut>& shortcuts) override { FShortcuts = shortcuts; }

  // The records of the file fileName as the resources serve it; empty when it cannot be read.
  static std::vector<TKeyboardShortcut> ReadSet(IStandardResources& resources, const QString& fileName);

private:
  // Replaces the active set by the file's records; false, changing nothing, when it cannot.
  bool LoadFromFile(const QString& fileName);

  std::vector<TKeyboardShortcut> FShortcuts;
  std::shared_ptr<IStandardResources> FResources;
  std::shared_ptr<IKeyboardShortcutsFolders> FFolders;
};

// Writes the records to fileName atomically; no records leave an empty file. Raises when the
// file cannot be written, the old file then unchanged.
void SaveKeyboardShortcutsFile(const QString& fileName, const std::vector<TKeyboardShortcut>& shortcuts);

void RegisterKeyboardShortcutsTypes();
