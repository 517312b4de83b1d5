#pragma once
// The "Duplicate Layer" dialog: the copy's name and its destination, the active document,
// another open one or a new document with a name of its own.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/models/DuplicateLayerFormUnit.Model.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDuplicateLayerForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  // The values as TDuplicateLayerModel takes them.
  TDuplicateLayerForm(const TDocumentSizeFormServices& services, int32_t layerIndex, const QString& layerName,
                      const QString& activeName, const std::vector<TDuplicateTarget>& others, int32_t newCount,
                      QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override { return FModel.Parameter(); }

  const TDuplicateLayerModel& Model() const { return FModel; }

  QLabel* OriginalNameLabel = nullptr;
  QLabel* NewNameLabel = nullptr;
  QLineEdit* NewNameEdit = nullptr;
  QComboBox* TargetDocumentBox = nullptr;
  QLabel* TargetNameLabel = nullptr;
  QLineEdit* TargetNameEdit = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void Refresh();

  TFormTexts _;
  TDuplicateLayerModel FModel;
};
