/*
 * Asks fontconfig for the installed faces and its sans-serif family, each time through a
 * configuration loaded for that call. The listing filters the faces, then sorts them and drops
 * duplicates before the font manager walks them.
 */
#include "document/fonts/Core.FontEngine.Native.FontManager.Fontconfig.h"

#include <QDir>
#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace {

// A configuration of our own, freed after use: fontconfig's implicit one lives until exit.
struct TFontconfig {
  FcConfig* Config = FcInitLoadConfigAndFonts();
  ~TFontconfig() {
    if (Config)
      FcConfigDestroy(Config);
  }
};

} // namespace

std::vector<TFontFileEntry> TFontconfigFontFileList::GetFontFiles() {
  std::vector<TFontFileEntry> entries;
  const TFontconfig fc;
  if (!fc.Config)
    return entries;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  // An empty pattern matches every font; the object set limits each answer to path and face index.
  FcFontSet* fonts = pattern && objects ? FcFontList(fc.Config, pattern, objects) : nullptr;
  if (fonts) {
    for (int i = 0; i < fonts->nfont; ++i) {
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file)
        continue;
      if (FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index) != FcResultMatch)
        index = 0;
      // Named instances of variable fonts carry the instance in the upper 16 bits.
      if (index < 0 || index > 0xFFFF)
        continue;
      // The path belongs to the font set, so it is copied before the set is destroyed.
      entries.push_back({QString::fromUtf8(reinterpret_cast<const char*>(file)), index});
    }
    FcFontSetDestroy(fonts);
  }
  if (objects)
    FcObjectSetDestroy(objects);
  if (pattern)
    FcPatternDestroy(pattern);
  SortFontFiles(entries, QDir::homePath());
  return entries;
}

// The order matters to the font manager: a later face replaces an earlier one of the same family
// and style, so the user's fonts win. Sorting by path also keeps a collection's faces together, so
// its file is opened once.
void SortFontFiles(std::vector<TFontFileEntry>& entries, const QString& homePath) {
  // With the closing slash, "/home/u" does not claim "/home/u2/a.ttf".
  const QString userPrefix = homePath.endsWith(QLatin1Char('/')) ? homePath : homePath + QLatin1Char('/');
  const auto isUser = [&](const TFontFileEntry& e) { return e.FileName.startsWith(userPrefix); };
  std::sort(entries.begin(), entries.end(), [&](const TFontFileEntry& a, const TFontFileEntry& b) {
    const bool userA = isUser(a), userB = isUser(b);
    if (userA != userB)
      return userB;
    if (const int c = QString::compare(a.FileName, b.FileName, Qt::CaseSensitive))
      return c < 0;
    return a.Index < b.Index;
  });
  // unique drops only neighbours; the sort has already put equal entries side by side.
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
}

QString FontconfigSansSerifFamily() {
  QString family;
  const TFontconfig fc;
  FcPattern* pattern = fc.Config ? FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")) : nullptr;
  if (!pattern)
    return family;
  // Both substitutions must come before the match: the configuration's rules first, then defaults
  // for what is still unset.
  FcConfigSubstitute(fc.Config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(fc.Config, pattern, &result)) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
      family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return family;
}
