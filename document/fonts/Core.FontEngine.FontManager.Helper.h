#pragma once
// Operations on the family records of the font list.

#include "document/fonts/Core.FontEngine.FontManager.h"

TFontManagerItemFont EmptyItemFont();
TFontManagerItemFont MakeItemFont(const QString& fileName, int32_t index);
bool IsEmpty(const TFontManagerItemFont& font);

// A family of that name with four empty faces.
TFontManagerItem MakeFontManagerItem(const QString& faceName);
void Clear(TFontManagerItem& item);
bool HasRegular(const TFontManagerItem& item);
bool HasBold(const TFontManagerItem& item);
bool HasItalic(const TFontManagerItem& item);
bool HasBoldItalic(const TFontManagerItem& item);

// The face to open for a style. Bold and italic together fall back to bold, then italic, but
// never to regular (the answer may be empty); bold alone or italic alone fall back to regular.
TFontManagerItemFont ChooseFont(const TFontManagerItem& item, bool bold, bool italic);
