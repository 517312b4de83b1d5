#pragma once
// The "Document Size" dialog: a new pixel size of the active document, kept in proportion
// with a scale in percent, and its resolution, with or without resampling. Confirming without
// a change closes it as Cancel, so that no command runs.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/Velmira.SizeRows.h"
#include "ui/dialogs/models/ScaleDocumentFormUnit.Model.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TScaleDocumentForm : public QDialog,
                            public ICommandDialogForm,
                            public ICommandDialog,
                            public TSizeRowWidgets {
  Q_OBJECT

public:
  // width x height at dpi of bytesPerPixel: the document's current size.
  TScaleDocumentForm(const TDocumentSizeFormServices& services, int32_t width, int32_t height, int32_t dpi,
                     int32_t bytesPerPixel, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override { return FModel.Parameter(); }
  void done(int result) override;

  const TScaleDocumentModel& Model() const { return FModel; }

  QLabel* DpiLabel = nullptr;
  QDoubleSpinBox* DpiEdit = nullptr;
  QDoubleSpinBox* ScaleEdit = nullptr;
  QCheckBox* ConstrainBox = nullptr;
  QCheckBox* ResampleBox = nullptr;
  QComboBox* ResampleQualityBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void Refresh();

  TFormTexts _;
  TScaleDocumentModel FModel;
  std::unique_ptr<TSizeRows> FRows;
  int32_t FUpdateCount = 0;
};
