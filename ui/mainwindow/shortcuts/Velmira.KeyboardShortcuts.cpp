/*
 * Keeps the active set as a vector of records, filled by Initialize and written out by Release.
 * Lookups scan it from the front and return an index, which holds only until the set is replaced.
 * Reading turns a failure into an empty list, whereas writing lets the exception through to the
 * caller.
 */
#include "ui/mainwindow/shortcuts/Velmira.KeyboardShortcuts.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.KeyboardShortcuts.VKSReader.h"
#include "core/Velmira.KeyboardShortcuts.VKSWriter.h"

#include <QFileInfo>

TKeyboardShortcuts::TKeyboardShortcuts(std::shared_ptr<IStandardResources> resources,
                                       std::shared_ptr<IKeyboardShortcutsFolders> folders)
    : FResources(std::move(resources)), FFolders(std::move(folders)) {}

std::vector<TKeyboardShortcut> TKeyboardShortcuts::ReadSet(IStandardResources& resources, const QString& fileName) {
  if (!resources.Exists(fileName))
    return {};
  try {
    const std::unique_ptr<TStream> stream = resources.Load(fileName);
    TKeyboardShortcutsVKSReader reader(stream.get());
    // When ReadFile reports failure, records read up to that point are dropped, so a damaged file
    // does not yield part of a set.
    return reader.ReadFile() ? reader.Items() : std::vector<TKeyboardShortcut>();
  } catch (const EVelmiraError& error) {
    TLog<TKeyboardShortcuts>::Warning(error, QStringLiteral("while reading %1").arg(fileName));
    return {};
  }
}

bool TKeyboardShortcuts::LoadFromFile(const QString& fileName) {
  std::vector<TKeyboardShortcut> read = ReadSet(*FResources, fileName);
  // A file without records counts as a failure too, so Initialize goes on to the default set.
  if (read.empty())
    return false;
  FShortcuts = std::move(read);
  return true;
}

void TKeyboardShortcuts::Initialize() {
  const TKeyboardShortcutsPaths paths = FFolders->Paths();
  if (LoadFromFile(paths.UserFileName))
    return;
  // An empty file is what an empty set leaves; anything else that does not read is damage.
  if (QFileInfo(paths.UserFileName).size() > 0)
    TLog<TKeyboardShortcuts>::Warning(
        QStringLiteral("The keyboard shortcuts file %1 cannot be read; the default set is used").arg(paths.UserFileName));
  // If this fails as well, Initialize still returns normally and the set stays as it was, empty in
  // a new object.
  if (!LoadFromFile(paths.DefaultFileName))
    TLog<TKeyboardShortcuts>::Warning(QStringLiteral("The default keyboard shortcuts cannot be read"));
}

void TKeyboardShortcuts::Release() { SaveKeyboardShortcutsFile(FFolders->Paths().UserFileName, FShortcuts); }

// With duplicate values the record nearest the front wins, so the order of the set matters.
int32_t TKeyboardShortcuts::FindShortcut(TShortCut shortcut) const {
  for (std::size_t i = 0; i < FShortcuts.size(); ++i)
    if (FShortcuts[i].Value == shortcut)
      return int32_t(i);
  return -1;
}

int32_t TKeyboardShortcuts::FindShortcutById(TKeyboardShortcutId id) const {
  for (std::size_t i = 0; i < FShortcuts.size(); ++i)
    if (FShortcuts[i].Id == id)
      return int32_t(i);
  return -1;
}

TKeyboardShortcut TKeyboardShortcuts::GetShortcut(int32_t index) const {
  // The -1 of a search without a match raises here, so callers test the index first. The sign is
  // checked before the cast, which would turn a negative index into a huge one.
  if (index < 0 || std::size_t(index) >= FShortcuts.size())
    throw EArgumentOutOfRange(QStringLiteral("Argument out of range"));
  return FShortcuts[std::size_t(index)];
}

void SaveKeyboardShortcutsFile(const QString& fileName, const std::vector<TKeyboardShortcut>& shortcuts) {
  SaveFileAtomically(fileName, [&shortcuts](TStream& stream) { TKeyboardShortcutsVKSWriter(&stream).WriteFile(shortcuts); });
}

// One shared instance, because the menu update and the key processor have to see the same set that
// the editor replaces.
void RegisterKeyboardShortcutsTypes() { TTypesRegistry::Add<IKeyboardShortcuts, TKeyboardShortcuts>().AsSingleton(); }
