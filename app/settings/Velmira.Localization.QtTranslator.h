#pragma once
// Gives Qt's own texts (standard dialog buttons, context menus of Qt's widgets) the
// program's language: each is looked up in the language file's global context.

#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QTranslator>

#include <memory>

class TLocalizationQtTranslator : public QTranslator {
public:
  explicit TLocalizationQtTranslator(std::shared_ptr<ILocalization> localization);

  bool isEmpty() const override { return false; }
  // An empty answer lets Qt keep its own text.
  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;

private:
  std::shared_ptr<ILocalization> FLocalization;
};
