#pragma once
// The "Content-Aware Scale" dialog: a new pixel size of the active layer, free at first and
// with a scale while kept in proportion. Confirming the layer's own size closes it as Cancel:
// the command refuses to carve a layer to the size it has.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/Velmira.SizeRows.h"
#include "ui/dialogs/models/SeamCarveLayerFormUnit.Model.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TSeamCarveLayerForm : public QDialog,
                            public ICommandDialogForm,
                            public ICommandDialog,
                            public TSizeRowWidgets {
  Q_OBJECT

public:
  // The layer at layerIndex is width x height pixels of bytesPerPixel; dpi is the document's.
  TSeamCarveLayerForm(const TDocumentSizeFormServices& services, int32_t layerIndex, int32_t width, int32_t height,
                      int32_t dpi, int32_t bytesPerPixel, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override { return FModel.Parameter(); }
  void done(int result) override;

  const TSeamCarveLayerModel& Model() const { return FModel; }

  QDoubleSpinBox* ScaleEdit = nullptr;
  QCheckBox* ConstrainBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void Refresh();

  TFormTexts _;
  TSeamCarveLayerModel FModel;
  std::unique_ptr<TSizeRows> FRows;
  int32_t FUpdateCount = 0;
};
