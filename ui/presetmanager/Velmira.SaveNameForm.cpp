/*
 * Builds the common top and bottom of a name dialog and leaves the middle to the derived window.
 * The constructor creates the controls and places the prompt and edit, but the buttons get their
 * place only in PlaceButtons. A derived window therefore calls PlaceOptionBox first, lays out its
 * own controls below, and ends with PlaceButtons, which also fixes the window's size.
 */
#include "ui/presetmanager/Velmira.SaveNameForm.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TSaveNameForm::TSaveNameForm(std::shared_ptr<ILocalization> localization, const QString& formName, QWidget* parent)
    : QDialog(parent), _(std::move(localization), formName) {
  setObjectName(formName);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The units come from the font the window has at this moment; a later font change does not
  // measure them again.
  const QFontMetrics metrics(font());
  FUnits = TSaveDialogUnits::FromLetters(metrics.horizontalAdvance(SaveDialogMeasureText()), metrics.height());

  PromptLabel = new QLabel(this);
  PromptLabel->setObjectName(QStringLiteral("PromptLabel"));
  PromptLabel->setWordWrap(false);
  PromptLabel->setTextFormat(Qt::PlainText);
  PromptLabel->setGeometry(FUnits.PromptX(), FUnits.PromptY(), FUnits.PromptWidth(), PromptLabel->sizeHint().height());
  ValueEdit = new QLineEdit(this);
  ValueEdit->setObjectName(QStringLiteral("ValueEdit"));
  ValueEdit->setMaxLength(PresetNameMaxLength);
  ValueEdit->setGeometry(FUnits.PromptX(), Bottom(PromptLabel) + 4, FUnits.PromptWidth(), ValueEdit->sizeHint().height());

  OKBtn = new QPushButton(_("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  CancelBtn = new QPushButton(_("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TSaveNameForm::Bottom(const QWidget* widget) { return widget->y() + widget->height(); }

void TSaveNameForm::SetPrompt(const QString& prompt) { PromptLabel->setText(prompt); }

// Text beyond PresetNameMaxLength is cut by the edit. Selecting everything lets the first typed
// key replace the suggestion.
void TSaveNameForm::SetValue(const QString& value) {
  ValueEdit->setText(value);
  ValueEdit->selectAll();
}

QString TSaveNameForm::Value() const { return TrimPresetName(ValueEdit->text()); }

// The box needs its caption before this call, because adjustSize measures the current content.
void TSaveNameForm::PlaceOptionBox(QCheckBox* box) {
  box->adjustSize();
  box->move(FUnits.PromptX(), Bottom(ValueEdit) + 4);
  box->setChecked(false);
}

// With bottom at 60 the buttons span 75 to 97 and the client height is 113. It can be called again
// whenever the lowest control changes.
void TSaveNameForm::PlaceButtons(int bottom) {
  const int right = ValueEdit->x() + ValueEdit->width();
  const int top = bottom + 15;
  CancelBtn->setGeometry(right - 88, top, 88, 22);
  OKBtn->setGeometry(CancelBtn->x() - Units().CharWidth - 88, top, 88, 22);
  setFixedSize(Units().ClientWidth(), top + CancelBtn->height() + 16);
}
