/*
 * Builds family records and picks one of their four faces by style. A face counts as present when
 * its file name is not empty; the index plays no part in that test.
 */
#include "document/fonts/Core.FontEngine.FontManager.Helper.h"

TFontManagerItemFont EmptyItemFont() { return {QString(), -1}; }

TFontManagerItemFont MakeItemFont(const QString& fileName, int32_t index) { return {fileName, index}; }

bool IsEmpty(const TFontManagerItemFont& font) { return font.FileName.isEmpty(); }

TFontManagerItem MakeFontManagerItem(const QString& faceName) {
  TFontManagerItem item;
  item.FaceName = faceName;
  return item;
}

void Clear(TFontManagerItem& item) { item = TFontManagerItem(); }

bool HasRegular(const TFontManagerItem& item) { return !IsEmpty(item.Regular); }
bool HasBold(const TFontManagerItem& item) { return !IsEmpty(item.Bold); }
bool HasItalic(const TFontManagerItem& item) { return !IsEmpty(item.Italic); }
bool HasBoldItalic(const TFontManagerItem& item) { return !IsEmpty(item.BoldItalic); }

TFontManagerItemFont ChooseFont(const TFontManagerItem& item, bool bold, bool italic) {
  if (bold && italic) {
    if (HasBoldItalic(item))
      return item.BoldItalic;
    if (HasBold(item))
      return item.Bold;
    // This may be an empty record: a family with only a regular face gives one for bold italic, so
    // test the answer with IsEmpty before opening it.
    return item.Italic;
  }
  if (bold)
    return HasBold(item) ? item.Bold : item.Regular;
  if (italic)
    return HasItalic(item) ? item.Italic : item.Regular;
  return item.Regular;
}
