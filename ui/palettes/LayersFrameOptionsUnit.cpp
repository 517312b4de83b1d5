/*
 * Builds a fixed-size dialog in which one of three thumbnail sizes is picked. The constructor
 * creates a radio button and a drawn picture for each size and records the button in FMapping,
 * through which the setter and the getter translate between a size and its checked button. Clicks
 * on the pictures reach the dialog through its event filter, which checks the matching button. The
 * checked button is the only record of the choice.
 */
#include "ui/palettes/LayersFrameOptionsUnit.h"

#include "ui/controls/OVT.FMX.RadioButton.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// A framed picture of a thumbnail, side pixels square, in the palette icons' colour.
QPixmap ThumbnailGlyph(int side, QRgb color) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Forces full alpha: a theme colour of 0x00336699 would otherwise draw an invisible picture.
  const QColor ink = QColor::fromRgba(color | 0xFF000000u);
  painter.setPen(QPen(ink, 1.5));
  // The inset of 1 keeps the 1.5-wide stroke inside the pixmap: for a side of 28 it reaches from
  // 0.25 to 27.75.
  painter.drawRoundedRect(QRectF(1, 1, side - 2, side - 2), 2, 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  // Two peaks with a dip between them; drawPolygon closes the outline along the bottom edge.
  QPolygonF hills;
  hills << QPointF(3, side - 3) << QPointF(side * 0.4, side * 0.45) << QPointF(side * 0.6, side * 0.65)
        << QPointF(side * 0.75, side * 0.5) << QPointF(side - 3, side - 3);
  painter.drawPolygon(hills);
  painter.drawEllipse(QPointF(side * 0.7, side * 0.28), side * 0.09, side * 0.09);
  return pixmap;
}

} // namespace

TLayersFrameOptionsForm::TLayersFrameOptionsForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Layers Palette Options"));
  setFixedSize(235, 177);
  auto* group = new QGroupBox(tr("Thumbnail size"), this);
  group->setGeometry(8, 8, 219, 125);
  auto* grid = new QGridLayout(group);
  auto* buttons = new QButtonGroup(this);
  const QRgb color = ThemeColor(5);
  // Button and Glyph are references to the dialog's member pointers, so assigning through a row in
  // the loop sets the members themselves.
  struct TRow {
    TOVTLayerViewThumbnailSize Size;
    TOVTRadioButton*& Button;
    QLabel*& Glyph;
    int Side;
  };
  const TRow rows[] = {{TOVTLayerViewThumbnailSize::Small, SmallBtn, SmallGlyph, 28},
                       {TOVTLayerViewThumbnailSize::Default, DefaultBtn, DefaultGlyph, 36},
                       {TOVTLayerViewThumbnailSize::Big, BigBtn, BigGlyph, 44}};
  int column = 0;
  for (const TRow& row : rows) {
    row.Button = new TOVTRadioButton(group);
    buttons->addButton(row.Button);
    row.Glyph = new QLabel(group);
    row.Glyph->setPixmap(ThumbnailGlyph(row.Side, color));
    row.Glyph->setAlignment(Qt::AlignCenter);
    // A plain label has no click signal, so the dialog watches its mouse events in eventFilter.
    row.Glyph->installEventFilter(this);
    grid->addWidget(row.Glyph, 0, column, Qt::AlignCenter);
    grid->addWidget(row.Button, 1, column, Qt::AlignCenter);
    FMapping[row.Size] = row.Button;
    ++column;
  }
  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setGeometry(67, 143, 76, 26);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setGeometry(151, 143, 76, 26);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Must follow the loop, which creates the button. It gives GetThumbnailSize a checked button
  // even if SetThumbnailSize is not called.
  DefaultBtn->setChecked(true);
  OKBtn->setFocus();
}

void TLayersFrameOptionsForm::SetThumbnailSize(TOVTLayerViewThumbnailSize size) {
  if (const auto found = FMapping.find(size); found != FMapping.end()) {
    found->second->setChecked(true);
  }
}

TOVTLayerViewThumbnailSize TLayersFrameOptionsForm::GetThumbnailSize() const {
  for (const auto& [size, button] : FMapping) {
    if (button->isChecked()) {
      return size;
    }
  }
  return TOVTLayerViewThumbnailSize::Default;
}

bool TLayersFrameOptionsForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    const std::pair<QLabel*, TOVTRadioButton*> glyphs[] = {
        {SmallGlyph, SmallBtn}, {DefaultGlyph, DefaultBtn}, {BigGlyph, BigBtn}};
    for (const auto& [glyph, button] : glyphs) {
      if (watched == glyph) {
        button->setChecked(true);
        // Consumes the release; events that match no picture go on to the base class.
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}
