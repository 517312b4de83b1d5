#pragma once
// The "Lock all Layers in Group" dialog: the locks every layer of the active group takes.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/models/LockGroupedLayerFormUnit.Model.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TLockGroupedLayerForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  // The active group lies at layerIndex.
  TLockGroupedLayerForm(const TDocumentSizeFormServices& services, int32_t layerIndex, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override { return FModel.Parameter(); }

  const TLockGroupedLayerModel& Model() const { return FModel; }

  QCheckBox* PositionBox = nullptr;
  QLabel* PositionLabel = nullptr;
  QCheckBox* TransparencyBox = nullptr;
  QLabel* TransparencyLabel = nullptr;
  QCheckBox* AllBox = nullptr;
  QLabel* AllLabel = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void Refresh();

  TFormTexts _;
  TLockGroupedLayerModel FModel;
};
