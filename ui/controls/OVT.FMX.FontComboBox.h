#pragma once
// The font-name selector: a combo box whose drop-down shows a sample text in each font beside
// its name; the closed box shows the plain name. The owner fills the names.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QComboBox>

// The drop-down's width: DropDownWidth when above 0, else the inherited width, grown by the
// preview and by a visible scroll bar; the inherited width without previews.
int FontComboDropDownWidth(int inherited, bool showPreview, int dropDownWidth, int previewWidth, int scrollBarWidth);

class TOVTFontComboBox : public TOVTStyled<QComboBox> {
  Q_OBJECT

public:
  explicit TOVTFontComboBox(QWidget* parent = nullptr);

  bool ShowPreview() const { return FShowPreview; }
  void SetShowPreview(bool value) { FShowPreview = value; }
  const QString& PreviewText() const { return FPreviewText; }
  void SetPreviewText(const QString& value) { FPreviewText = value; }
  int PreviewWidth() const { return FPreviewWidth; }
  void SetPreviewWidth(int value) { FPreviewWidth = value; }
  int DropDownWidth() const { return FDropDownWidth; }
  void SetDropDownWidth(int value) { FDropDownWidth = value; }

  void showPopup() override;

private:
  bool FShowPreview = true;
  QString FPreviewText = QStringLiteral("Sample");
  int FPreviewWidth = 100;
  int FDropDownWidth = 0;
};
