#pragma once
// The "Load Selection" and "Save Selection" dialogs: a saved selection of the active document,
// or of another open document of its size, made the selection or combined with it; and the
// selection saved as a new saved selection or combined into one.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/Velmira.SelectionOperations.h"
#include "ui/dialogs/models/Velmira.SavedSelections.Model.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TLoadSelectionForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  TLoadSelectionForm(const TDocumentSizeFormServices& services, std::shared_ptr<IDocuments> documents,
                     QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;

  QComboBox* SourceDocumentBox = nullptr;
  QComboBox* SourceSelectionBox = nullptr;
  QCheckBox* InvertBox = nullptr;
  TSelectionOperations Operations;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void FillSelections();

  TFormTexts _;
  TLoadSelectionModel FModel;
  int32_t FUpdateCount = 0;
};

class TSaveSelectionForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  TSaveSelectionForm(const TDocumentSizeFormServices& services, std::shared_ptr<IDocuments> documents,
                     QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;

  QComboBox* DestinationDocumentBox = nullptr;
  QComboBox* DestinationSelectionBox = nullptr;
  QLabel* NameLabel = nullptr;
  QLineEdit* DestinationNameEdit = nullptr;
  TSelectionOperations Operations;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void FillSelections();
  void ApplyDestination();

  TFormTexts _;
  TSaveSelectionModel FModel;
  int32_t FUpdateCount = 0;
};
