/*
 * Fills a list with the translated category names of one brush method. The engine supplies which
 * categories exist and in what order, while the tables here supply the words: the method selects a
 * table and the category id is the position in it.
 */
#include "ui/panels/GeneralBrushFrameUnit.BrushCategoryHelper.h"

#include "core/Core.Logging.h"
#include "paintcore/Core.PaintCore.BrushCategory.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"

#include <array>
#include <span>

namespace {

// Positions are category ids, so a reordering would rename categories. Methods 0 to 2 share this
// table, and 4 to 6 share SmearNames.
constexpr const char* CoverNames[] = {"Flat", "Soft", "Grainy Flat", "Grainy Soft", "Grainy Edge", "Grainy Hard"};
constexpr const char* EraserNames[] = {"Paint Remover Soft", "Background Soft", "Grainy Soft"};
constexpr const char* SmearNames[] = {"Flat", "Soft", "Grainy Flat", "Grainy Soft"};
constexpr const char* WarpNames[] = {"Warp", "Zoom In", "Zoom Out", "Twirl CW", "Twirl CCW"};
constexpr const char* OtherNames[] = {"Darken", "Lighten",    "Sharpen",           "Blur",
                                      "Add Grain", "Difference", "Reduce Saturation", "Add Contrast"};

// The category names of the methods 0 to 8, by category id.
const std::array<std::span<const char* const>, 9> CategoryNames{
    CoverNames, CoverNames, CoverNames, EraserNames, SmearNames, SmearNames, SmearNames, WarpNames, OtherNames};

} // namespace

TBrushCategoryHelper::TBrushCategoryHelper(std::shared_ptr<ILocalization> localization,
                                           std::shared_ptr<TPaintCore> paintCore)
    : FLocalization(std::move(localization)), FPaintCore(std::move(paintCore)) {}

void TBrushCategoryHelper::UpdateNames(TPaintCoreMethod method, QStringList& names) {
  // Compares only the method, not the contents of names, so callers are expected to pass the same
  // list each time.
  if (method == FLastMethod)
    return;
  names.clear();
  const TPaintCoreBrushMethod* brushMethod = FPaintCore->BrushOperators().GetMethod(method);
  if (!brushMethod)
    return;
  for (const TPaintCoreBrushCategory& category : brushMethod->Categories())
    names.append(GetName(method, category.ID()));
  FLastMethod = method;
}

QString TBrushCategoryHelper::GetName(TPaintCoreMethod method, TPaintCoreCategory category) {
  // Method 3 with category 1 gives "Background Soft"; category 3 is past the end of its three
  // names and takes the fallback.
  if (method >= 0 && size_t(method) < CategoryNames.size() && category >= 0 &&
      size_t(category) < CategoryNames[size_t(method)].size())
    return FLocalization->TranslateText(QString::fromLatin1(CategoryNames[size_t(method)][size_t(category)]));
  if (FWarned.emplace(method, category).second)
    TLog<TBrushCategoryHelper>::Warning(QStringLiteral("Unknown brush category name %1 of method %2").arg(category).arg(method));
  // Translated before the number goes in, so one entry with %1 serves every id.
  return FLocalization->TranslateText(QStringLiteral("Category %1")).arg(category);
}
