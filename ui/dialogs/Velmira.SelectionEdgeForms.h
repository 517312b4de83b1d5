/*
 * Declares two modal forms that are run through ShowModal and asked for their command parameter
 * through GetParameter.
 */
#pragma once
// The "Feather" and "Modify" dialogs: the radius that softens the selection's edge, and how
// far the selection contracts or expands.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QSpinBox;

class TFeatherSelectionForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  explicit TFeatherSelectionForm(const TDocumentSizeFormServices& services, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  // Makes a new parameter from the edit's present value at each call, whatever ShowModal answered.
  TCommandParameterPtr GetParameter() override;

  // Created in the constructor as a child of the form, which deletes it, so the pointer must not
  // be used after the form is gone.
  QSpinBox* RadiusEdit = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  TFormTexts _;
};

class TModifySelectionForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  explicit TModifySelectionForm(const TDocumentSizeFormServices& services, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;

  // Both buttons share one exclusive group, so checking either from code unchecks the other.
  QRadioButton* ContractBtn = nullptr;
  QRadioButton* ExpandBtn = nullptr;
  QSpinBox* ValueEdit = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  TFormTexts _;
};
