#pragma once
// The fonts service over the process's font engine.

#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "document/fonts/Core.FontEngine.FontManager.h"

#include <functional>

class TFontEngine;

// The family record of the service: the name, and a style for each face the family has.
TFontsManagerFont MakeFontsManagerFont(const TFontManagerItem& item);

class TFontsManager : public IFontsManager {
public:
  // Where Initialize takes the engine from, and the family the system prefers for
  // "sans-serif" (empty when it names none).
  using TEngineSource = std::function<TFontEngine&()>;
  using TSansSerifSource = std::function<QString()>;

  // The process's engine over the installed fonts, and fontconfig's choice.
  TFontsManager();
  TFontsManager(TEngineSource engine, TSansSerifSource sansSerif);

  // Takes the engine, then makes the first listed of "Arial", "Helvetica", "Times New
  // Roman" and the system's sans-serif family the default font of new text layers.
  void Initialize() override;
  int32_t Count() override;
  TFontsManagerFont GetFont(const QString& faceName) override;
  TFontsManagerFont GetFont(int32_t index) override;
  int32_t IndexOf(const QString& faceName) override;

private:
  TEngineSource FEngineSource;
  TSansSerifSource FSansSerifSource;
  TFontEngine* FFontEngine = nullptr;  // the process's engine, not owned

  TFontEngine& Engine() const;
};
