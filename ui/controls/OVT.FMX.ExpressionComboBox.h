#pragma once
// The brush expression selector: a preset combo box whose items are the lines of a text list,
// line i shown with glyph i of an image list. Items are identified by their index, so the
// selection is an index that survives changes of the lines.

#include "ui/controls/OVT.FMX.PresetComboBox.h"

#include <QStringList>

// The drop-down's height for lines at a screen scale: 31 per line and 23 more, plus the
// scale less 0.75, rounded (0 at 1.0, 1 at 1.5 and 2.0).
int ExpressionDropDownHeight(int lines, double scale);

class TOVTExpressionComboBox : public TOVTPresetComboBox {
  Q_OBJECT

public:
  explicit TOVTExpressionComboBox(QWidget* parent = nullptr);

  const QStringList& Items() const { return FItems; }
  // Shown the next time the drop-down opens or the preview is refreshed.
  void SetItems(const QStringList& value) { FItems = value; }
  // The selected index (0 when nothing is selected). Values outside the lines are ignored.
  int ItemIndex() const;
  void SetItemIndex(int value);
  int ItemWidth = 120;
  std::shared_ptr<const TOVTImageList> Images;
  int PreviewSize() const { return FPreviewSize; }
  void SetPreviewSize(int value);

protected:
  void DoPopup() override;
  void applyStyle() override;

private:
  QStringList FItems;
  int FPreviewSize = 18;

  QImage ClosedPreview(QSizeF size) const;
  QImage ItemPreview(const TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource source, QSize& size) const;
};
