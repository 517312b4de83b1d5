#pragma once
// The "Layer Properties" dialog: the active layer's position in a unit, name, blend mode,
// opacity and tag colour; and "Layer Group Properties", a group's name and tag colour only.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/models/LayerPropertiesFormUnit.Model.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TLayerPropertiesForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  // layer lies in a document of dpi pixels per inch.
  TLayerPropertiesForm(const TDocumentSizeFormServices& services, const TPixelLayer& layer, int32_t dpi,
                       QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override { return FModel.Parameter(); }
  void done(int result) override;

  const TLayerPropertiesModel& Model() const { return FModel; }

  // Present for a layer, none for a group.
  QGroupBox* PositionGroup = nullptr;
  QDoubleSpinBox* XPosEdit = nullptr;
  QDoubleSpinBox* YPosEdit = nullptr;
  QComboBox* XPosUnitBox = nullptr;
  QComboBox* YPosUnitBox = nullptr;
  QLabel* WidthLabel = nullptr;
  QLabel* HeightLabel = nullptr;
  QComboBox* BlendBox = nullptr;
  QSpinBox* OpacityEdit = nullptr;
  // Present for both.
  QGroupBox* GeneralGroup = nullptr;
  QLineEdit* NameEdit = nullptr;
  QComboBox* ColorBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void BuildPosition(QLayout& column);
  void Refresh();

  TFormTexts _;
  TLayerPropertiesModel FModel;
  int32_t FUpdateCount = 0;
};

class TLayerGroupPropertiesForm : public TLayerPropertiesForm {
  Q_OBJECT

public:
  using TLayerPropertiesForm::TLayerPropertiesForm;
};
