/*
 * Routes Translate and TranslatePreset through TranslateText, so one hook, fixed at construction,
 * decides the result of all three calls. The number passed to Translate never reaches the hook.
 */
#pragma once
// Localisation for tests: every text is its own translation unless a hook answers it.

#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <functional>
#include <utility>

class TStandInLocalization : public ILocalization {
public:
  using TTranslateHook = std::function<QString(const QString& input)>;

  TStandInLocalization() = default;
  explicit TStandInLocalization(TTranslateHook hook) : FHook(std::move(hook)) {}

  void Initialize() override {}
  int32_t LanguageCode() const override { return -1; }
  QString LanguageFile() const override { return {}; }
  QString Translate(const QString& input, uint32_t) const override { return TranslateText(input); }
  // An empty std::function tests false, so a default-constructed object hands the input back.
  QString TranslateText(const QString& input) const override { return FHook ? FHook(input) : input; }
  QString TranslatePreset(const QString& input) const override { return TranslateText(input); }

private:
  TTranslateHook FHook;
};
