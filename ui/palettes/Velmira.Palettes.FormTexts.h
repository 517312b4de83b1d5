#pragma once
// What the palettes' dialogs share: their texts translated in the dialog's own context, then
// the global one (the text itself without a localisation), and their OK and Cancel row.

#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QString>

#include <memory>

class QBoxLayout;
class QDialog;
class QPushButton;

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

struct TPaletteDialogButtons {
  QPushButton* Ok;
  QPushButton* Cancel;
};

// OK (the default, named okName) and Cancel at the right of a row added to column; they accept
// and reject the dialog.
TPaletteDialogButtons AddPaletteDialogButtons(QDialog& dialog, QBoxLayout& column, const TPaletteFormTexts& _,
                                              const char* okName);
