#pragma once
// The brush selector of the option bar: a small brush combo box (preview and drop-down button)
// and beside it two lines, the category's name above and the variant's name below. The combo
// box lives as long as the selector, so its settings survive every restyle; the owner sets them
// on ComboBox() and hears of changes through the selector's OnChanged.

#include "ui/controls/OVT.FMX.BrushComboBox.h"

class QLabel;

class TOVTBrushSelector : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  using TUpdateTextEvent = std::function<void(QString& categoryText, QString& variantText)>;

  explicit TOVTBrushSelector(QWidget* parent = nullptr);

  TOVTBrushComboBox* ComboBox() const { return FComboBox; }
  double ComboBoxWidth() const { return FComboBoxWidth; }
  void SetComboBoxWidth(double value);
  const TGUID& SelectedCategory() const { return FSelectedCategory; }
  void SetSelectedCategory(const TGUID& value);
  const TGUID& SelectedVariant() const { return FSelectedVariant; }
  void SetSelectedVariant(const TGUID& value);
  bool DropDownOpen() const;
  void DropDown(TOVTPlacement placement);
  void UpdatePreview();
  // Asks the owner for both names and shows them.
  void UpdateText();
  QString CategoryText() const;
  QString VariantText() const;

  TUpdateTextEvent OnUpdateText;
  TOVTNotifyEvent OnChanged;

  QSize sizeHint() const override { return {150, 28}; }

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  TOVTBrushComboBox* FComboBox;
  QLabel* FCategoryText;
  QLabel* FVariantText;
  TGUID FSelectedCategory;
  TGUID FSelectedVariant;
  double FComboBoxWidth = 46;

  void ComboChanged();
};
