#pragma once
// What the save-brush and save-captured windows share: a prompt over a name edit, one option
// box that shows more controls below it, and OK and Cancel under the lowest control, all laid
// out in dialog units measured on the window's font.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"
#include "ui/presetmanager/models/Velmira.PresetDialogLayout.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TSaveNameForm : public QDialog {
public:
  TSaveNameForm(std::shared_ptr<ILocalization> localization, const QString& formName, QWidget* parent = nullptr);

  void SetTitle(const QString& title) { setWindowTitle(title); }
  void SetPrompt(const QString& prompt);
  void SetValue(const QString& value);
  // The name trimmed of characters with a code of 32 or less.
  QString Value() const;
  const TSaveDialogUnits& Units() const { return FUnits; }

  QLabel* PromptLabel = nullptr;
  QLineEdit* ValueEdit = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

protected:
  // The option box below the name edit; the layout starts from its bottom.
  void PlaceOptionBox(QCheckBox* box);
  // The buttons 15 below bottom and the client height under them.
  void PlaceButtons(int bottom);
  static int Bottom(const QWidget* widget);

  TFormTexts _;

private:
  TSaveDialogUnits FUnits;
};
