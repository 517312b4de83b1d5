/*
 * Extends the save-name window with a destination part that a check box shows or hides. The
 * category list is read once, in the constructor, and the combo box mirrors it shifted by one,
 * because item 0 stands for a new category. SetTargetId and TargetId both rely on that shift, so
 * list and items must keep the same order. The check box affects only visibility and layout:
 * TargetId reports the combo box's choice even while it is hidden.
 */
#include "ui/presetmanager/SaveBrushFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TSaveBrushForm::TSaveBrushForm(std::shared_ptr<IBrushLibrary> brushLibrary, std::shared_ptr<ILocalization> localization,
                               QWidget* parent)
    : TSaveNameForm(localization, QStringLiteral("SaveBrushForm"), parent) {
  // Without a library the list stays empty and only "Create new category" is offered.
  if (brushLibrary)
    FCategories = brushLibrary->Categories();
  OtherCategoryBox = new QCheckBox(_("Select destination category"), this);
  OtherCategoryBox->setObjectName(QStringLiteral("OtherCategoryBox"));
  TargetLabel = new QLabel(_("Destination:"), this);
  TargetLabel->setObjectName(QStringLiteral("TargetLabel"));
  TargetBox = new QComboBox(this);
  TargetBox->setObjectName(QStringLiteral("TargetBox"));
  TargetBox->setMaxVisibleItems(20);
  NewCategoryLabel = new QLabel(_("New category:"), this);
  NewCategoryLabel->setObjectName(QStringLiteral("NewCategoryLabel"));
  NewCategoryEdit = new QLineEdit(this);
  NewCategoryEdit->setObjectName(QStringLiteral("NewCategoryEdit"));
  NewCategoryEdit->setMaxLength(PresetNameMaxLength);
  // OptionsChanged computes positions from the label widths, so they must be final before it runs.
  TargetLabel->adjustSize();
  NewCategoryLabel->adjustSize();

  TargetBox->addItem(_("Create new category"));
  for (const std::shared_ptr<IBrushCategory>& category : FCategories)
    TargetBox->addItem(_.Localization().TranslatePreset(category->GetName()));
  TargetBox->setCurrentIndex(0);

  PlaceOptionBox(OtherCategoryBox);
  // The signals are connected only below, so the initial state is set by hand, after
  // PlaceOptionBox because the layout starts at the check box's bottom.
  OptionsChanged();
  TargetChanged();
  connect(OtherCategoryBox, &QCheckBox::toggled, this, [this] { OptionsChanged(); });
  connect(TargetBox, &QComboBox::currentIndexChanged, this, [this] { TargetChanged(); });
  OKBtn->setFocus();
}

void TSaveBrushForm::OptionsChanged() {
  const bool shown = OtherCategoryBox->isChecked();
  for (QWidget* control : {static_cast<QWidget*>(TargetLabel), static_cast<QWidget*>(TargetBox),
                           static_cast<QWidget*>(NewCategoryLabel), static_cast<QWidget*>(NewCategoryEdit)})
    control->setVisible(shown);
  const int boxBottom = Bottom(OtherCategoryBox);
  if (!shown) {
    PlaceButtons(boxBottom);
    return;
  }
  const int x = PromptLabel->x();
  const int boxHeight = TargetBox->sizeHint().height();
  TargetLabel->move(x, boxBottom + 6);
  NewCategoryLabel->move(x, boxBottom + 4 + boxHeight + 6);
  const int editX = NewCategoryLabel->x() + NewCategoryLabel->width() + 4;
  // Label, gap and edit together span ValueEdit's width: with 300 for ValueEdit and 90 for the
  // label, the edit gets 206.
  const int editWidth = ValueEdit->width() - NewCategoryLabel->width() - 4;
  TargetBox->setGeometry(editX, boxBottom + 4, editWidth, boxHeight);
  NewCategoryEdit->setGeometry(editX, Bottom(TargetBox) + 4, editWidth, NewCategoryEdit->sizeHint().height());
  PlaceButtons(Bottom(NewCategoryEdit));
}

void TSaveBrushForm::TargetChanged() {
  const bool creates = TargetBox->currentIndex() == 0;
  NewCategoryLabel->setEnabled(creates);
  NewCategoryEdit->setEnabled(creates);
}

void TSaveBrushForm::SetTargetId(const QUuid& id) {
  int item = 0;
  for (size_t i = 0; i < FCategories.size(); ++i)
    if (!id.isNull() && FCategories[i]->Id() == id) {
      // The category at index 2 is item 3; a null or unknown id leaves item 0.
      item = int(i) + 1;
      break;
    }
  TargetBox->setCurrentIndex(item);
  // Setting an unchanged index emits no signal, so the enabled state is refreshed directly.
  TargetChanged();
}

QUuid TSaveBrushForm::TargetId() const {
  const int item = TargetBox->currentIndex();
  // Covers item 0 and also -1, Qt's index for no selection.
  if (item <= 0 || size_t(item) > FCategories.size())
    return {};
  return FCategories[size_t(item) - 1]->Id();
}

QString TSaveBrushForm::TargetName() const { return TrimPresetName(NewCategoryEdit->text()); }
