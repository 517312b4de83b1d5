#pragma once
// The "Deskew Document" dialog: the largest skew angle searched and the threshold that tells
// the page from its background, found automatically unless the user sets it.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TDeskewDocumentForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  explicit TDeskewDocumentForm(const TDocumentSizeFormServices& services, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;

  QSpinBox* MaxAngleEdit = nullptr;
  QCheckBox* AutoThresholdBox = nullptr;
  QLabel* ThresholdLabel = nullptr;
  QSpinBox* ThresholdEdit = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  TFormTexts _;
};
