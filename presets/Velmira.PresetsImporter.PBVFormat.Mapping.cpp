/*
 * Works out the category for each package folder ahead of extraction. Load asks the library once
 * for each distinct folder, and Apply answers from that table or does the same computation for a
 * folder it lacks.
 */
#include "presets/Velmira.PresetsImporter.PBVFormat.Mapping.h"

#include "core/Core.Common.h"
#include "presets/Velmira.PresetsImporter.BrushEntry.h"
#include "presets/Velmira.PresetsImporter.PBVFormat.PBVFile.h"
#include "presets/Velmira.PresetsImporter.SafePath.h"

TCategoryNameMapping::TCategoryNameMapping(std::shared_ptr<IBrushLibrary> brushLibrary,
                                           std::shared_ptr<ILocalization> localization)
    : FBrushLibrary(std::move(brushLibrary)), FLocalization(std::move(localization)) {}

void TCategoryNameMapping::Load(TPBVFile& file) {
  FData.clear();
  for (int64_t i = 0; i < file.Count(); ++i) {
    const std::optional<TSafeEntryPath> path = SplitSafeEntryName(file.Name(i));
    // Keys differ by case, so "Ink" and "ink" get an entry each, though both may lead to the same
    // category.
    if (path && !path->Folder.isEmpty() && !FData.count(path->Folder))
      FData.emplace(path->Folder, CategoryOf(path->Folder));
  }
}

QString TCategoryNameMapping::Apply(const QString& folder) const {
  const auto found = FData.find(folder);
  return found != FData.end() ? found->second : CategoryOf(folder);
}

QString TCategoryNameMapping::CategoryOf(const QString& folder) const {
  // The folder name is cleaned before the lookup, so the cleaned form is what gets compared.
  return ImportedCategoryName(*FBrushLibrary, FLocalization.get(), ReplaceInvalidChars(folder, QStringLiteral(".")));
}
