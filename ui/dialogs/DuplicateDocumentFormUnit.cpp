#include "ui/dialogs/DuplicateDocumentFormUnit.h"

#include "commands/Velmira.Command.DuplicateDocument.h"
#include "ui/dialogs/Velmira.DialogButtons.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString DuplicateDocumentFormName = QStringLiteral("DuplicateDocumentForm");
} // namespace

TDuplicateDocumentForm::TDuplicateDocumentForm(const TDocumentSizeFormServices& services, const QString& fileName,
                                               int32_t layerCount, QWidget* parent)
    : QDialog(parent), _(services.Localization, DuplicateDocumentFormName),
      FDefaultName(TFormTexts::Fill(_("%s Copy"), {QFileInfo(fileName).completeBaseName()})) {
  setObjectName(DuplicateDocumentFormName);
  setWindowTitle(_("Duplicate Document"));
  auto* column = new QVBoxLayout(this);
  auto* rows = new QFormLayout;
  // File names come from outside: never read as markup.
  OriginalNameLabel = new QLabel(fileName, this);
  OriginalNameLabel->setObjectName(QStringLiteral("OriginalNameLabel"));
  OriginalNameLabel->setTextFormat(Qt::PlainText);
  rows->addRow(_("Duplicate:"), OriginalNameLabel);
  NewNameEdit = new QLineEdit(FDefaultName, this);
  NewNameEdit->setObjectName(QStringLiteral("NewNameEdit"));
  rows->addRow(_("As:"), NewNameEdit);
  FlattenLayerBox = new QCheckBox(_("Duplicate merged layers only"), this);
  FlattenLayerBox->setObjectName(QStringLiteral("FlattenLayerBox"));
  FlattenLayerBox->setEnabled(layerCount > 1);
  rows->addRow(QString(), FlattenLayerBox);
  column->addLayout(rows);
  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
}

TCommandParameterPtr TDuplicateDocumentForm::GetParameter() {
  const QString name = NewNameEdit->text().trimmed();
  return std::make_shared<TDuplicateDocumentCommandParameter>(name.isEmpty() ? FDefaultName : name,
                                                              FlattenLayerBox->isChecked());
}
