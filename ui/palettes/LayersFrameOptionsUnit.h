#pragma once
// The layers palette's options: the size of its thumbnails, chosen with three radio buttons,
// each with a picture of its size beside it that selects it as well.

#include "ui/controls/OVT.FMX.LayerView.h"

#include <QDialog>

#include <map>

class QLabel;
class QPushButton;
class TOVTRadioButton;

class TLayersFrameOptionsForm : public QDialog {
  Q_OBJECT

public:
  explicit TLayersFrameOptionsForm(QWidget* parent = nullptr);

  // Checks the size's button; the others uncheck.
  void SetThumbnailSize(TOVTLayerViewThumbnailSize size);
  // The size whose button is checked; Default when none is.
  TOVTLayerViewThumbnailSize GetThumbnailSize() const;

  TOVTRadioButton* SmallBtn;
  TOVTRadioButton* DefaultBtn;
  TOVTRadioButton* BigBtn;
  QLabel* SmallGlyph;
  QLabel* DefaultGlyph;
  QLabel* BigGlyph;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  std::map<TOVTLayerViewThumbnailSize, TOVTRadioButton*> FMapping;
};
