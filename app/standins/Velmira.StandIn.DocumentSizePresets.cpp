/*
 * Keeps document size presets in a list addressed by position, while the two file methods just
 * record that they were called. Each method that touches the list takes FLock for its whole body,
 * so single calls are atomic but a pair such as IndexOf and GetPreset is not.
 */
#include "app/standins/Velmira.StandIn.DocumentSizePresets.h"

#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"

#include <algorithm>
#include <tuple>

namespace {

QString FlagsName(TPresetFlags flags) { return flags == TPresetFlags::Custom ? QStringLiteral("Custom") : QStringLiteral("Default"); }

// Builds a tuple of references, so comparing two presets copies nothing. Flags takes part: a
// Custom and a Default preset of the same size are different.
auto Fields(const TSizePreset& p) {
  return std::tie(p.Caption, p.Width, p.Height, p.Dpi, p.Format, p.Content, p.ContentValue, p.DynamicValue, p.Flags,
                  p.Mode);
}

} // namespace

void TStandInDocumentSizePresets::LoadFromFile(const QString& fileName, TPresetFlags flags) {
  // The two-argument arg replaces both markers in one pass, so a "%2" inside the file name is left
  // as it is.
  Record(QStringLiteral("LoadFromFile %1 %2").arg(fileName, FlagsName(flags)));
}

void TStandInDocumentSizePresets::SaveToFile(const QString& fileName, TPresetFlags flags) {
  Record(QStringLiteral("SaveToFile %1 %2").arg(fileName, FlagsName(flags)));
}

// Captions need not be unique, because AddPreset accepts duplicates; the first match is returned,
// or -1 for none.
int32_t TStandInDocumentSizePresets::IndexOf(const QString& caption) {
  std::lock_guard lock(FLock);
  const auto found = std::find_if(FPresets.begin(), FPresets.end(),
                                  [&](const TSizePreset& preset) { return preset.Caption == caption; });
  return found == FPresets.end() ? -1 : int32_t(found - FPresets.begin());
}

int32_t TStandInDocumentSizePresets::IndexOf(const TSizePreset& preset) {
  std::lock_guard lock(FLock);
  const auto found = std::find_if(FPresets.begin(), FPresets.end(),
                                  [&](const TSizePreset& other) { return Fields(other) == Fields(preset); });
  return found == FPresets.end() ? -1 : int32_t(found - FPresets.begin());
}

int32_t TStandInDocumentSizePresets::AddPreset(const TSizePreset& preset) {
  std::lock_guard lock(FLock);
  FPresets.push_back(preset);
  return int32_t(FPresets.size()) - 1;
}

bool TStandInDocumentSizePresets::DeletePreset(int32_t index) {
  std::lock_guard lock(FLock);
  if (index < 0 || index >= int32_t(FPresets.size()))
    return false;
  // Later presets move down by one: after deleting index 1 of three, the former index 2 is found
  // at 1, and indices held by callers must be looked up again.
  FPresets.erase(FPresets.begin() + index);
  return true;
}

// Returns a copy made under the lock, which later changes to the list cannot affect. Unlike
// DeletePreset, it throws for a bad index.
TSizePreset TStandInDocumentSizePresets::GetPreset(int32_t index) {
  std::lock_guard lock(FLock);
  if (index < 0 || index >= int32_t(FPresets.size()))
    throw EVelmiraError(QStringLiteral("Document size preset index %1 out of range").arg(index));
  return FPresets[size_t(index)];
}

int32_t TStandInDocumentSizePresets::PresetCount() {
  std::lock_guard lock(FLock);
  return int32_t(FPresets.size());
}

void RegisterStandInDocumentSizePresetsTypes() {
  TTypesRegistry::Add<IDocumentSizePresets, TStandInDocumentSizePresets>().AsSingleton();
}
