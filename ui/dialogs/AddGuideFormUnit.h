#pragma once
// The "New Guide" dialog: a horizontal or vertical guide at a position typed in pixels, inches,
// cm or mm at the document's resolution. The unit list opens at the preferred unit.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/models/AddGuideFormUnit.Model.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;

class TAddGuideForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  TAddGuideForm(const TDocumentSizeFormServices& services, int32_t documentDpi, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;

  const TAddGuideModel& Model() const { return FModel; }

  QRadioButton* HorizontalBtn = nullptr;
  QRadioButton* VerticalBtn = nullptr;
  QDoubleSpinBox* PosEdit = nullptr;
  QComboBox* PosUnitBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void ShowPosition();

  TFormTexts _;
  TAddGuideModel FModel;
  int32_t FUpdateCount = 0;
};
