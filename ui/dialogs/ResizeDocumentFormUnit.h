#pragma once
// The "Canvas Size" dialog: a new canvas size of the active document, the side it grows or
// shrinks from, and whether new area takes the foreground or the background colour. A smaller
// canvas is confirmed first; an unchanged size closes it as Cancel.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/Velmira.SizeRows.h"
#include "ui/dialogs/models/ResizeDocumentFormUnit.Model.h"

#include <QDialog>

#include <memory>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

class TResizeDocumentForm : public QDialog,
                            public ICommandDialogForm,
                            public ICommandDialog,
                            public TSizeRowWidgets {
  Q_OBJECT

public:
  TResizeDocumentForm(TDocumentSizeFormServices services, int32_t width, int32_t height, int32_t dpi,
                      int32_t bytesPerPixel, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;
  void done(int result) override;

  const TResizeDocumentModel& Model() const { return FModel; }

  // TopLeftBtn ... BottomRightBtn in reading order.
  std::array<QToolButton*, 9> AnchorButtons{};
  QComboBox* FillBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void Refresh();

  TDocumentSizeFormServices FServices;
  TFormTexts _;
  TResizeDocumentModel FModel;
  std::unique_ptr<TSizeRows> FRows;
  int32_t FUpdateCount = 0;
};
