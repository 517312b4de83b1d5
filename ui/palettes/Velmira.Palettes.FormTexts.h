#pragma once
// Translation of a palette dialog's texts in the dialog's own context, then the global one;
// the text itself without a localisation.

#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QString>

#include <memory>

class TPaletteFormTexts {
public:
  TPaletteFormTexts(std::shared_ptr<ILocalization> localization, QString formName)
      : FLocalization(std::move(localization)), FFormName(std::move(formName)) {}

  QString operator()(const QString& text) const;
  const QString& FormName() const { return FFormName; }

private:
  std::shared_ptr<ILocalization> FLocalization;
  QString FFormName;
};
