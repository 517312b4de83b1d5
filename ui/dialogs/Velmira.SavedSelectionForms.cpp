/*
 * Two dialogs that pick a document, then one of its saved selections, and have their model turn
 * the choice into a command parameter. A change of document goes to the model first, then
 * FillSelections rebuilds the selection list from it; the save form also runs ApplyDestination, so
 * that the name edit and the operation buttons fit the chosen destination. While FUpdateCount is
 * above zero the handlers ignore list changes, because the code itself is making them. The chosen
 * row and the other inputs stay in the widgets until GetParameter reads them.
 */
#include "ui/dialogs/Velmira.SavedSelectionForms.h"

#include "ui/dialogs/Velmira.DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString LoadSelectionFormName = QStringLiteral("LoadSelectionForm");
const QString SaveSelectionFormName = QStringLiteral("SaveSelectionForm");

// Rows follow the order of model.Documents(), which lets a row index go straight to
// SetDocumentIndex.
QComboBox* DocumentList(QWidget* parent, const char* name, const TSavedSelectionsModel& model) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setMaxVisibleItems(11);
  for (const TSelectionDocument& document : model.Documents())
    box->addItem(document.Name);
  box->setCurrentIndex(model.DocumentIndex());
  return box;
}

// Starts empty, since its rows depend on the chosen document; each form's FillSelections fills it.
QComboBox* SelectionList(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

} // namespace

TLoadSelectionForm::TLoadSelectionForm(const TDocumentSizeFormServices& services,
                                       std::shared_ptr<IDocuments> documents, QWidget* parent)
    : QDialog(parent), _(services.Localization, LoadSelectionFormName), FModel(std::move(documents)) {
  setObjectName(LoadSelectionFormName);
  setWindowTitle(_("Load Selection"));
  // Held for the whole constructor. FillSelections raises and lowers the count inside this span,
  // so a plain flag would already be cleared when it returns.
  ++FUpdateCount;
  auto* column = new QVBoxLayout(this);
  auto* source = new QGroupBox(_("Source"), this);
  auto* rows = new QFormLayout(source);
  SourceDocumentBox = DocumentList(source, "SourceDocumentBox", FModel);
  rows->addRow(_("Document:"), SourceDocumentBox);
  SourceSelectionBox = SelectionList(source, "SourceSelectionBox");
  rows->addRow(_("Selection:"), SourceSelectionBox);
  InvertBox = new QCheckBox(_("Invert"), source);
  InvertBox->setObjectName(QStringLiteral("InvertBox"));
  rows->addRow(QString(), InvertBox);
  column->addWidget(source);
  Operations = AddSelectionOperations(*this, _);
  column->addWidget(Operations.Group);
  // Combining needs a selection to combine with.
  Operations.SetCombining(FModel.HasLiveSelection());
  FillSelections();
  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
  connect(SourceDocumentBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (FUpdateCount > 0)
      return;
    FModel.SetDocumentIndex(index);
    FillSelections();
  });
  --FUpdateCount;
}

void TLoadSelectionForm::FillSelections() {
  ++FUpdateCount;
  SourceSelectionBox->clear();
  SourceSelectionBox->addItems(FModel.SelectionNames());
  SourceSelectionBox->setCurrentIndex(FModel.ActiveSelectionIndex());
  --FUpdateCount;
}

// The row is -1 when the chosen document offers no saved selections, and it reaches the model as
// it is.
TCommandParameterPtr TLoadSelectionForm::GetParameter() {
  return FModel.Parameter(SourceSelectionBox->currentIndex(), Operations.Mode(), InvertBox->isChecked());
}

TSaveSelectionForm::TSaveSelectionForm(const TDocumentSizeFormServices& services,
                                       std::shared_ptr<IDocuments> documents, QWidget* parent)
    : QDialog(parent), _(services.Localization, SaveSelectionFormName), FModel(std::move(documents)) {
  setObjectName(SaveSelectionFormName);
  setWindowTitle(_("Save Selection"));
  ++FUpdateCount;
  auto* column = new QVBoxLayout(this);
  auto* destination = new QGroupBox(_("Destination"), this);
  auto* rows = new QFormLayout(destination);
  DestinationDocumentBox = DocumentList(destination, "DestinationDocumentBox", FModel);
  rows->addRow(_("Document:"), DestinationDocumentBox);
  DestinationSelectionBox = SelectionList(destination, "DestinationSelectionBox");
  rows->addRow(_("Selection:"), DestinationSelectionBox);
  NameLabel = new QLabel(_("Name:"), destination);
  DestinationNameEdit = new QLineEdit(destination);
  DestinationNameEdit->setObjectName(QStringLiteral("DestinationNameEdit"));
  NameLabel->setBuddy(DestinationNameEdit);
  rows->addRow(NameLabel, DestinationNameEdit);
  column->addWidget(destination);
  Operations = AddSelectionOperations(*this, _);
  column->addWidget(Operations.Group);
  // Must follow the creation of the name label, the name edit and the operation buttons, because
  // FillSelections ends in ApplyDestination, which uses all of them.
  FillSelections();
  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
  connect(DestinationDocumentBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (FUpdateCount > 0)
      return;
    FModel.SetDocumentIndex(index);
    FillSelections();
  });
  // Covers a destination picked by the user; for a rebuilt list FillSelections calls
  // ApplyDestination itself.
  connect(DestinationSelectionBox, &QComboBox::currentIndexChanged, this, [this] {
    if (FUpdateCount == 0)
      ApplyDestination();
  });
  --FUpdateCount;
}

void TSaveSelectionForm::FillSelections() {
  ++FUpdateCount;
  // clear() moves the current row to -1 and the first added item moves it to 0, so without the
  // raised count ApplyDestination would run on a half-built list.
  DestinationSelectionBox->clear();
  DestinationSelectionBox->addItems(FModel.DestinationNames(_));
  DestinationSelectionBox->setCurrentIndex(FModel.FirstDestination());
  --FUpdateCount;
  ApplyDestination();
}

void TSaveSelectionForm::ApplyDestination() {
  // A new saved selection takes a name and cannot combine with anything.
  const bool isNew = FModel.Destination(DestinationSelectionBox->currentIndex()) < 0;
  NameLabel->setEnabled(isNew);
  DestinationNameEdit->setEnabled(isNew);
  // Turning combining off also checks New Selection, so an Add chosen for an existing selection
  // does not come back after a visit to a new one.
  Operations.SetCombining(!isNew);
}

// The name is passed even when its edit is disabled, so the model receives a text along with an
// existing destination too.
TCommandParameterPtr TSaveSelectionForm::GetParameter() {
  return FModel.Parameter(DestinationSelectionBox->currentIndex(), DestinationNameEdit->text(), Operations.Mode(), _);
}
