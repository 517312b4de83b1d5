/*
 * Offers the engine's families to the rest of the program and picks the default font. Initialize
 * must run first, since the queries go through the engine pointer it sets.
 */
#include "document/fonts/Velmira.FontsManager.h"

#include "core/base/Core.Exception.h"
#include "core/Core.Logging.h"
#include "document/fonts/Core.FontEngine.DefaultFontName.h"
#include "document/fonts/Core.FontEngine.FontManager.Helper.h"
#include "document/fonts/Core.FontEngine.Native.FontManager.Fontconfig.h"
#include "document/fonts/Core.FontEngine.h"

#include <QStringList>

TFontsManagerFont MakeFontsManagerFont(const TFontManagerItem& item) {
  TFontsManagerFont font;
  font.FaceName = item.FaceName;
  if (HasRegular(item))
    font.Styles.Include(TFontsManagerFontStyle::Regular);
  if (HasBold(item))
    font.Styles.Include(TFontsManagerFontStyle::Bold);
  if (HasItalic(item))
    font.Styles.Include(TFontsManagerFontStyle::Italic);
  if (HasBoldItalic(item))
    font.Styles.Include(TFontsManagerFontStyle::BoldItalic);
  return font;
}

TFontsManager::TFontsManager()
    : TFontsManager([]() -> TFontEngine& { return TFontEngine::Initialize(); }, &FontconfigSansSerifFamily) {}

TFontsManager::TFontsManager(TEngineSource engine, TSansSerifSource sansSerif)
    : FEngineSource(std::move(engine)), FSansSerifSource(std::move(sansSerif)) {}

// The gate for every query: it turns a call made too early into an exception instead of a null
// dereference.
TFontEngine& TFontsManager::Engine() const {
  if (!FFontEngine)
    throw EVelmiraError("The fonts manager is used before it was initialized");
  return *FFontEngine;
}

void TFontsManager::Initialize() {
  FFontEngine = &FEngineSource();
  // The order is the preference: if only Times New Roman and the system's sans-serif family are
  // installed, Times New Roman is chosen.
  QStringList candidates{QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("Times New Roman")};
  // Machines without those three usually have fonts of their own; the one the system
  // prefers for sans-serif text is the closest to the first choice.
  const QString sansSerif = FSansSerifSource ? FSansSerifSource() : QString();
  // A missing source and an empty answer both end here, leaving just the three fixed names.
  if (!sansSerif.isEmpty())
    candidates.append(sansSerif);
  for (const QString& name : candidates) {
    if (FFontEngine->IndexOf(name) < 0)
      continue;
    SetDefaultFontName(name);
    TLog<TFontsManager>::Info("Using %s as default font", name);
    return;
  }
  // The engine stays set, so queries still work; only the default font name is left as it was.
  TLog<TFontsManager>::Error("Default font not found");
}

int32_t TFontsManager::Count() { return Engine().Count(); }

TFontsManagerFont TFontsManager::GetFont(const QString& faceName) {
  TFontEngine& engine = Engine();
  // An unlisted name gives a negative index, which GetItem answers with EArgumentOutOfRange, so
  // callers that are unsure ask IndexOf first.
  return MakeFontsManagerFont(engine.GetItem(engine.IndexOf(faceName)));
}

TFontsManagerFont TFontsManager::GetFont(int32_t index) { return MakeFontsManagerFont(Engine().GetItem(index)); }

int32_t TFontsManager::IndexOf(const QString& faceName) { return Engine().IndexOf(faceName); }
