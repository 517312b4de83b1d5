/*
 * Shows the report lines in a read-only memo beside a column with OK and Copy. The text is set
 * once in the constructor; Copy works on the memo itself and passes a failure to the callback
 * given there, while the window stays open.
 */
#include "ui/mainwindow/dialogs/SystemInformationFormUnit.h"

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.Memo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TSystemInformationForm::TSystemInformationForm(const QStringList& lines, std::function<void()> copyFailed,
                                               std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), FCopyFailed(std::move(copyFailed)), FLocalization(std::move(localization)) {
  setObjectName(QStringLiteral("SystemInformationForm"));
  setWindowTitle(Translated("System Information"));
  setSizeGripEnabled(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  InformationEdit = new TOVTMemo(this);
  InformationEdit->setObjectName(QStringLiteral("InformationEdit"));
  InformationEdit->setReadOnly(true);
  // Each report line stays on one row; long ones are reached by scrolling.
  InformationEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  InformationEdit->setPlainText(lines.join(u'\n'));
  // The stretch gives the memo the width gained by resizing, as the button column is fixed at 88.
  layout->addWidget(InformationEdit, 1);
  auto* buttons = new QWidget(this);
  buttons->setObjectName(QStringLiteral("ButtonsLayout"));
  buttons->setFixedWidth(88);
  auto* column = new QVBoxLayout(buttons);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(5);
  OkBtn = new TOVTButton(buttons);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setText(Translated("OK"));
  OkBtn->setFixedSize(88, 22);
  CopyBtn = new TOVTButton(buttons);
  CopyBtn->setObjectName(QStringLiteral("CopyBtn"));
  CopyBtn->setText(Translated("Copy"));
  CopyBtn->setFixedSize(88, 22);
  column->addWidget(OkBtn);
  column->addWidget(CopyBtn);
  // Takes up the spare height, so the buttons stay at the top.
  column->addStretch(1);
  layout->addWidget(buttons);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CopyBtn, &QPushButton::clicked, this, &TSystemInformationForm::Copy);
  setMinimumSize(MinimumClientSize);
  resize(ClientSize);
}

void TSystemInformationForm::Copy() {
  try {
    // copy() takes only the selection, so everything is selected first; it stays selected
    // afterwards.
    InformationEdit->selectAll();
    InformationEdit->copy();
  } catch (...) {
    // Exceptions must not leave a slot into Qt's event loop, so they end here. The callback is
    // optional, and calling an empty std::function would itself throw.
    if (FCopyFailed)
      FCopyFailed();
  }
}

QString TSystemInformationForm::Translated(const char* text) const {
  const QString source = QString::fromUtf8(text);
  return FLocalization ? FLocalization->TranslateText(source) : source;
}
