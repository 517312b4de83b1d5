#pragma once
// The process-wide entry to fonts: the list of installed families, and one open face at a
// pixel height with its glyph cache.
//
// Faces and caches are handed out by shared ownership: a cache stays usable for whoever
// holds it after another face was opened, and the engine's own state is guarded by a lock,
// so command threads and the text tool may ask for fonts at the same time.

#include "document/fonts/Core.FontEngine.Cache.h"
#include "document/fonts/Core.FontEngine.CurrentFont.h"
#include "document/fonts/Core.FontEngine.FontManager.h"

#include <functional>
#include <memory>
#include <mutex>

using TFontEngineManagerClass = std::function<std::unique_ptr<TFontEngineFontManager>()>;

class TFontEngine {
public:
  TFontEngine(TFontEngineFontClass fontClass, TFontEngineManagerClass managerClass);
  virtual ~TFontEngine();
  TFontEngine(const TFontEngine&) = delete;
  TFontEngine& operator=(const TFontEngine&) = delete;

  // The process's engine over our own reader and the installed files; created and loaded
  // by the first call.
  static TFontEngine& Initialize();
  static TFontEngine& Initialize(TFontEngineFontClass fontClass, TFontEngineManagerClass managerClass);
  // Null before Initialize.
  static TFontEngine* Instance();

  // Builds the family list once; Initialized tells whether it found any family.
  virtual void Load();
  bool Initialized() const;

  int32_t Count() const;
  // Outside 0..Count-1 raises EArgumentOutOfRange.
  TFontManagerItem GetItem(int32_t index) const;
  int32_t IndexOf(const QString& faceName) const;

  // The cache of the family's face for the style at `height` pixels per em, or null when
  // the engine found no fonts, the family is not listed, it has no face for the style or
  // the face cannot be read. Asking again for the open face (same name, case included, and
  // style) answers its cache at the new height.
  virtual std::shared_ptr<TFontEngineCache> GetFont(const QString& faceName, double height, bool bold, bool italic);

private:
  mutable std::mutex FLock;
  TFontEngineFontClass FFontBackend;
  bool FInitialized = false;
  TFontEngineCurrentFont FCurrentFont;
  std::unique_ptr<TFontEngineFontManager> FFontManager;
};
