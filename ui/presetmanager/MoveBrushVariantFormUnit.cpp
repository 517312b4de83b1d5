/*
 * Asks where a brush variant should go: into an existing category or into a new one with a typed
 * name. The constructor takes a list of the library's categories and fills the target box in the
 * same order behind a first entry for creating one. That shared order lets TargetID turn the
 * chosen row back into a category id. The form itself moves nothing; it only reports the choice
 * through TargetID and CategoryName.
 */
#include "ui/presetmanager/MoveBrushVariantFormUnit.h"

#include "core/Core.Common.h"
#include "ui/presetmanager/models/Velmira.PresetDialogLayout.h"
#include "ui/presetmanager/Velmira.PresetFormButtons.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

TMoveBrushVariantForm::TMoveBrushVariantForm(std::shared_ptr<IBrushLibrary> brushLibrary,
                                             std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), _(std::move(localization), QStringLiteral("MoveBrushVariantForm")),
      FBrushLibrary(std::move(brushLibrary)) {
  setObjectName(QStringLiteral("MoveBrushVariantForm"));
  setWindowTitle(_("Move Brush Variant"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(429, 96);
  const TPresetFormButtons buttons = PlacePresetFormButtons(*this, _, 333, 6, QStringLiteral("OkBtn"));
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  auto* label1 = new QLabel(_("Variant:"), this);
  auto* label2 = new QLabel(_("Target:"), this);
  Label3 = new QLabel(_("New category:"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  // Labels begin at 8 and a gap of 4 follows the widest: a width of 70 puts the fields at 82.
  const int left = 8 + std::max({label1->sizeHint().width(), label2->sizeHint().width(), Label3->sizeHint().width()}) + 4;
  label1->move(8, 12);
  label2->move(8, 40);
  Label3->move(8, 68);
  VariantLabel = new QLabel(this);
  VariantLabel->setObjectName(QStringLiteral("VariantLabel"));
  // Keeps Qt from reading markup in a variant's name as rich text.
  VariantLabel->setTextFormat(Qt::PlainText);
  VariantLabel->setGeometry(left, 12, 210, label1->sizeHint().height());
  TargetBox = new QComboBox(this);
  TargetBox->setObjectName(QStringLiteral("TargetBox"));
  TargetBox->setMaxVisibleItems(16);
  TargetBox->setGeometry(left, 36, 210, 22);
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  NameEdit->setMaxLength(PresetNameMaxLength);
  NameEdit->setGeometry(left, 64, 210, 22);

  if (FBrushLibrary) {
    FCategories = FBrushLibrary->Categories();
    SetVariantID(FBrushLibrary->GetActiveVariant());
  } else {
    SetVariantID({});
  }
  {
    const QSignalBlocker blocker(TargetBox);
    TargetBox->addItem(_("Create new category"));
    for (const std::shared_ptr<IBrushCategory>& category : FCategories)
      TargetBox->addItem(_.Localization().TranslatePreset(category->GetName()));
    TargetBox->setCurrentIndex(0);
  }
  // Filling the box ran no handler, so the name field's initial state has to be set by hand.
  TargetChanged();
  connect(TargetBox, &QComboBox::currentIndexChanged, this, [this] { TargetChanged(); });
  OkBtn->setFocus();
}

void TMoveBrushVariantForm::SetVariantID(const QUuid& id) {
  // No library, a null id and a variant the library does not return all end in the "---" text.
  const std::shared_ptr<IBrushVariant> variant = FBrushLibrary && !id.isNull() ? FBrushLibrary->GetVariant(id) : nullptr;
  VariantLabel->setText(variant ? _.Localization().TranslatePreset(variant->GetName()) : QStringLiteral("---"));
}

QUuid TMoveBrushVariantForm::TargetID() const {
  const int item = TargetBox->currentIndex();
  // Row 0 creates a category and -1 means no selection; both give a null id. Row 3 maps to
  // FCategories[2]. Going by row keeps translated or equal names from mattering.
  if (item <= 0 || size_t(item) > FCategories.size())
    return {};
  return FCategories[size_t(item) - 1]->Id();
}

// The text is returned even while an existing category is chosen and the field is disabled, so it
// counts only when TargetID is null.
QString TMoveBrushVariantForm::CategoryName() const { return ValidFileName(NameEdit->text()); }

void TMoveBrushVariantForm::TargetChanged() {
  const bool creates = TargetBox->currentIndex() == 0;
  Label3->setEnabled(creates);
  NameEdit->setEnabled(creates);
}
