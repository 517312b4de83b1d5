/*
 * Translates between the names an import package carries and the names the brush library and its
 * palettes use. A category is matched by its shown name but answered by its stored one, while the
 * result line is assembled the other way, from stored names put through translation. Localization
 * may be null throughout, and names then pass unchanged.
 */
#include "presets/Velmira.PresetsImporter.BrushEntry.h"

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"

namespace {

// "%s" by "%s" in turn, so that a name holding "%s" stays as it is.
QString FormatTwo(const QString& format, const QString& first, const QString& second) {
  QString text = format;
  const qsizetype at = text.indexOf(QLatin1String("%s"));
  if (at < 0)
    return text;
  text.replace(at, 2, first);
  // Searching on from the end of the inserted text leaves a "%s" inside it alone: "%s in %s" with
  // "a%s" and "b" gives "a%s in b".
  const qsizetype next = text.indexOf(QLatin1String("%s"), at + first.size());
  if (next >= 0)
    text.replace(next, 2, second);
  return text;
}

}  // namespace

QString ImportedCategoryName(IBrushLibrary& library, const ILocalization* localization, const QString& name) {
  for (const std::shared_ptr<IBrushCategory>& category : library.Categories()) {
    const QString own = category->GetName();
    const QString shown = localization ? localization->TranslatePreset(own) : own;
    if (shown.compare(name, Qt::CaseInsensitive) == 0)
      return own;
  }
  return name;
}

QString ImportedBrushLine(const ILocalization* localization, const QString& variant, const QString& category) {
  const QString format = QStringLiteral("\"%s\" in category \"%s\"");
  if (!localization)
    return FormatTwo(format, variant, category);
  return FormatTwo(localization->TranslateText(format), localization->TranslatePreset(variant),
                   localization->TranslatePreset(category));
}

QString ImportShortVersion(TContainer& container) {
  if (!container.HasService<IProductInfo>())
    return {};
  const std::shared_ptr<IProductInfo> product = container.Resolve<IProductInfo>();
  return QStringLiteral("%1.%2").arg(product->VersionMajor()).arg(product->VersionMinor());
}
