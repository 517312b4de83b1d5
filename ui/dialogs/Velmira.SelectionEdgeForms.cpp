/*
 * Builds one dialog for a feather radius and one for contracting or expanding a selection, and
 * packs the entered values into command parameters. Neither form looks at a document or a
 * selection: the constructors set fixed starting values, and GetParameter reads the widgets at the
 * moment it is called. Both number edits come from PixelsEdit and so share one range.
 */
#include "ui/dialogs/Velmira.SelectionEdgeForms.h"

#include "commands/Velmira.Command.FeatherSelection.h"
#include "commands/Velmira.Command.ModifySelection.h"
#include "ui/dialogs/Velmira.DialogButtons.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Each name serves as the form's object name and is also handed to its TFormTexts along with the
// translations, so a rename affects both.
const QString FeatherSelectionFormName = QStringLiteral("FeatherSelectionForm");
const QString ModifySelectionFormName = QStringLiteral("ModifySelectionForm");

// Selections are grown and softened by 1 to 1000 pixels.
QSpinBox* PixelsEdit(QWidget* parent, const char* name, int value) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(QLatin1String(name));
  // The range is set before the value because a spin box clamps to its current range, which starts
  // as 0 to 99: a value of 200 set first would become 99.
  edit->setRange(1, 1000);
  edit->setValue(value);
  return edit;
}

} // namespace

TFeatherSelectionForm::TFeatherSelectionForm(const TDocumentSizeFormServices& services, QWidget* parent)
    : QDialog(parent), _(services.Localization, FeatherSelectionFormName) {
  setObjectName(FeatherSelectionFormName);
  setWindowTitle(_("Feather"));
  auto* column = new QVBoxLayout(this);
  auto* rows = new QFormLayout;
  RadiusEdit = PixelsEdit(this, "RadiusEdit", 20);
  rows->addRow(_("Radius:"), RadiusEdit);
  column->addLayout(rows);
  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
}

TCommandParameterPtr TFeatherSelectionForm::GetParameter() {
  // Settles text that is not a valid number yet, such as an emptied edit, so that the edit and the
  // parameter agree on a number from 1 to 1000.
  RadiusEdit->interpretText();
  return std::make_shared<TFeatherSelectionCommandParameter>(RadiusEdit->value());
}

TModifySelectionForm::TModifySelectionForm(const TDocumentSizeFormServices& services, QWidget* parent)
    : QDialog(parent), _(services.Localization, ModifySelectionFormName) {
  setObjectName(ModifySelectionFormName);
  setWindowTitle(_("Modify"));
  auto* column = new QVBoxLayout(this);
  auto* command = new QGroupBox(_("Command"), this);
  auto* kinds = new QHBoxLayout(command);
  auto* group = new QButtonGroup(command);
  ContractBtn = new QRadioButton(_("Contract"), command);
  ContractBtn->setObjectName(QStringLiteral("ContractBtn"));
  ExpandBtn = new QRadioButton(_("Expand"), command);
  ExpandBtn->setObjectName(QStringLiteral("ExpandBtn"));
  for (QRadioButton* button : {ContractBtn, ExpandBtn}) {
    group->addButton(button);
    kinds->addWidget(button);
  }
  // An exclusive group cannot be emptied by a click, so with one button checked from the start
  // GetParameter can read "not Contract" as Expand.
  ContractBtn->setChecked(true);
  column->addWidget(command);
  auto* rows = new QFormLayout;
  ValueEdit = PixelsEdit(this, "ValueEdit", 10);
  rows->addRow(_("Modify by"), ValueEdit);
  column->addLayout(rows);
  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
}

TCommandParameterPtr TModifySelectionForm::GetParameter() {
  ValueEdit->interpretText();
  return std::make_shared<TModifySelectionCommandParameter>(
      ContractBtn->isChecked() ? TModifySelectionKind::Contract : TModifySelectionKind::Expand, ValueEdit->value());
}
