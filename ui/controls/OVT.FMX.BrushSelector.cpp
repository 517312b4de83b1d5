/*
 * Ties a brush combo box to two text labels and keeps its own copy of the selected category and
 * variant ids. A pick in the combo arrives in ComboChanged, which copies the ids, lets the owner
 * refresh the label texts through OnUpdateText and then fires the selector's own OnChanged.
 * Selections made in code go the other way, from the setters into the combo.
 */
#include "ui/controls/OVT.FMX.BrushSelector.h"

#include "engine/base/ZTK.Rounding.h"

#include <QLabel>

namespace {

constexpr int SelectorTextGap = 4;

} // namespace

TOVTBrushSelector::TOVTBrushSelector(QWidget* parent)
    : TOVTStyled(parent), FComboBox(new TOVTBrushComboBox(this)), FCategoryText(new QLabel(this)),
      FVariantText(new QLabel(this)) {
  FComboBox->SetVariantStyle(TOVTPresetViewStyle::Detailed);
  FComboBox->SetDropDownMinSize(QSize(340, 160));
  FComboBox->OnChanged = [this](QWidget*) { ComboChanged(); };
  FVariantText->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  resize(150, 28);
}

void TOVTBrushSelector::SetComboBoxWidth(double value) {
  if (value == FComboBoxWidth) {
    return;
  }
  FComboBoxWidth = value;
  resizeEvent(nullptr);
}

void TOVTBrushSelector::SetSelectedCategory(const TGUID& value) {
  if (SamePresetID(value, FSelectedCategory)) {
    return;
  }
  // The id is stored before the combo gets it, so if the combo answers with OnChanged,
  // ComboChanged finds no category change.
  FSelectedCategory = value;
  FComboBox->SetSelectedCategory(value);
}

void TOVTBrushSelector::SetSelectedVariant(const TGUID& value) {
  if (SamePresetID(value, FSelectedVariant)) {
    return;
  }
  FSelectedVariant = value;
  FComboBox->SetSelectedVariant(value);
}

bool TOVTBrushSelector::DropDownOpen() const { return FComboBox->DropDownOpen(); }

void TOVTBrushSelector::DropDown(TOVTPlacement placement) { FComboBox->DropDown(placement); }

void TOVTBrushSelector::UpdatePreview() { FComboBox->UpdatePreview(); }

QString TOVTBrushSelector::CategoryText() const { return FCategoryText->text(); }

QString TOVTBrushSelector::VariantText() const { return FVariantText->text(); }

void TOVTBrushSelector::UpdateText() {
  if (!OnUpdateText) {
    return;
  }
  // The handler gets the current texts by reference, so a text it leaves alone stays as it was.
  QString category = FCategoryText->text();
  QString variant = FVariantText->text();
  OnUpdateText(category, variant);
  FCategoryText->setText(category);
  FVariantText->setText(variant);
}

void TOVTBrushSelector::ComboChanged() {
  // Compared before the next line overwrites the stored id; after that the two would match.
  const bool categoryChanged = !SamePresetID(FComboBox->SelectedCategory(), FSelectedCategory);
  FSelectedCategory = FComboBox->SelectedCategory();
  FSelectedVariant = FComboBox->SelectedVariant();
  // The variants of the new category show at once.
  if (categoryChanged && FComboBox->DropDownOpen()) {
    FComboBox->RebuildVariantView();
  }
  UpdateText();
  FireNotify(OnChanged, this);
}

// SetComboBoxWidth passes a null event to lay out again at the same size, so the event must stay
// unused. At 150 by 28 with a combo width of 46, the labels start at 50 and are 100 wide and 14
// high.
void TOVTBrushSelector::resizeEvent(QResizeEvent*) {
  const int comboWidth = std::max(RoundToInt32(FComboBoxWidth), 0);
  FComboBox->setGeometry(0, 0, comboWidth, height());
  const int left = comboWidth + SelectorTextGap;
  const int half = height() / 2;
  FCategoryText->setGeometry(left, 0, std::max(width() - left, 0), half);
  FVariantText->setGeometry(left, half, std::max(width() - left, 0), height() - half);
}
