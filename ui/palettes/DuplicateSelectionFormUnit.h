#pragma once
// The "Duplicate Selection" dialog of the DuplicateSelection command: the active saved
// selection of the active document copied under a new name into an open document, or into a
// new document of its own name, optionally inverted.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "ui/palettes/Velmira.Palettes.FormTexts.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDuplicateSelectionForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  static constexpr int ClientWidth = 409;
  static constexpr int ClientHeight = 183;

  TDuplicateSelectionForm(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                          QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  // The selection is looked up again by its ID: when it went while the dialog was open, the
  // position is -1 and the command refuses it.
  TCommandParameterPtr GetParameter() override;

  // The document ID of every destination, -1 ("New") last.
  const std::vector<int32_t>& TargetDocuments() const { return FTargetDocuments; }

  QLabel* Label1 = nullptr;
  QLabel* OriginalNameLabel = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* NewNameEdit = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* TargetDocumentBox = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* TargetNameEdit = nullptr;
  QCheckBox* InvertBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void FillTargets();
  void SetTarget(int index);
  QString DefaultSelectionName() const;
  QString DefaultDocumentName() const;

  TPaletteFormTexts _;
  std::shared_ptr<IDocuments> FDocuments;
  int32_t FUpdateCount = 0;
  int32_t FSelectionID = -1;
  QString FSelectionName;
  std::vector<int32_t> FTargetDocuments;
};
