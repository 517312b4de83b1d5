/*
 * Finds or creates the library's categories and their variants, working on the library's own
 * services, cache and category list. LoadCategory picks the category for a folder and passes this
 * factory along to it, and GetVariant answers from the cache or else builds the variant from its
 * file and adds it to the cache.
 */
#include "presets/Velmira.BrushLibrary.Factory.h"

#include "presets/Velmira.BrushLibrary.Cache.h"
#include "presets/Velmira.BrushLibrary.Category.h"
#include "presets/Velmira.BrushLibrary.h"
#include "presets/Velmira.PresetIds.h"

#include <QFileInfo>

TBrushLibraryFactory::TBrushLibraryFactory(TBrushLibrary& library) : FBrushLibrary(library) {}

QStringList TBrushLibraryFactory::GetVariantFiles(const QString& folder) const {
  return FBrushLibrary.FServices.Resources->GetFiles(folder, QStringLiteral("*.xml"));
}

void TBrushLibraryFactory::LoadCategory(const QString& folder) {
  // The id comes from the folder's name alone, so same-named folders in different places fill one
  // category.
  const QUuid id = PresetIdFromName(QFileInfo(folder).completeBaseName());
  std::shared_ptr<TBrushCategory> category = FBrushLibrary.FindCategory(id);
  if (!category)
    category = FBrushLibrary.AppendCategory(std::make_shared<TBrushCategory>(folder, FBrushLibrary.FServices));
  category->LoadVariants(folder, *this);
}

std::shared_ptr<TBrushVariant> TBrushLibraryFactory::GetVariant(const QString& fileName) {
  TBrushLibraryCache& cache = *FBrushLibrary.FCache;
  // A known file can still yield a null variant; it is then read from its file like an unknown
  // one.
  if (cache.ContainsVariant(fileName))
    if (std::shared_ptr<TBrushVariant> variant = cache.GetVariant(fileName))
      return variant;
  std::shared_ptr<TBrushVariant> variant = TBrushVariant::CreateFromResource(
      fileName, FBrushLibrary.FServices.IsInstallationFile(fileName), FBrushLibrary.FServices.VariantServices());
  cache.AddVariant(fileName, variant);
  return variant;
}
