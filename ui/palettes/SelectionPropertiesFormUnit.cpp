/*
 * Builds a dialog with one name field and two buttons, and fills it from the active document as it
 * is at construction. The selection's index is remembered then and not read again, so GetParameter
 * pairs that index with whatever the field holds when it is called.
 */
#include "ui/palettes/SelectionPropertiesFormUnit.h"

#include "commands/Velmira.Command.SetSelectionProperties.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Selections.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSelectionPropertiesForm::TSelectionPropertiesForm(const std::shared_ptr<IDocuments>& documents,
                                                   std::shared_ptr<ILocalization> localization,
                                                   QWidget* parent)
    : QDialog(parent), _(std::move(localization), QStringLiteral("SelectionPropertiesForm")) {
  setObjectName(_.FormName());
  setWindowTitle(_(QStringLiteral("Selection Properties")));
  setFixedSize(ClientWidth, ClientHeight);
  auto* column = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  Label1 = new QLabel(_(QStringLiteral("Name:")), this);
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  row->addWidget(Label1);
  row->addWidget(NameEdit, 1);
  column->addLayout(row);
  const TPaletteDialogButtons buttons = AddPaletteDialogButtons(*this, *column, _, "OkBtn");
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  const std::shared_ptr<IDocument> document = documents->GetActive();
  // Without an active document the index stays -1 and the field empty; the dialog still opens.
  // With a document but no active selection, the index is whatever ActiveIndex returns and the
  // field is empty.
  if (const TDocumentData* data = document ? document->Data() : nullptr) {
    FSelectionIndex = data->Selections().ActiveIndex();
    if (const TSelectionItem* selection = data->Selections().Active())
      NameEdit->setText(selection->Name());
  }
  NameEdit->setFocus();
}

TCommandParameterPtr TSelectionPropertiesForm::GetParameter() {
  return std::make_shared<TSetSelectionPropertiesCommandParameter>(FSelectionIndex, NameEdit->text());
}
