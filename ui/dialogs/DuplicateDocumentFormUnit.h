#pragma once
// The "Duplicate Document" dialog: the name of the copy ("<name> Copy" unless the user types
// another) and whether the copy keeps only the merged layers.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDuplicateDocumentForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  // fileName is the active document's file name with its extension, without folder.
  TDuplicateDocumentForm(const TDocumentSizeFormServices& services, const QString& fileName, int32_t layerCount,
                         QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;

  // The translated "%s Copy" with the file name without extension.
  const QString& DefaultName() const { return FDefaultName; }

  QLabel* OriginalNameLabel = nullptr;
  QLineEdit* NewNameEdit = nullptr;
  QCheckBox* FlattenLayerBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  TFormTexts _;
  QString FDefaultName;
};
