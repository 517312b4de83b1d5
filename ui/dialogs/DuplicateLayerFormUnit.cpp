#include "ui/dialogs/DuplicateLayerFormUnit.h"

#include "ui/dialogs/Velmira.DialogButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString DuplicateLayerFormName = QStringLiteral("DuplicateLayerForm");
} // namespace

TDuplicateLayerForm::TDuplicateLayerForm(const TDocumentSizeFormServices& services, int32_t layerIndex,
                                         const QString& layerName, const QString& activeName,
                                         const std::vector<TDuplicateTarget>& others, int32_t newCount,
                                         QWidget* parent)
    : QDialog(parent), _(services.Localization, DuplicateLayerFormName),
      FModel(_, layerIndex, layerName, activeName, others, newCount) {
  setObjectName(DuplicateLayerFormName);
  setWindowTitle(_("Duplicate Layer"));
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  column->addLayout(form);
  OriginalNameLabel = new QLabel(FModel.OriginalName(), this);
  OriginalNameLabel->setObjectName(QStringLiteral("OriginalNameLabel"));
  OriginalNameLabel->setTextFormat(Qt::PlainText);
  form->addRow(_("Duplicate:"), OriginalNameLabel);
  NewNameLabel = new QLabel(_("As:"), this);
  NewNameEdit = new QLineEdit(FModel.NewName(), this);
  NewNameEdit->setObjectName(QStringLiteral("NewNameEdit"));
  form->addRow(NewNameLabel, NewNameEdit);

  auto* destination = new QGroupBox(_("Destination"), this);
  destination->setObjectName(QStringLiteral("DestinationGroup"));
  auto* target = new QFormLayout(destination);
  TargetDocumentBox = new QComboBox(destination);
  TargetDocumentBox->setObjectName(QStringLiteral("TargetDocumentBox"));
  TargetDocumentBox->addItems(FModel.Targets());
  target->addRow(_("Document:"), TargetDocumentBox);
  TargetNameLabel = new QLabel(_("Name:"), destination);
  TargetNameEdit = new QLineEdit(FModel.TargetName(), destination);
  TargetNameEdit->setObjectName(QStringLiteral("TargetNameEdit"));
  target->addRow(TargetNameLabel, TargetNameEdit);
  column->addWidget(destination);

  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  connect(NewNameEdit, &QLineEdit::textEdited, this, [this](const QString& text) { FModel.SetNewName(text); });
  connect(TargetNameEdit, &QLineEdit::textEdited, this, [this](const QString& text) { FModel.SetTargetName(text); });
  connect(TargetDocumentBox, &QComboBox::currentIndexChanged, this, [this](int item) {
    FModel.SetTarget(item);
    Refresh();
  });
  Refresh();
}

void TDuplicateLayerForm::Refresh() {
  const bool toNew = FModel.ToNewDocument();
  NewNameLabel->setEnabled(!toNew);
  NewNameEdit->setEnabled(!toNew);
  TargetNameLabel->setEnabled(toNew);
  TargetNameEdit->setEnabled(toNew);
}
