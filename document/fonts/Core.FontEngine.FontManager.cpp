/*
 * Keeps the font families in the order they were added and hands them out by value, so changing a
 * fetched item needs SetItem to take effect.
 */
#include "document/fonts/Core.FontEngine.FontManager.h"

#include "core/Core.Format.h"
#include "core/Core.TypesRegistry.h"

TFontEngineFontManager::~TFontEngineFontManager() = default;

int32_t TFontEngineFontManager::Count() const { return int32_t(FItems.size()); }

void TFontEngineFontManager::CheckIndex(int32_t index) const {
  if (index < 0 || index >= Count())
    throw EArgumentOutOfRange(Format("Argument out of range: index %d of %d items", index, Count()));
}

TFontManagerItem TFontEngineFontManager::GetItem(int32_t index) const {
  CheckIndex(index);
  return FItems[std::size_t(index)];
}

// Case is ignored and the first match wins. Add does not look for an existing name, so a second
// family of the same name would not be found here.
int32_t TFontEngineFontManager::IndexOf(const QString& faceName) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].FaceName.compare(faceName, Qt::CaseInsensitive) == 0)
      return int32_t(i);
  return -1;
}

int32_t TFontEngineFontManager::Add(const TFontManagerItem& item) {
  FItems.push_back(item);
  return Count() - 1;
}

void TFontEngineFontManager::SetItem(int32_t index, const TFontManagerItem& item) {
  CheckIndex(index);
  FItems[std::size_t(index)] = item;
}
