#pragma once
// The "Fill" dialog: the active layer filled with one of five colours or with a gradient of the
// gradient library from the foreground to the background colour, at an opacity, optionally
// keeping the layer's transparency and optionally as impasto. The colours are the ones current
// when OK is pressed.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>
#include <QUuid>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TFillLayerForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  // The items of ContentsBox.
  enum TContents { ForegroundColor, BackgroundColor, Black, Gray, White, Gradient };

  // The active layer lies at layerIndex; gradients may be null (no gradient is offered then).
  TFillLayerForm(const TDocumentSizeFormServices& services, std::shared_ptr<IGradientLibrary> gradients,
                 int32_t layerIndex, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;

  // The gradient chosen in GradientBox, empty without one.
  QUuid SelectedGradient() const;

  QGroupBox* ContentsGroup = nullptr;
  QComboBox* ContentsBox = nullptr;
  QComboBox* GradientBox = nullptr;
  QCheckBox* ImpastoBox = nullptr;
  QGroupBox* BlendingGroup = nullptr;
  QSpinBox* OpacityEdit = nullptr;
  QCheckBox* PreserveOpacityBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void FillGradients();
  void Arrange();

  TFormTexts _;
  TDocumentSizeFormServices FServices;
  std::shared_ptr<IGradientLibrary> FGradients;
  int32_t FLayerIndex;
  // The gradients' ids, parallel to GradientBox's items.
  std::vector<QUuid> FGradientIds;
};
