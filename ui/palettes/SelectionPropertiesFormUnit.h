#pragma once
// The "Selection Properties" dialog of the SetSelectionProperties command: the name of the
// active document's active saved selection, edited and handed on with its position.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "ui/palettes/Velmira.Palettes.FormTexts.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class TSelectionPropertiesForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  static constexpr int ClientWidth = 388;
  static constexpr int ClientHeight = 64;

  TSelectionPropertiesForm(const std::shared_ptr<IDocuments>& documents, std::shared_ptr<ILocalization> localization,
                           QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  // The position taken when the dialog opened and the edited name.
  TCommandParameterPtr GetParameter() override;

  int32_t SelectionIndex() const { return FSelectionIndex; }

  QLabel* Label1 = nullptr;
  QLineEdit* NameEdit = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  TPaletteFormTexts _;
  int32_t FSelectionIndex = -1;
};
