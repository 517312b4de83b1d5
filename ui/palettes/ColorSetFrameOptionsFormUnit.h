#pragma once
// The colour-set palette's options: the size of the swatches, chosen with three radio
// buttons, each with a glyph of its size beside it that selects it as well.

#include "ui/controls/OVT.FMX.ColorSetView.h"
#include "ui/palettes/Velmira.Palettes.FormTexts.h"

#include <QDialog>

#include <map>

class QLabel;
class QPushButton;
class QRadioButton;

class TColorSetFrameOptionsForm : public QDialog {
  Q_OBJECT

public:
  explicit TColorSetFrameOptionsForm(std::shared_ptr<ILocalization> localization, QWidget* parent = nullptr);

  // The first size whose button is selected; Small when none is.
  TOVTColorSetViewSwatchSize SwatchSize() const;
  void SetSwatchSize(TOVTColorSetViewSwatchSize size);

  QRadioButton* LargeBtn = nullptr;
  QRadioButton* SmallBtn = nullptr;
  QRadioButton* TinyBtn = nullptr;
  QLabel* TinyGlyph = nullptr;
  QLabel* SmallGlyph = nullptr;
  QLabel* LargeGlyph = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TPaletteFormTexts _;
  std::map<TOVTColorSetViewSwatchSize, QRadioButton*> FMapping;
  std::map<QObject*, TOVTColorSetViewSwatchSize> FGlyphs;
};
