#pragma once
// The "Rotate Canvas" dialog: a free turn of the whole document by whole degrees, clockwise or
// counter-clockwise. A turn by 0 or 360 degrees closes it as Cancel, so that no command runs.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QSpinBox;

class TRotateDocumentForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  explicit TRotateDocumentForm(const TDocumentSizeFormServices& services, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;
  void done(int result) override;

  // The angle handed on: negative counter-clockwise.
  int16_t Angle() const;

  QSpinBox* AngleEdit = nullptr;
  QRadioButton* CWBtn = nullptr;
  QRadioButton* CCWBtn = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  TFormTexts _;
};
