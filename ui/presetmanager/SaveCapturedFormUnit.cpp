/*
 * Extends the name window with an update box that reveals a create box, a label and an edit for a
 * new variant's name. Toggling the update box lays out the lower part again and moves the buttons;
 * toggling the create box only enables or disables the label and the edit.
 */
#include "ui/presetmanager/SaveCapturedFormUnit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TSaveCapturedForm::TSaveCapturedForm(std::shared_ptr<ILocalization> localization, QWidget* parent)
    : TSaveNameForm(std::move(localization), QStringLiteral("SaveCapturedForm"), parent) {
  UpdateVariantBox = new QCheckBox(_("Update variant"), this);
  UpdateVariantBox->setObjectName(QStringLiteral("UpdateVariantBox"));
  CreateVariantBox = new QCheckBox(_("Create new variant"), this);
  CreateVariantBox->setObjectName(QStringLiteral("CreateVariantBox"));
  NewVariantLabel = new QLabel(_("New variant:"), this);
  NewVariantLabel->setObjectName(QStringLiteral("NewVariantLabel"));
  // OptionsChanged derives the edit's position and width from this label's width, so the label is
  // sized before the first call.
  NewVariantLabel->adjustSize();
  NewVariantEdit = new QLineEdit(this);
  NewVariantEdit->setObjectName(QStringLiteral("NewVariantEdit"));
  NewVariantEdit->setMaxLength(PresetNameMaxLength);
  CreateVariantBox->adjustSize();
  CreateVariantBox->setChecked(false);

  PlaceOptionBox(UpdateVariantBox);
  // Called by hand because the boxes start unchecked and no toggled signal comes for that state.
  OptionsChanged();
  CreateChanged();
  connect(UpdateVariantBox, &QCheckBox::toggled, this, [this] { OptionsChanged(); });
  connect(CreateVariantBox, &QCheckBox::toggled, this, [this] { CreateChanged(); });
  OKBtn->setFocus();
}

void TSaveCapturedForm::OptionsChanged() {
  const bool shown = UpdateVariantBox->isChecked();
  for (QWidget* control : {static_cast<QWidget*>(CreateVariantBox), static_cast<QWidget*>(NewVariantLabel),
                           static_cast<QWidget*>(NewVariantEdit)})
    control->setVisible(shown);
  const int boxBottom = Bottom(UpdateVariantBox);
  if (!shown) {
    PlaceButtons(boxBottom);
    return;
  }
  const int x = PromptLabel->x();
  // With the update box ending at 100 and a create box 20 high, the create box goes to 104 and the
  // label to 130 (100 + 4 + 20 + 6).
  CreateVariantBox->move(x, boxBottom + 4);
  NewVariantLabel->move(x, boxBottom + 4 + CreateVariantBox->height() + 6);
  // Runs after the two moves, as it reads the new positions. The label's width is added on the
  // left and taken off the width, so the right edge stays at x plus ValueEdit's width for a
  // translated label of any length.
  NewVariantEdit->setGeometry(NewVariantLabel->x() + NewVariantLabel->width() + 4, Bottom(CreateVariantBox) + 4,
                              ValueEdit->width() - NewVariantLabel->width() - 4, NewVariantEdit->sizeHint().height());
  PlaceButtons(Bottom(NewVariantEdit));
}

void TSaveCapturedForm::CreateChanged() {
  const bool creates = CreateVariantBox->isChecked();
  NewVariantLabel->setEnabled(creates);
  NewVariantEdit->setEnabled(creates);
}

bool TSaveCapturedForm::UpdateVariant() const { return UpdateVariantBox->isChecked(); }

bool TSaveCapturedForm::CreateVariant() const { return CreateVariantBox->isChecked(); }

void TSaveCapturedForm::SetVariantName(const QString& name) { NewVariantEdit->setText(name); }

// Returned whatever the boxes say, so a caller needs CreateVariant to know whether the name
// counts.
QString TSaveCapturedForm::VariantName() const { return TrimPresetName(NewVariantEdit->text()); }
