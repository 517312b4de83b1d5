/*
 * Collects the choices for copying a selection and turns them into a command parameter. The
 * constructor remembers the active selection's ID and name, then fills the destination box, whose
 * rows match FTargetDocuments index by index. SetTarget enables the name field that suits the
 * chosen row, and GetParameter reads that same field when the command asks for its parameter.
 * Nothing is copied here.
 */
#include "ui/palettes/DuplicateSelectionFormUnit.h"

#include "commands/Velmira.Command.DuplicateSelection.h"
#include "core/Core.Common.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Selections.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace DuplicateSelectionForm {

// The file name without its folder, so "work/plan.txt" shows as "plan.txt"; a document without
// data gets an empty title.
QString DocumentTitle(const IDocument& document) {
  return document.Data() ? QFileInfo(document.Data()->FileName()).fileName() : QString();
}

} // namespace DuplicateSelectionForm

TDuplicateSelectionForm::TDuplicateSelectionForm(std::shared_ptr<IDocuments> documents,
                                                 std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), _(std::move(localization), QStringLiteral("DuplicateSelectionForm")),
      FDocuments(std::move(documents)) {
  setObjectName(_.FormName());
  setWindowTitle(_(QStringLiteral("Duplicate Selection")));
  setFixedSize(ClientWidth, ClientHeight);
  // Has to come before the controls are built, because the original name and the suggested copy
  // name are taken from FSelectionName. Without an active selection the ID stays -1 and the name
  // empty.
  const std::shared_ptr<IDocument> active = FDocuments->GetActive();
  if (const TDocumentData* data = active ? active->Data() : nullptr) {
    if (const TSelectionItem* selection = data->Selections().Active()) {
      FSelectionID = selection->ID();
      FSelectionName = selection->Name();
    }
  }

  auto* column = new QVBoxLayout(this);
  auto* names = new QFormLayout;
  Label1 = new QLabel(_(QStringLiteral("Duplicate:")), this);
  OriginalNameLabel = new QLabel(FSelectionName, this);
  OriginalNameLabel->setObjectName(QStringLiteral("OriginalNameLabel"));
  // Selection names are free text; without this, Qt could take a name containing tags for rich
  // text.
  OriginalNameLabel->setTextFormat(Qt::PlainText);
  names->addRow(Label1, OriginalNameLabel);
  Label2 = new QLabel(_(QStringLiteral("As:")), this);
  NewNameEdit = new QLineEdit(DefaultSelectionName(), this);
  NewNameEdit->setObjectName(QStringLiteral("NewNameEdit"));
  names->addRow(Label2, NewNameEdit);
  column->addLayout(names);

  auto* group = new QGroupBox(_(QStringLiteral("Destination")), this);
  auto* target = new QFormLayout(group);
  Label3 = new QLabel(_(QStringLiteral("Document:")), group);
  TargetDocumentBox = new QComboBox(group);
  TargetDocumentBox->setObjectName(QStringLiteral("TargetDocumentBox"));
  TargetDocumentBox->setMaxVisibleItems(11);
  target->addRow(Label3, TargetDocumentBox);
  Label4 = new QLabel(_(QStringLiteral("Name:")), group);
  TargetNameEdit = new QLineEdit(group);
  TargetNameEdit->setObjectName(QStringLiteral("TargetNameEdit"));
  target->addRow(Label4, TargetNameEdit);
  InvertBox = new QCheckBox(_(QStringLiteral("Invert")), group);
  InvertBox->setObjectName(QStringLiteral("InvertBox"));
  target->addRow(InvertBox);
  column->addWidget(group);

  const TPaletteDialogButtons buttons = AddPaletteDialogButtons(*this, *column, _, "OkBtn");
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  {
    TUpdateGuard updating(FUpdateCount);
    FillTargets();
    // Row 0 exists even with no document open, since FillTargets ends with the "New" row. With an
    // active document, row 0 is that document.
    SetTarget(0);
    TargetNameEdit->setText(DefaultDocumentName());
    InvertBox->setChecked(false);
  }
  connect(TargetDocumentBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (FUpdateCount > 0)
      return;
    TUpdateGuard updating(FUpdateCount);
    SetTarget(index);
  });
  OkBtn->setFocus();
}

void TDuplicateSelectionForm::FillTargets() {
  const QSignalBlocker blocker(TargetDocumentBox);
  FTargetDocuments.clear();
  TargetDocumentBox->clear();
  const std::shared_ptr<IDocument> active = FDocuments->GetActive();
  // The active document goes first so that it is the default; the loop below skips it by ID to
  // avoid listing it twice.
  if (active) {
    FTargetDocuments.push_back(active->ID());
    TargetDocumentBox->addItem(DuplicateSelectionForm::DocumentTitle(*active));
  }
  for (const std::shared_ptr<IDocument>& document : FDocuments->GetAll()) {
    if (!document || (active && document->ID() == active->ID()))
      continue;
    FTargetDocuments.push_back(document->ID());
    TargetDocumentBox->addItem(DuplicateSelectionForm::DocumentTitle(*document));
  }
  FTargetDocuments.push_back(NoDocumentID);
  TargetDocumentBox->addItem(_(QStringLiteral("New")));
}

void TDuplicateSelectionForm::SetTarget(int index) {
  TargetDocumentBox->setCurrentIndex(index);
  // "New" is the last row: with two documents open the rows are 0, 1 and 2, and only index 2
  // enables the document name in place of the selection name.
  const bool toNew = index == TargetDocumentBox->count() - 1;
  Label2->setEnabled(!toNew);
  NewNameEdit->setEnabled(!toNew);
  Label4->setEnabled(toNew);
  TargetNameEdit->setEnabled(toNew);
}

QString TDuplicateSelectionForm::DefaultSelectionName() const {
  // The placeholder is replaced after translation, so a translation can put the name anywhere. For
  // "Sky" the English text gives "Sky Copy".
  return _(QStringLiteral("%s Copy")).replace(QStringLiteral("%s"), FSelectionName);
}

QString TDuplicateSelectionForm::DefaultDocumentName() const {
  // With NewCount at 2 the suggestion is "Untitled 3". The count is read at each call.
  return _(QStringLiteral("Untitled %d")).replace(QStringLiteral("%d"), QString::number(TDocumentData::NewCount() + 1));
}

TCommandParameterPtr TDuplicateSelectionForm::GetParameter() {
  int32_t selectionIndex = -1;
  const std::shared_ptr<IDocument> active = FDocuments->GetActive();
  if (const TDocumentData* data = active ? active->Data() : nullptr)
    selectionIndex = data->Selections().IndexOf(FSelectionID);
  const int item = TargetDocumentBox->currentIndex();
  // The range test covers -1, which Qt returns when no row is selected; such an index falls back
  // to a new document.
  const int32_t destination =
      item >= 0 && size_t(item) < FTargetDocuments.size() ? FTargetDocuments[size_t(item)] : NoDocumentID;
  QString name;
  if (destination == NoDocumentID) {
    // The typed text is cleaned first and tested afterwards, so input of which nothing remains
    // also gets the default name.
    name = ValidFileName(TargetNameEdit->text());
    if (name.isEmpty())
      name = DefaultDocumentName();
  } else {
    name = ValidFileName(NewNameEdit->text());
    if (name.isEmpty())
      name = DefaultSelectionName();
  }
  return std::make_shared<TDuplicateSelectionCommandParameter>(selectionIndex, name, InvertBox->isChecked(),
                                                               destination);
}
